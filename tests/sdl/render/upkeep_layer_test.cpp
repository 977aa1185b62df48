// The wash water in the world: drawn over the wash bay while it runs, gone when it stops.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "economy/wash_point.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "sdl/render/upkeep_layer.h"
#include "sdl/render/world_renderer.h"
#include "sdl/gl_canvas.h"

namespace bus::sdl {
namespace {

// The same scene is drawn twice, with the water off on one canvas and on on the other, and the two
// pictures are compared pixel by pixel. Since the rest of the scene is equal, a difference is the
// water's. The camera from the second draw turns the bay's world corners into the box where
// differences must show.
class WashCanvas : public GlCanvas {
public:
    // Pixels of the rectangle that differ from `other` by more than a little.
    int Differing(WashCanvas& other, SDL_Rect box) {
        Snap();
        other.Snap();
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                const Uint32 a = Pixel(x, y), b = other.Pixel(x, y);
                int d = 0;
                // Adds up the differences of the three low bytes, the colour channels, and leaves
                // the top byte out. The limit of 30 is for the sum, so 10 in each channel does not
                // count yet.
                for (int s = 0; s < 24; s += 8) d += std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF));
                if (d > 30) ++n;
            }
        return n;
    }

private:
    Uint32 Pixel(int x, int y) const { return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x]; }
};

TEST(RenderUpkeep, TheWashWaterShowsOverTheBayOnlyWhileItRuns) {
    Engine engine;
    GameObject* station = engine.CreateObject("WashStation");
    station->tag = "Wash Point";
    Collider* bay = station->AddComponent<Collider>();
    bay->isTrigger = true;
    bay->size = {4, 1, 20};
    auto* wash = station->AddComponent<WashPoint>();
    wash->water = engine.CreateObject("water", station);
    GameObject* target = engine.CreateObject("camera target");
    engine.FlushCreated();

    auto draw = [&](WashCanvas& canvas, bool running) {
        wash->water->SetActive(running);
        // Two canvases exist, so this one must be made current before the painter opens and draws.
        canvas.Use();
        Painter painter;
        EXPECT_TRUE(painter.Open());
        WorldRenderer world;
        world.AddLayer(std::make_unique<UpkeepLayer>());
        FrameView frame;
        frame.cameraTarget = target;
        frame.view = WorldView::Top;
        world.Draw(engine, frame, painter, 1, 1.0f / 60);
        painter.Flush();
        // The lambda returns a copy of the camera, so it stays valid after the local renderer is
        // gone.
        return world.camera();
    };
    WashCanvas dry, wet;
    if (!dry.ready() || !wet.ready()) GTEST_SKIP() << "no OpenGL here: " << dry.error();
    draw(dry, false);
    const WorldCamera camera = draw(wet, true);
    const Point2 a = camera.ToScreen(-3, -10), b = camera.ToScreen(3, 10);
    // Rows count downwards, so the corners can swap order on the screen; the minimum and the
    // absolute size keep the box upright.
    const SDL_Rect box{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                       static_cast<int>(std::abs(b.x - a.x)), static_cast<int>(std::abs(b.y - a.y))};
    const int area = box.w * box.h;
    ASSERT_GT(area, 0);
    // The box is 6 m wide over a bay of 4 m, so about two thirds of it can be under water; a
    // quarter is enough.
    EXPECT_GT(wet.Differing(dry, box), area / 4) << "the bay is under water";
    const SDL_Rect away{10, 10, 120, 120};
    EXPECT_EQ(wet.Differing(dry, away), 0) << "nothing outside the bay";
}

}  // namespace
}  // namespace bus::sdl
