// The minimap's texture is drawn afresh only when what it shows changes by a pixel.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "sdl/gl_canvas.h"
#include "sdl/render/minimap_renderer.h"
#include "sdl/render/painter.h"

namespace bus::sdl {
namespace {

TEST(MinimapTexture, RedrawnOnlyWhenTheBusMovesOrTurnsAPixelOrTheMarkerOrPartsChange) {
    GlCanvas canvas;
    Painter painter;
    BUS_OPEN_GL_OR_SKIP(canvas, painter);
    CityGeometry city;
    city.roads.push_back({9, 2, {{0, -100}, {0, 100}}});
    MinimapRenderer map;
    map.SetCity(city);
    Engine engine;
    GameObject* bus = engine.CreateObject("Bus");
    engine.FlushCreated();
    FrameView view;
    view.cameraTarget = bus;
    std::vector<char> parts{1, 1};
    // 206 px over 2 x 160 m: about 0.64 px a metre; 103 px from the centre to the rim.
    const auto draw = [&] {
        map.Draw(engine, view, painter, &parts);
        painter.Flush();
        return map.redraws();
    };
    ASSERT_EQ(draw(), 1);
    EXPECT_EQ(draw(), 1) << "nothing changed";
    bus->SetPosition({0.3f, 0, 0});
    EXPECT_EQ(draw(), 1) << "a fifth of a pixel";
    bus->SetPosition({2, 0, 0});
    EXPECT_EQ(draw(), 2) << "over a pixel";
    bus->SetEulerAngles({0, 0.1f, 0});
    EXPECT_EQ(draw(), 2) << "a turn that moves the rim a fifth of a pixel";
    bus->SetEulerAngles({0, 3, 0});
    EXPECT_EQ(draw(), 3);
    view.hasMarker = true;
    view.marker = {30, 0, 40};
    EXPECT_EQ(draw(), 4) << "a marker appeared";
    EXPECT_EQ(draw(), 4);
    parts[1] = 0;
    EXPECT_EQ(draw(), 5) << "a city part went";
    map.Release();
}

}  // namespace
}  // namespace bus::sdl
