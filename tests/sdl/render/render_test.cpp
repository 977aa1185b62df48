// The renderers: UI and world drawn into an offscreen GL canvas, read back
// pixel by pixel; looks by tag and name; the top-down camera.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_bank.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "sdl/render/icon_kind.h"
#include "sdl/render/icon_painter.h"
#include "sdl/render/look_table.h"
#include "sdl/render/painter.h"
#include "sdl/render/texture_cache.h"
#include "sdl/render/ui_renderer.h"
#include "sdl/render/weather_layers.h"
#include "sdl/render/world_camera.h"
#include "sdl/render/world_layer.h"
#include "sdl/frame_view.h"
#include "sdl/gl_canvas.h"
#include "sdl/text/font_set.h"
#include "sdl/text/text_renderer.h"

namespace bus::sdl {
namespace {

// The GL canvas with the pixel checks these tests make.
class Canvas : public GlCanvas {
public:
    // Centre of the pixels of exactly this colour within a box; count 0 when there are none.
    struct Blob {
        // Sums of the matching pixels' coordinates during the scan, turned into their mean at the
        // end.
        float x = 0, y = 0;
        int count = 0;
    };
    // The match is exact in red, green and blue and ignores the top byte, so softened glyph edges
    // do not count. The box is not clamped: it must lie within the canvas, as the default whole
    // 1280 by 720 does.
    Blob Find(SDL_Color c, SDL_Rect box = {0, 0, 1280, 720}) {
        Snap();
        Blob b;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                // The pitch is the length of a row in bytes; divided by 4 it steps in 32-bit
                // pixels, which may be more than the width.
                const Uint32 px = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
                if (((px >> 16) & 0xFF) == c.r && ((px >> 8) & 0xFF) == c.g && (px & 0xFF) == c.b) {
                    b.x += static_cast<float>(x);
                    b.y += static_cast<float>(y);
                    ++b.count;
                }
            }
        // Without a match the centre stays at (0, 0) and the division by zero is avoided, so
        // callers must look at count before using it.
        if (b.count > 0) {
            b.x /= static_cast<float>(b.count);
            b.y /= static_cast<float>(b.count);
        }
        return b;
    }

};

// Alpha is not compared, and the tolerance holds for each channel on its own: one channel out of
// range is enough to make two colours differ.
bool Near(SDL_Color a, SDL_Color b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// ---------------------------------------------------------------------------------------------
// UI

class RenderUi : public ::testing::Test {
protected:
    // The canvas and painter must be open before the parts that draw with GL are set up, and the
    // text renderer must exist before the UiRenderer that is built on it.
    void SetUp() override {
        BUS_OPEN_GL_OR_SKIP(canvas, painter);
        const std::string e = fonts.Open();
        ASSERT_TRUE(e.empty()) << e;
        text = std::make_unique<TextRenderer>(fonts);
        textures.SetLive(true);
        ui = std::make_unique<UiRenderer>(*text, textures, &icons);
        canvas.Clear({0, 0, 0, 255});
    }
    // The UiRenderer goes first because it was built on the text renderer and the textures. The
    // null check covers a SetUp that stopped before text was made.
    void TearDown() override {
        ui.reset();
        if (text) text->Clear();
        textures.SetLive(false);
    }
    template <class T>
    T* Add(const char* name, UiRect rect) {
        T* t = engine.CreateObject(name)->AddComponent<T>();
        t->rect = rect;
        return t;
    }
    // A negative x stands for no pointer at all, so by default no button is hovered. Objects added
    // since the last draw are flushed into the engine first.
    void Draw(Point2 pointer = {-1, -1}) {
        engine.FlushCreated();
        ui->Draw(engine, painter, 1.0f, pointer, pointer.x >= 0);
    }

    Engine engine;
    // Members are destroyed in reverse order, so the canvas outlives the text, the textures, the
    // renderer and the painter declared below it.
    Canvas canvas;
    FontSet fonts;
    std::unique_ptr<TextRenderer> text;
    TextureCache textures;
    IconPainter icons;
    std::unique_ptr<UiRenderer> ui;
    Painter painter;
};

TEST_F(RenderUi, PanelTextAndHalfFilledRingShowInThePixels) {
    Image* panel = Add<Image>("Panel", {100, 100, 400, 300});
    panel->color = {0.1f, 0.2f, 0.6f, 1};
    Text* label = Add<Text>("Label", {120, 120, 300, 60});
    label->text = "Fare 25";
    label->fontSize = 40;
    label->color = {1, 1, 1, 1};
    Image* ring = Add<Image>("Ring", {600, 100, 200, 200});
    ring->color = {0, 1, 0, 1};
    ring->fillMethod = FillMethod::Radial;
    ring->SetFillAmount(0.5f);
    Draw();

    // The panel's 0.1, 0.2 and 0.6 become 26, 51 and 153 out of 255. The point is inside the panel
    // but below the label's rectangle.
    EXPECT_TRUE(Near(canvas.At(450, 380), {26, 51, 153, 255})) << Describe(canvas.At(450, 380));
    EXPECT_TRUE(Near(canvas.At(50, 50), {0, 0, 0, 255}));
    EXPECT_GT(canvas.Find({255, 255, 255, 255}, {120, 120, 300, 60}).count, 40) << "the label's white glyphs";
    // The ring fills clockwise from 12 o'clock: half full is its right half. The centre is at
    // (700, 200), the band between radii 68 and 100.
    EXPECT_TRUE(Near(canvas.At(785, 200), {0, 255, 0, 255})) << Describe(canvas.At(785, 200));
    EXPECT_TRUE(Near(canvas.At(700, 285), {0, 255, 0, 255})) << "6 o'clock closes the half";
    // Also 85 px from the centre, but at 9 o'clock: 270 degrees along the ring, past the 180 that
    // a fill of 0.5 covers.
    const SDL_Color unfilled = canvas.At(615, 200);
    EXPECT_LT(unfilled.g, 90) << Describe(unfilled);
    EXPECT_GT(unfilled.g, 10) << "the faint track under the unfilled part";
    EXPECT_TRUE(Near(canvas.At(700, 200), {0, 0, 0, 255})) << "the hole in the middle";
}

TEST_F(RenderUi, TextWiderThanItsRectangleIsDrawnSmallerNotOverItsNeighbours) {
    Text* value = Add<Text>("Value", {500, 300, 120, 40});
    value->text = "1234567890 km";
    value->fontSize = 40;
    // Without wrapping the text cannot go to a second line, so shrinking is what can make it fit.
    value->wrap = false;
    value->color = {1, 1, 1, 1};
    Draw();
    // The label's shadow may stand a pixel off; nothing of it beyond that either side.
    EXPECT_EQ(canvas.Find({255, 255, 255, 255}, {420, 290, 78, 60}).count, 0) << "nothing left of the rectangle";
    // The rectangle ends at x 620 and this box starts 3 px past it; the box on the left stops at
    // 498, 2 px short of the edge at 500.
    EXPECT_EQ(canvas.Find({255, 255, 255, 255}, {623, 290, 120, 60}).count, 0) << "nothing right of it";
    EXPECT_GT(canvas.Find({255, 255, 255, 255}, {500, 300, 120, 40}).count, 40) << "but the text is there";
}

TEST_F(RenderUi, FillAmountCutsEachFillMethod) {
    struct Case {
        FillMethod method;
        float fill;
        Point2 filled, empty;
    };
    // The bar spans 100 to 300 both ways. A quarter is x 100 to 150 when horizontal, y 250 to 300
    // when vertical, and 12 to 3 o'clock when radial. Both radial points are about 86 px from the
    // centre, within the ring's band. With no method a fill of 0 still draws the whole image, so
    // its empty point lies outside the bar.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.25f, {120, 150}, {200, 150}},   // grows from the left
        {FillMethod::Vertical, 0.25f, {200, 290}, {200, 150}},     // grows from the bottom
        {FillMethod::Radial, 0.25f, {270, 150}, {130, 250}},       // top right quarter only
        {FillMethod::None, 0.0f, {200, 150}, {50, 50}},            // no method: whole
    };
    for (const Case& c : cases) {
        // A fresh engine and a cleared canvas keep the bars of earlier cases out of the picture.
        // The fixture's own Draw is bypassed because it draws the fixture's engine.
        Engine e;
        Image* bar = e.CreateObject("Bar")->AddComponent<Image>();
        bar->rect = {100, 100, 200, 200};
        bar->color = {1, 0, 0, 1};
        bar->fillMethod = c.method;
        bar->SetFillAmount(c.fill);
        e.FlushCreated();
        canvas.Clear({0, 0, 0, 255});
        ui->Draw(e, painter, 1, {-1, -1}, false);
        EXPECT_TRUE(Near(canvas.At(static_cast<int>(c.filled.x), static_cast<int>(c.filled.y)), {255, 0, 0, 255}))
            << static_cast<int>(c.method);
        // The limit is 80 and not 0 because an unfilled part may show a faint track.
        EXPECT_LT(canvas.At(static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)).r, 80) << static_cast<int>(c.method);
    }
}

TEST_F(RenderUi, ButtonStatesLookDifferentAndDisabledLabelsDim) {
    Button* normal = Add<Button>("Normal", {100, 500, 200, 60});
    Button* pressed = Add<Button>("Pressed", {400, 500, 200, 60});
    Button* disabled = Add<Button>("Disabled", {700, 500, 200, 60});
    Add<Button>("Hovered", {1000, 500, 200, 60});
    disabled->interactable = false;
    for (Button* b : {normal, disabled}) {
        // The label is a child of its button and its own colour stays white in both cases, so any
        // dimming has to come from the button's state.
        GameObject* l = engine.CreateObject("Label", &b->gameObject());
        Text* t = l->AddComponent<Text>();
        t->rect = {b->rect.x, b->rect.y, b->rect.w, b->rect.h};
        t->text = "OK";
        t->fontSize = 36;
        t->color = {1, 1, 1, 1};
    }
    engine.FlushCreated();
    // The press needs the button to be in the engine, hence the flush above; the test stops here
    // if the button does not take it.
    ASSERT_TRUE(pressed->PointerDown());
    // The pointer lies within the Hovered button, which spans x 1000 to 1200 and y 500 to 560, and
    // over none of the others.
    Draw({1100, 510});

    // The same spot in each button, 20 px in and 40 px down, so shading across a button cannot
    // pass for a difference in state.
    const SDL_Color n = canvas.At(120, 540), p = canvas.At(420, 540), d = canvas.At(720, 540), h = canvas.At(1020, 540);
    // Not near means that at least one channel differs by more than the tolerance: over 20 for
    // pressed, over 6 for the subtler disabled and hovered looks.
    EXPECT_FALSE(Near(n, p, 20)) << Describe(n) << Describe(p);
    EXPECT_FALSE(Near(n, d, 6)) << Describe(n) << Describe(d);
    EXPECT_FALSE(Near(n, h, 6)) << Describe(n) << Describe(h);
    EXPECT_GT(p.r, p.b + 100) << "pressed takes the amber accent " << Describe(p);
    EXPECT_GT(canvas.Find({255, 255, 255, 255}, {100, 500, 200, 60}).count, 30);
    EXPECT_EQ(canvas.Find({255, 255, 255, 255}, {700, 500, 200, 60}).count, 0) << "a disabled button's label is dimmed";
}

TEST_F(RenderUi, NamedSpritesWithoutPicturesDrawTheirIcons) {
    SpriteBank bank;
    Image* lamp = Add<Image>("LowBeam", {100, 100, 64, 64});
    lamp->sprite = bank.Define("lowBheemOn", {1, 1, 1, 1});
    Image* panel = Add<Image>("Panel", {300, 100, 64, 64});
    // This name matches no icon, so the image is filled with its plain colour; the centre of its
    // square, (332, 132), is white.
    panel->sprite = bank.Define("PanelBackground", {1, 1, 1, 1});
    Draw();
    // The icon leaves parts of its square empty; a plain panel fills it.
    EXPECT_TRUE(Near(canvas.At(103, 160), {0, 0, 0, 255}));
    EXPECT_GT(canvas.Find({255, 184, 28, 255}, {100, 100, 64, 64}).count, 100) << "an On sprite takes the accent";
    EXPECT_TRUE(Near(canvas.At(332, 132), {255, 255, 255, 255}));
}

TEST(RenderIcons, SpriteNamesPickIconsByWholeWords) {
    struct Case {
        const char* name;
        IconKind kind;
        IconState state;
    };
    // Words are matched whole: "SecondCity" holds the letters of both "eco" and "on" inside
    // "Second" and must give neither an icon nor a state. "unPressHandBrake" contains the other
    // handbrake name's words but is Off, and an empty name gives None.
    const Case cases[] = {
        {"lowBheemOn", IconKind::LowBeam, IconState::On},
        {"hightBheemOff", IconKind::HighBeam, IconState::Off},
        {"pressHandBrake", IconKind::Handbrake, IconState::On},
        {"unPressHandBrake", IconKind::Handbrake, IconState::Off},
        {"wiperSpriteOn", IconKind::Wiper, IconState::On},
        {"ecoMode", IconKind::Eco, IconState::Neutral},
        {"SecondCity", IconKind::None, IconState::Neutral},
        {"fuel_icon", IconKind::Fuel, IconState::Neutral},
        {"", IconKind::None, IconState::Neutral},
    };
    for (const Case& c : cases) {
        const IconMatch m = MatchIcon(c.name);
        EXPECT_EQ(m.kind, c.kind) << c.name;
        EXPECT_EQ(m.state, c.state) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// World

// The layers that lie on the screen over the 3D world.
class RenderOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        BUS_OPEN_GL_OR_SKIP(canvas, painter);
        bus = engine.CreateObject("Bus");
        bus->tag = "Bus";
        engine.FlushCreated();
        // World point (0, 0) sits in the middle of the canvas, heading 0, at one pixel a metre.
        camera.Set(0, 0, 0, 1, {640, 360}, UiRect::FullCanvas());
    }
    void Draw() {
        FrameView frame;
        frame.cameraTarget = bus;
        // Clearing for each draw keeps a blade from an earlier draw from being read as part of the
        // next one.
        canvas.Clear({0, 0, 0, 255});
        WorldDrawContext ctx{painter, camera, engine, frame, nullptr, 1, engine.time().gameTime};
        WiperLayer().Draw(ctx);
        painter.Flush();
    }

    Engine engine;
    Canvas canvas;
    Painter painter;
    GameObject* bus = nullptr;
    WorldCamera camera;
};

TEST_F(RenderOverlay, TheWiperBladeShowsOnlyWhileItsAnimatorRuns) {
    GameObject* wiper = engine.CreateObject("Wiper", bus);
    Animator* sweep = wiper->AddComponent<Animator>();
    sweep->clips.push_back({"Sweep", 1.0, "Sweep", true, {}});
    // The wiper starts switched off, so the first draw gives the picture without a blade. No time
    // passes between the two draws, so the animator's switch is the one thing that changes.
    sweep->SetEnabled(false);
    engine.FlushCreated();
    // At rest the blade lies far to the left of its pivot at the bottom middle of the screen.
    const Point2 onBlade{640 - std::sin(75 * 3.14159265f / 180) * 200, 712 - std::cos(75 * 3.14159265f / 180) * 200};
    Draw();
    // The point is 200 px from the pivot at (640, 712), 75 degrees left of straight up: 193 px
    // left and 52 px up, which truncates to (446, 660).
    const SDL_Color without = canvas.At(static_cast<int>(onBlade.x), static_cast<int>(onBlade.y));
    sweep->SetEnabled(true);
    Draw();
    const SDL_Color with = canvas.At(static_cast<int>(onBlade.x), static_cast<int>(onBlade.y));
    EXPECT_TRUE(Near(with, {28, 30, 34, 255}, 12)) << Describe(with);
    EXPECT_FALSE(Near(without, with, 12)) << Describe(without);
}

TEST(RenderLooks, ObjectsAreDrawnByTagAndNameWithPhysicsFallbacks) {
    Engine engine;
    struct Case {
        const char* name;
        const char* tag;
        bool collider, trigger, dynamic;
        Look look;
    };
    // A name or tag that matches decides first. "Mystery" matches no default rule and so shows the
    // fallbacks: a trigger is a Zone, a dynamic collider a Car, a plain collider Solid, and an
    // object with no collider Hidden.
    const Case cases[] = {
        {"Bus 2", "Bus", true, false, true, Look::Bus},
        {"PickUpPoint", "", true, true, false, Look::StopBay},
        {"Pick Up Point", "", true, true, false, Look::StopBay},
        {"Fuel Station 1", "Fuel Point", true, true, false, Look::Station},
        {"SpeedLimit 40", "", true, true, false, Look::SpeedSign},
        {"WeatherZone", "", true, true, false, Look::Hidden},
        {"RescueCollider", "", true, false, false, Look::Wall},
        {"TrafficActivator", "", true, true, false, Look::Hidden},
        {"Hayes Street signal", "", false, false, false, Look::Signal},
        {"Passenger 3", "", false, false, false, Look::Person},
        {"Mystery", "", true, true, false, Look::Zone},
        {"Mystery", "", true, false, true, Look::Car},
        {"Mystery", "", true, false, false, Look::Solid},
        {"Mystery", "", false, false, false, Look::Hidden},
    };
    const LookTable table = LookTable::Defaults();
    for (const Case& c : cases) {
        GameObject* o = engine.CreateObject(c.name);
        o->tag = c.tag;
        // The physics flags are passed in and not read from the object, so no colliders need to be
        // built.
        EXPECT_EQ(table.Classify(*o, c.collider, c.trigger, c.dynamic).look, c.look) << c.name;
    }
    // A rule the game adds wins over the defaults.
    LookTable custom = LookTable::Defaults();
    custom.Add({"", "mystery", {Look::Parking, {255, 255, 255, 255}, IconKind::None}, true});
    // With all flags false the defaults would give Hidden, so Parking can come from the added rule
    // alone. Its lower-case "mystery" also shows that case does not matter in a match.
    EXPECT_EQ(custom.Classify(*engine.Find("Mystery"), false, false, false).look, Look::Parking);
}

TEST(RenderCamera, CanvasAndWorldPointsRoundTripAtAnyHeading) {
    for (float heading : {0.0f, 37.0f, 90.0f, 200.0f}) {
        WorldCamera cam;
        // World point (100, -40) is pinned to canvas point (640, 400) at 6 px a metre, and the
        // world turns around it.
        cam.Set(100, -40, heading, 6, {640, 400}, UiRect::FullCanvas());
        // The point is 12 m and 9 m off along the two axes, 15 m in all, so it lands 90 px from
        // the pinned point at any heading.
        const Point2 s = cam.ToScreen(112, -31);
        const Vec3 w = cam.ToWorld(s);
        EXPECT_NEAR(w.x, 112, 1e-3f);
        EXPECT_NEAR(w.z, -31, 1e-3f);
        // Ahead of the camera's heading is straight up the screen.
        const Point2 up = cam.ToScreen(100 + 10 * std::sin(heading * kDeg2Rad), -40 + 10 * std::cos(heading * kDeg2Rad));
        EXPECT_NEAR(up.x, 640, 1e-2f);
        // Ten metres ahead at 6 px a metre is 60 px, and rows count downwards: 400 - 60 = 340.
        EXPECT_NEAR(up.y, 340, 1e-2f);
        EXPECT_TRUE(cam.Sees(w.x, w.z, 1));
        // 500 m is 3000 px, more than the canvas's diagonal, so it is out of view whatever the
        // heading.
        EXPECT_FALSE(cam.Sees(100 + 500, -40, 1));
    }
}

}  // namespace
}  // namespace bus::sdl
