// The accessibility page in the game-play scene: its choices are stored and reach the input; a
// remap asked for on the bindings page takes the next key, is refused with a message when that
// key is taken, and is kept in the save; the larger text sizes grow the labels.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "app/access_bridge.h"
#include "common/game_scene_fixture.h"
#include "controls/access_panel.h"
#include "level/bus_setting.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdl/canvas_mapping.h"
#include "sdl/input/input_mapper.h"
#include "sdl/input/key_bindings.h"
#include "state/access_settings.h"
#include "state/label_texts.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

// Pairs the loaded game-play scene with an input mapper that the tests drive by hand. Clicks go to
// the scene's buttons and key presses go to the mapper; the tests call AccessBridge::Serve to
// carry state between the two. The access settings and the binding table are shared by the whole
// process, so they are reset both before and after each test.
class AccessPage : public GameSceneTest {
protected:
    void SetUp() override {
        // The defaults must be in place before the scene loads, because the label sizes follow the
        // text scale that is current at the load; the last test relies on this.
        AccessSettings::Current() = AccessSettings{};
        sdl::BindingTable::Shared().Reset();
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        std::vector<AccessPanel*> panels;
        engine.FindAll(panels);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `page` without a null check.
        ASSERT_EQ(panels.size(), 1u);
        page = panels.front();
    }
    void TearDown() override {
        AccessSettings::Current() = AccessSettings{};
        sdl::BindingTable::Shared().Reset();
    }
    // The first button with the name decides, and a hidden one is a failure. ASSERT and FAIL
    // return from this helper only, so the calling test carries on after a failed click.
    void Click(const std::string& name) {
        std::vector<Button*> buttons;
        engine.FindAll(buttons);
        for (Button* b : buttons)
            if (b->gameObject().name == name) {
                ASSERT_TRUE(b->gameObject().activeInHierarchy()) << name << " is hidden";
                ASSERT_TRUE(b->Click()) << name;
                return;
            }
        FAIL() << "no button " << name;
    }
    void Press(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        mapper.HandleEvent(e, input, clicks, mapping);
    }
    // Index 0 is English in LanguageId order. The id must be in the table, since the result of
    // Find is dereferenced directly.
    std::string English(const char* id) { return (*LabelTexts::Shared().Find(id))[0]; }

    AccessPanel* page = nullptr;
    sdl::InputMapper mapper;
    sdl::DriverInput input;
    std::vector<sdl::CanvasClick> clicks;
    sdl::CanvasMapping mapping;
};

TEST_F(AccessPage, ChoicesAreStoredAndReachTheInput) {
    save->WriteString("Language", "English");
    std::vector<BusSetting*> settings;
    engine.FindAll(settings);
    ASSERT_FALSE(settings.empty());
    // The panel is shown first because Click refuses a button that is not active in the hierarchy.
    settings.front()->ControlsPanel->SetActive(true);
    Click("AccessButton");  // the way in, on the settings panel
    ASSERT_TRUE(page->panel->activeSelf());
    Click("Scale150");
    Click("PaletteSafe");
    Click("ThrottleToggle");
    Click("BrakeToggle");
    Click("SteerStays");
    EXPECT_EQ(save->ReadInt("TextScale"), 150);
    const AccessSettings stored = AccessSettings::Load(*save);
    EXPECT_EQ(stored.textScalePercent, 150);
    EXPECT_TRUE(stored.safePalette && stored.throttleToggle && stored.brakeToggle && !stored.steerReturn);
    EXPECT_EQ(page->scaleFaces[2]->sprite, page->selectedSprite);
    EXPECT_EQ(page->scaleFaces[0]->sprite, page->unselectedSprite);

    AccessBridge bridge(engine);
    bridge.Serve(mapper);
    EXPECT_TRUE(mapper.throttleToggle && mapper.brakeToggle);
    EXPECT_FALSE(mapper.steerReturns);

    Click("ThrottleHold");
    Click("SteerReturns");
    bridge.Serve(mapper);
    EXPECT_FALSE(mapper.throttleToggle);
    EXPECT_TRUE(mapper.steerReturns);

    // The accepted sizes are 100, 125 and 150; 175 loads as 100, not as the nearest size.
    save->WriteInt("TextScale", 175);  // not one of the three
    EXPECT_EQ(AccessSettings::Load(*save).textScalePercent, 100);
}

TEST_F(AccessPage, ARemapTakesTheNextKeyRefusesAClashAndIsKept) {
    AccessBridge bridge(engine);
    page->Open();
    Click("KeysButton");
    bridge.Serve(mapper);
    // The action's number is also its row in keyTexts and padTexts, and the test takes "Binding5
    // Key" to be the button of that same row.
    const std::size_t door = static_cast<std::size_t>(sdl::Action::Door);
    EXPECT_EQ(page->keyTexts[door]->text, "E");
    EXPECT_EQ(page->padTexts[door]->text, "X");

    Click("Binding5 Key");
    // The click only asks for the remap; the mapper is capturing once Serve has run. A second
    // Serve after the key press brings the outcome to the page.
    bridge.Serve(mapper);
    EXPECT_TRUE(mapper.capturing());
    EXPECT_EQ(page->message->text, English("access.pressKey"));
    Press(SDLK_o);
    bridge.Serve(mapper);
    EXPECT_EQ(sdl::BindingTable::Shared().Of(sdl::Action::Door).key, SDLK_o);
    EXPECT_EQ(page->keyTexts[door]->text, "O");
    EXPECT_EQ(page->message->text, English("access.bound"));
    sdl::BindingTable reloaded;
    ASSERT_TRUE(reloaded.Load(*save));
    EXPECT_EQ(reloaded.Of(sdl::Action::Door).key, SDLK_o) << "kept in the save";

    Click("Binding5 Key");
    bridge.Serve(mapper);
    // The clash leaves Door on O from the step before, not on its default E.
    Press(SDLK_s);  // the brake's
    bridge.Serve(mapper);
    EXPECT_EQ(page->message->text, English("access.usedBy") + " " + English("help.brake"));
    EXPECT_EQ(sdl::BindingTable::Shared().Of(sdl::Action::Door).key, SDLK_o);

    Click("Binding5 Key");
    bridge.Serve(mapper);
    // Escape during a capture cancels the remap and must not also reach the game as a pause.
    Press(SDLK_ESCAPE);
    bridge.Serve(mapper);
    EXPECT_EQ(page->message->text, English("access.cancelled"));
    EXPECT_FALSE(input.pause);

    Click("ResetKeysButton");
    bridge.Serve(mapper);
    EXPECT_TRUE(sdl::BindingTable::Shared().IsDefault());
    EXPECT_EQ(page->keyTexts[door]->text, "E");
    ASSERT_TRUE(reloaded.Load(*save));
    EXPECT_TRUE(reloaded.IsDefault());

    Click("Binding5 Key");
    // No Serve runs between the two clicks, so the request is dropped while still pending, before
    // the mapper has begun to capture.
    Click("KeysOkButton");  // leaving the page drops the remap
    bridge.Serve(mapper);
    EXPECT_FALSE(mapper.capturing());
}

TEST_F(AccessPage, TheLargerTextSizesGrowALabelWithRoom) {
    // Searches afresh on each call because the test reloads the scene in between. A label that is
    // not found gives 0, which the ASSERT_GT below turns into a failure.
    auto sizeOfSound = [this] {
        std::vector<Text*> texts;
        engine.FindAll(texts);
        for (Text* t : texts)
            if (t->gameObject().name == "Label Sound" && t->gameObject().parent()->name == "ControlsPanel") return t->fontSize;
        return 0.0f;
    };
    const float at100 = sizeOfSound();
    ASSERT_GT(at100, 0);
    for (int percent : {125, 150}) {
        AccessSettings::Current().textScalePercent = percent;
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene)));
        // A label of size 20 would have to reach 25 at 125 percent and 30 at 150, give or take
        // half a unit.
        EXPECT_NEAR(sizeOfSound(), at100 * static_cast<float>(percent) / 100, 0.5f) << percent;
    }
}

}  // namespace
}  // namespace bus::test
