// The colour-blind-safe palette: reds and greens leave the red-green axis, and the signal and the
// rings carry their meaning in shape and pattern too, read back from the pixels.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "sdl/render/painter.h"
#include "sdl/render/safe_palette.h"
#include "sdl/gl_canvas.h"
#include "state/access_settings.h"

namespace bus::sdl {
namespace {

// The tests convert colours directly, or draw rings on a black canvas and read points of the band
// back. The safe palette is switched through AccessSettings::Current(), which is shared by the
// whole process, so TearDown puts the defaults back for whatever test runs next. At flushes the
// painter before it reads, so a shape just queued is already in the pixels.
class SafePalette : public ::testing::Test {
protected:
    void SetUp() override {
        BUS_OPEN_GL_OR_SKIP(canvas, painter);
        canvas.Clear({0, 0, 0, 255});
    }
    void TearDown() override { AccessSettings::Current() = AccessSettings{}; }
    void Safe(bool on) { AccessSettings::Current().safePalette = on; }
    SDL_Color At(float x, float y) {
        painter.Flush();
        return canvas.At(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    static bool Black(SDL_Color c) { return c.r < 10 && c.g < 10 && c.b < 10; }
    static bool White(SDL_Color c) { return c.r > 230 && c.g > 230 && c.b > 230; }

    GlCanvas canvas;
    Painter painter;
};

TEST_F(SafePalette, RedsAndGreensLeaveTheRedGreenAxisAndTheRestStays) {
    struct Case {
        SDL_Color in;
        bool kept;
    };
    const Case cases[] = {
        {{255, 50, 40, 255}, false}, {{60, 230, 90, 255}, false}, {{46, 158, 77, 128}, false},
        {{128, 128, 128, 255}, true}, {{255, 190, 30, 255}, true}, {{40, 114, 219, 255}, true},
        {{245, 245, 245, 255}, true},
    };
    for (const Case& c : cases) {
        const SDL_Color out = SafeColour(c.in);
        const bool same = out.r == c.in.r && out.g == c.in.g && out.b == c.in.b;
        EXPECT_EQ(same, c.kept) << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b);
        EXPECT_EQ(out.a, c.in.a) << "alpha kept";
    }
    const SDL_Color red = SafeColour({255, 50, 40, 255}), green = SafeColour({60, 230, 90, 255});
    EXPECT_GT(red.r, red.b + 150) << "vermilion";
    EXPECT_GT(green.b, green.r + 150) << "blue";
    const SDL_Color dim = SafeColour({30, 90, 40, 255});
    // The brightest input channel is 90; the limit allows one step more for rounding.
    EXPECT_LE(std::max({dim.r, dim.g, dim.b}), 91) << "a dark green stays dark";

    Safe(false);
    // Shown looks at the setting, while SafeColour above converts whether it is on or off.
    EXPECT_EQ(Shown({255, 50, 40, 255}).g, 50) << "off: colours as they are";
}

TEST_F(SafePalette, ARingFillsInSegmentsWithATickAtItsEnd) {
    const Point2 c{640, 360};
    const float inner = 70, outer = 100, mid = 85;
    // A point in the middle of the band, 85 px from the centre, at the given angle.
    auto on = [&](float deg) { return c + ScreenDirection(deg) * mid; };
    Safe(false);
    FillRingShape(painter, c, inner, outer, 1, {0, 255, 0, 255});
    EXPECT_FALSE(Black(At(on(27).x, on(27).y))) << "standard: one unbroken band";

    // SetUp is called again by hand to wipe the earlier ring. It leaves the palette setting alone,
    // so the third ring is still drawn with the safe palette on.
    SetUp();
    Safe(true);
    FillRingShape(painter, c, inner, outer, 1, {0, 255, 0, 255});
    EXPECT_TRUE(Black(At(on(27).x, on(27).y))) << "a gap between segments";
    const SDL_Color segment = At(on(12).x, on(12).y);
    EXPECT_GT(segment.b, 100) << "the green shown as blue";

    SetUp();
    FillRingShape(painter, c, inner, outer, 0.4f, {0, 255, 0, 255});
    // A fill of 0.4 ends at 0.4 x 360 = 144 degrees, so the tick is looked for there, and 200
    // degrees lies in the unfilled part.
    EXPECT_TRUE(White(At(on(144).x, on(144).y))) << "the tick where the fill ends";
    EXPECT_TRUE(Black(At(on(200).x, on(200).y))) << "nothing past it";
}

}  // namespace
}  // namespace bus::sdl
