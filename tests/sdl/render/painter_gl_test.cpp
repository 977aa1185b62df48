// The 2D layer on GL: what batches into one draw call, what must break a batch, and pictures
// that go through an offscreen target and come back the right way up.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "common/alloc_counter.h"
#include "sdl/gl_canvas.h"
#include "sdl/render/gl/framebuffer.h"
#include "sdl/render/label.h"
#include "sdl/render/painter.h"
#include "sdl/text/font_set.h"
#include "sdl/text/text_renderer.h"

namespace bus::sdl {
namespace {

// The tests queue shapes, labels and textures on one Painter, flush, then judge the result by draw
// call count, by pixels read back from the canvas or by allocations. The fixture clears the canvas
// to opaque black first, so black at a point means no colour landed there. Near compares red,
// green and blue each within the tolerance and ignores alpha. The offscreen tests bind a
// Framebuffer, map a part of the canvas onto it with SetArea, draw, undo both in turn, and then
// paint its colour texture back on the canvas.
bool Near(SDL_Color a, SDL_Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The canvas is declared first and so destroyed last, after the painter, the fonts and the text
// renderer that draw on it.
class GlPainter : public ::testing::Test {
protected:
    void SetUp() override {
        BUS_OPEN_GL_OR_SKIP(canvas, painter);
        // Open reports failure as a message; an empty string means the fonts are ready.
        const std::string e = fonts.Open();
        ASSERT_TRUE(e.empty()) << e;
        text = std::make_unique<TextRenderer>(fonts);
        canvas.Clear({0, 0, 0, 255});
    }
    // Google Test runs TearDown even after SetUp has stopped early on a skip or a failed assert,
    // so text may still be null here; reset accepts that.
    void TearDown() override { text.reset(); }
    void Say(const char* words, UiRect where) { Label::Draw(painter, *text, words, where, LabelStyle{}, 1.0f); }

    GlCanvas canvas;
    Painter painter;
    FontSet fonts;
    std::unique_ptr<TextRenderer> text;
};

TEST_F(GlPainter, APanelOfShapesAndLabelsIsOneDrawCallInDrawingOrder) {
    painter.RoundedRect(100, 100, 400, 200, 12, {40, 60, 200, 255});
    Say("Open the Door", {120, 120, 360, 60});
    painter.Circle({300, 250}, 30, {0, 200, 0, 255});
    Say("开门", {120, 200, 360, 60});
    painter.Ring({700, 300}, 40, 60, 0, 180, {200, 0, 0, 255});
    painter.Line({600, 500}, {900, 500}, 6, {255, 255, 0, 255});
    painter.Rect(130, 130, 20, 20, {255, 0, 255, 255});  // over the first label: drawn after it
    painter.Flush();
    EXPECT_EQ(painter.drawCalls(), 1) << "shapes and atlas labels share one batch";

    // This point is 10 px in from the panel's lower left corner. The corner's arc is centred on
    // (112, 288) with radius 12, and the point is about 2.8 px from there, so it lies inside the
    // rounding.
    EXPECT_TRUE(Near(canvas.At(110, 290), {40, 60, 200, 255}));
    EXPECT_TRUE(Near(canvas.At(300, 250), {0, 200, 0, 255}));
    // The band runs from 40 to 60 px around (700, 300), so 50 px to either side of the centre is
    // the middle of it. Degrees 0 to 180 cover the right side.
    EXPECT_TRUE(Near(canvas.At(750, 300), {200, 0, 0, 255})) << "the half ring's right side";
    EXPECT_TRUE(Near(canvas.At(650, 300), {0, 0, 0, 255})) << "and not its left";
    EXPECT_TRUE(Near(canvas.At(750, 500), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(canvas.At(140, 140), {255, 0, 255, 255}));
    canvas.Snap();
    // Ink is a pixel above 200 in all three channels. The panel's (40, 60, 200) cannot pass, and
    // the box stops above the green circle, so what is counted comes from the first label.
    int ink = 0;
    for (int y = 120; y < 180; ++y)
        for (int x = 200; x < 440; ++x) {
            const SDL_Color c = canvas.At(x, y);
            ink += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    EXPECT_GT(ink, 100) << "the label's white glyphs over the panel";
}

TEST_F(GlPainter, ABlendChangeOrAClipBreaksTheBatchAndTheClipCutsInCanvasPixels) {
    painter.Rect(0, 0, 100, 100, {255, 255, 255, 255});
    painter.SetBlendMode(SDL_BLENDMODE_ADD);
    painter.Rect(0, 0, 100, 100, {10, 10, 10, 255});
    // The return to normal blending and the clip both fall between the second and third
    // rectangles, where nothing is queued, so together they cost one break: three draw calls, not
    // four.
    painter.SetBlendMode(SDL_BLENDMODE_BLEND);
    const SDL_Rect clip{200, 600, 50, 50};
    painter.SetClip(&clip);
    painter.Rect(150, 550, 200, 200, {0, 0, 255, 255});
    painter.SetClip(nullptr);
    painter.Flush();
    EXPECT_EQ(painter.drawCalls(), 3);
    EXPECT_TRUE(Near(canvas.At(225, 625), {0, 0, 255, 255})) << "inside the clip";
    // The clip spans x 200 to 250 and y 600 to 650. This point and the next lie within the blue
    // rectangle but outside the clip, so black there is the clip's doing.
    EXPECT_TRUE(Near(canvas.At(180, 625), {0, 0, 0, 255})) << "left of it";
    EXPECT_TRUE(Near(canvas.At(225, 580), {0, 0, 0, 255})) << "above it: rows count from the top";
}

// A picture drawn into an offscreen target showing one part of the canvas comes back upright,
// where it was drawn, and with its colours intact.
TEST_F(GlPainter, AnOffscreenPartOfTheCanvasComesBackUprightInItsPlace) {
    Framebuffer target;
    ASSERT_TRUE(target.Resize(200, 100)) << target.error();
    target.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The area has the target's own size, 200 by 100, so one canvas pixel maps to one target pixel
    // and canvas coordinates can be used for drawing into it.
    const SDL_FRect area{600, 300, 200, 100};
    painter.SetArea(&area);
    painter.Rect(600, 300, 200, 20, {255, 0, 0, 255});  // the top strip
    painter.Rect(780, 300, 20, 100, {0, 255, 0, 255});  // the right strip
    // This comes before Unbind because the strips are queued and no Flush is called here: they
    // must be sent while the target is still bound, or they would land on the canvas.
    painter.SetArea(nullptr);
    target.Unbind();
    // Blending onto a transparent target leaves colours already multiplied by their alpha, so they
    // must not be multiplied again. Texels still at (0, 0, 0, 0) add nothing and keep the canvas
    // behind them.
    painter.SetBlendMode(Painter::Premultiplied());
    painter.Texture(&target.colour(), area);
    painter.SetBlendMode(SDL_BLENDMODE_BLEND);
    painter.Flush();
    EXPECT_TRUE(Near(canvas.At(650, 310), {255, 0, 0, 255})) << "red at the top";
    EXPECT_TRUE(Near(canvas.At(650, 390), {0, 0, 0, 255})) << "not at the bottom";
    EXPECT_TRUE(Near(canvas.At(790, 360), {0, 255, 0, 255})) << "green on the right";
    EXPECT_TRUE(Near(canvas.At(610, 360), {0, 0, 0, 255})) << "the clear part lets the canvas show";
    EXPECT_TRUE(Near(canvas.At(500, 350), {0, 0, 0, 255})) << "nothing outside the area";
    EXPECT_EQ(target.width(), 200);
    EXPECT_TRUE(target.Resize(64, 32));
    EXPECT_EQ(target.height(), 32) << "a resize makes the target again at the new size";
}

// With samples the target smooths a slanted edge (the 3D world's High quality); without, every
// pixel on the edge is one colour or the other.
TEST_F(GlPainter, AMultisampledTargetSmoothsEdgesAndResolvesIntoItsTexture) {
    // Counts the pixels that are neither nearly black nor nearly white after a white triangle has
    // gone through a target with the given samples. The count the target really got goes out
    // through got, since it may differ from the request.
    const auto edgeShades = [&](int samples, int* got) {
        Framebuffer target;
        EXPECT_TRUE(target.Resize(64, 64, true, samples)) << target.error();
        *got = target.samples();
        target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const SDL_FRect area{0, 0, 64, 64};
        painter.SetArea(&area);
        painter.Triangle({0, 0}, {64, 0}, {0, 61}, {255, 255, 255, 255});  // its long edge is slanted
        painter.SetArea(nullptr);
        target.Unbind();
        // Cleared after Unbind, so this wipes the canvas and not the target just drawn.
        canvas.Clear({0, 0, 0, 255});
        painter.Texture(&target.colour(), {0, 0, 64, 64});
        painter.Flush();
        int between = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int v = canvas.At(x, y).r;
                between += v > 20 && v < 235 ? 1 : 0;
            }
        return between;
    };
    int plainSamples = -1, smoothSamples = -1;
    EXPECT_EQ(edgeShades(0, &plainSamples), 0);
    EXPECT_EQ(plainSamples, 0);
    const int smoothed = edgeShades(4, &smoothSamples);
    // A target that reports 0 samples was made without smoothing, so there is nothing to measure.
    if (smoothSamples == 0) GTEST_SKIP() << "this GL offers no MSAA";
    EXPECT_EQ(smoothSamples, 4);
    // The edge falls 61 rows over 64 columns and so crosses about 124 pixels; fewer than a quarter
    // of them need an in-between shade.
    EXPECT_GT(smoothed, 30) << "the edge's pixels take in-between shades";
}

// After the first frame nothing is allocated: the batch storage and the GL buffers are kept and
// the labels come from the cache.
TEST_F(GlPainter, ASteadyFrameOfShapesLabelsAndATargetAllocatesNothing) {
    if (!test::CounterWorks()) GTEST_SKIP() << "the allocation counter is not in use";
    // Nothing is drawn into this target. It is there to put a texture switch into the frame, and
    // no pixel is read back.
    Framebuffer target;
    ASSERT_TRUE(target.Resize(100, 100));
    const auto frame = [&] {
        canvas.Clear({0, 0, 0, 255});
        for (int i = 0; i < 200; ++i) painter.RoundedRect(i * 6.0f, 100, 5, 300, 2, {200, 200, 200, 255});
        Say("Drive to the pick-up stop", {300, 20, 600, 40});
        Say("1000", {20, 20, 200, 40});
        painter.Texture(&target.colour(), {1000, 500, 100, 100});
        painter.Ring({640, 600}, 30, 50, 0, 270, {255, 0, 0, 180});
        painter.Flush();
    };
    // This run warms up storage and label cache outside the count; the counted run repeats the
    // same words and shapes.
    frame();
    EXPECT_EQ(test::AllocationsDuring(frame), 0);
}

}  // namespace
}  // namespace bus::sdl
