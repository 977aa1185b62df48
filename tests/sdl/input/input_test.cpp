// The input mapper and bindings: synthesised SDL events become the driver's controls, one-shot
// actions and canvas clicks; the letterbox maps window pixels to the canvas.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <set>
#include <string>
#include <vector>

#include "sdl/canvas_mapping.h"
#include "sdl/input/input_mapper.h"
#include "sdl/input/key_bindings.h"
#include "sdl/input/mapper_fixture.h"

namespace bus::sdl {
namespace {
// ---------------------------------------------------------------------------------------------
// Input

using InputKeys = test::MapperTest;

TEST_F(InputKeys, PressesBecomeOneShotActions) {
    struct Case {
        SDL_Keycode key;
        bool DriverInput::*flag;
    };
    // Each row pairs a key with the DriverInput flag it must raise; P and Escape share one.
    const Case cases[] = {
        {SDLK_e, &DriverInput::door},          {SDLK_l, &DriverInput::lowBeam},
        {SDLK_k, &DriverInput::highBeam},      {SDLK_r, &DriverInput::wiper},
        {SDLK_z, &DriverInput::leftIndicator}, {SDLK_c, &DriverInput::rightIndicator},
        {SDLK_x, &DriverInput::hazard},        {SDLK_v, &DriverInput::cameraNext},
        {SDLK_p, &DriverInput::pause},         {SDLK_ESCAPE, &DriverInput::pause},
        {SDLK_F1, &DriverInput::help},         {SDLK_F11, &DriverInput::fullScreen},
        {SDLK_SPACE, &DriverInput::handbrakeToggle},
    };
    for (const Case& c : cases) {
        input = DriverInput{};
        Key(c.key, true);
        EXPECT_TRUE(input.*c.flag) << SDL_GetKeyName(c.key);
        // The flags stay up until they are cleared, so this has to come before the repeat for the
        // check below to show that the repeat raised nothing.
        input.ClearActions();
        Key(c.key, true, true);  // the key held: its repeats do nothing
        Key(c.key, false);
        EXPECT_FALSE(input.*c.flag) << SDL_GetKeyName(c.key);
    }
    Key(SDLK_e, true);
    EXPECT_FALSE(input.rightIndicator || input.leftIndicator || input.hazard) << "one key, one action";
}

TEST_F(InputKeys, HeldKeysRampTheControlsAndLetGo) {
    Key(SDLK_w, true);
    Run(0.1f);
    EXPECT_GT(input.throttle, 0.1f);
    EXPECT_LT(input.throttle, 0.5f) << "a tap does not floor the pedal";
    Run(1.0f);
    EXPECT_FLOAT_EQ(input.throttle, 1.0f);
    Key(SDLK_w, false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(input.throttle, 0.0f);

    Key(SDLK_LEFT, true);
    Run(0.2f);
    // Between 0.3 and 0.6 in 0.2 s means the wheel turns at 1.5 to 3 units a second.
    EXPECT_LT(input.steer, -0.3f);
    EXPECT_GT(input.steer, -0.6f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(input.steer, -1.0f);
    Key(SDLK_LEFT, false);
    Key(SDLK_d, true);
    Run(0.25f);
    // Getting from -1 to above -0.2 in 0.25 s takes more than 3.2 units a second, faster than the
    // wheel was allowed to turn from the centre above.
    EXPECT_GT(input.steer, -0.2f) << "through the centre quickly";
    Key(SDLK_d, false);
    Run(1.0f);
    EXPECT_FLOAT_EQ(input.steer, 0.0f);

    Key(SDLK_s, true);
    Key(SDLK_SPACE, true);
    Run(1.0f);
    EXPECT_FLOAT_EQ(input.brake, 1.0f);
    EXPECT_TRUE(input.handbrake);
    Key(SDLK_SPACE, false);
    // One 10 ms step is enough: the handbrake follows the key at once, with no ramp like the
    // pedals'.
    Run(0.01f);
    EXPECT_FALSE(input.handbrake);
}

TEST_F(InputKeys, HornReportsItsPressAndItsRelease) {
    Key(SDLK_h, true);
    EXPECT_TRUE(input.hornDown);
    EXPECT_TRUE(input.horn);
    // Clearing drops the press, which lasts one frame, but not horn, which lasts as long as the
    // key is down.
    input.ClearActions();
    Key(SDLK_h, true, true);
    EXPECT_FALSE(input.hornDown);
    EXPECT_TRUE(input.horn) << "held across frames";
    Key(SDLK_h, false);
    EXPECT_TRUE(input.hornUp);
    EXPECT_FALSE(input.horn);
}

TEST(InputBindings, NoKeyOrButtonDoesTwoThings) {
    std::set<SDL_Keycode> keys;
    std::set<int> buttons;
    for (const KeyBinding& b : KeyBindings::All()) {
        // insert reports false for a value already in the set. Main and second keys go into the
        // same set, so one action's second key cannot be another's main key either.
        EXPECT_TRUE(keys.insert(b.key).second) << b.what;
        // Rows without a second key all hold SDLK_UNKNOWN and would otherwise clash with each
        // other.
        if (b.altKey != SDLK_UNKNOWN) {
            EXPECT_TRUE(keys.insert(b.altKey).second) << b.what;
        }
        if (b.button != SDL_CONTROLLER_BUTTON_INVALID) {
            EXPECT_TRUE(buttons.insert(b.button).second) << b.what;
        }
    }
    const std::string text = KeyBindings::AsText();
    EXPECT_NE(text.find("Left indicator"), std::string::npos);
    EXPECT_NE(text.find("F11"), std::string::npos);
}

TEST(InputPointer, ClicksAndTouchesArriveAsCanvasPoints) {
    InputMapper mapper;
    DriverInput input;
    std::vector<CanvasClick> clicks;
    CanvasMapping mapping;
    mapping.SetWindowSize(1920, 720);  // letterboxed: 320 px bars left and right, scale 1
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 300;
    e.button.y = 200;
    mapper.HandleEvent(e, input, clicks, mapping);
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: ignored
    mapper.HandleEvent(e, input, clicks, mapping);
    e.type = SDL_MOUSEBUTTONUP;
    // Clears the touch mark set above, so the release counts as the real mouse's.
    e.button.which = 0;
    mapper.HandleEvent(e, input, clicks, mapping);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    // Finger positions run from 0 to 1, so half across and a quarter down must arrive as 640 and
    // 180 on the 1280x720 canvas.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    mapper.HandleEvent(f, input, clicks, mapping);
    // Four events went in and three must come out. Fatal, because the elements are indexed below.
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0].phase, CanvasClick::Phase::Press);
    EXPECT_FLOAT_EQ(clicks[0].x, 300);
    EXPECT_EQ(clicks[1].phase, CanvasClick::Phase::Release);
    // The finger's id of 7 arrives as pointer 8, one higher.
    EXPECT_EQ(clicks[2].pointer, 8);
    EXPECT_FLOAT_EQ(clicks[2].x, 640);
    EXPECT_FLOAT_EQ(clicks[2].y, 180);
}

TEST(InputPointer, LetterboxMapsWindowPixelsToTheCanvas) {
    struct Case {
        int w, h;
        float scale, offX, offY;
    };
    // The scale is the smaller of width / 1280 and height / 720, and what is left over is split
    // between two bars. For 1280x1024 the scale is 1 and each bar is (1024 - 720) / 2 = 152 px
    // high.
    const Case cases[] = {{1280, 720, 1, 0, 0}, {2560, 1440, 2, 0, 0}, {1920, 720, 1, 320, 0}, {1280, 1024, 1, 0, 152}};
    for (const Case& c : cases) {
        CanvasMapping m;
        m.SetWindowSize(c.w, c.h);
        EXPECT_FLOAT_EQ(m.scale(), c.scale);
        EXPECT_FLOAT_EQ(m.offsetX(), c.offX);
        EXPECT_FLOAT_EQ(m.offsetY(), c.offY);
        const Point2 back = m.ToCanvas(m.ToWindow({100, 700}));
        EXPECT_NEAR(back.x, 100, 1e-3f);
        EXPECT_NEAR(back.y, 700, 1e-3f);
        // The window's corner lies in a bar whenever an offset is above 0. In the two cases
        // without bars the second half is false and this line checks nothing.
        EXPECT_FALSE(m.InsideCanvas(m.ToCanvas({0, 0})) && (c.offX > 0 || c.offY > 0)) << "the bars are off the canvas";
    }
}

}  // namespace
}  // namespace bus::sdl
