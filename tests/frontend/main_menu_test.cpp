// The main menu as the scene builds it: the start-up with the first-run set-up, the city locks,
// the resume offer, the language choice, the sound and quality toggles, the rewarded money, the
// store links, and a city choice that loads its level behind the loading image.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "frontend/language_button.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "platform/audio/audio_mixer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_hit_test.h"
#include "scenes/ui/button_binding.h"
#include "state/label_texts.h"
#include "state/language_helper.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

using MainMenuStart = MenuScene;
using MainMenuCities = MenuScene;
using MainMenuResume = MenuScene;
using MainMenuLanguage = MenuScene;
using MainMenuSettings = MenuScene;
using MainMenuReward = MenuScene;
using MainMenuPlay = MenuScene;

// Keeps the order in which the components sit on the object. The callers rely on it, since they
// expect the click sound as the first binding and the action after it. The pointers stay owned by
// the object.
std::vector<const ButtonBinding*> BindingsOf(const GameObject* o) {
    std::vector<const ButtonBinding*> out;
    for (const auto& c : o->components())
        if (auto* b = dynamic_cast<const ButtonBinding*>(c.get())) out.push_back(b);
    return out;
}

// The operation a face's click runs after the click sound, with its argument (-1: none).
std::pair<std::string, int> FaceAction(const GameObject* face) {
    // A face must have exactly two bindings, the sound and then its action. Anything else returns
    // "(miswired)", which equals no expected operation, so the comparison fails with a readable
    // text instead of reading past the end of the list.
    auto bindings = BindingsOf(face);
    if (bindings.size() != 2 || bindings[0]->operation != "PlayButtonSound") return {"(miswired)", -1};
    return {bindings[1]->operation, bindings[1]->withArgument ? bindings[1]->argument : -1};
}

// Two starts on one store. The first finds it fresh and must fill in each value; the second finds
// changed values and must leave them alone.
TEST_F(MainMenuStart, FirstStartWritesTheFirstRunValuesAndTheSecondWritesNothing) {
    MainMenu& m = Start();
    EXPECT_EQ(save->ReadString("FirstTimePlay"), "true");
    EXPECT_EQ(save->ReadInt("Money"), 1000);
    EXPECT_EQ(save->ReadInt("EnginePower"), 100);
    EXPECT_EQ(save->ReadInt("SelectedBus"), 0);
    EXPECT_EQ(save->ReadString("Language"), "English");
    EXPECT_EQ(save->ReadString("DriveMode"), "Normal");
    EXPECT_EQ(save->ReadString("Sound"), "On");
    EXPECT_EQ(save->ReadString("Quality"), "High") << "8192 MB of memory";
    EXPECT_EQ(m.moneyText->text, "1000");
    // The table holds pointers to members of MainMenu, so m.*city.locked is this menu's own face
    // object. The face's own flag is read because the panel above it is hidden.
    for (const MainMenu::CityFaces& city : MainMenu::Cities()) {  // in the hidden city selection
        EXPECT_TRUE((m.*city.locked)->activeSelf()) << city.key;
        EXPECT_FALSE((m.*city.unlocked)->activeSelf()) << city.key;
    }
    // The visible button offers the opposite of the current state: with sound on, the player sees
    // the button that turns it off. The quality buttons below work the same way.
    EXPECT_TRUE(Shown(m.SoundOffButton));
    EXPECT_FALSE(Shown(m.SoundOnButton));
    EXPECT_FALSE(AudioMixer::Of(engine).paused());
    EXPECT_TRUE(Shown(m.LowQualityButton));
    EXPECT_FALSE(Shown(m.highQualityButton));
    // High quality is engine level 4 and low is level 0.
    EXPECT_EQ(engine.system().qualityLevel, 4);
    EXPECT_FALSE(Shown(m.resumePlayPanel));
    EXPECT_FALSE(Shown(m.loadingImage));
    EXPECT_TRUE(Shown(m.menuPanel));
    // The labels took their wording at load, before the set-up wrote a language.
    EXPECT_EQ(engine.Find("Title")->GetComponent<Text>()->text, "City Bus");

    // These values differ from the first-run ones, so a second set-up would be noticed.
    save->WriteInt("Money", 5);
    save->WriteString("Language", "German");
    save->WriteString("Sound", "Off");
    // With less memory on the second start, a stored quality that stays "High" shows that the
    // choice is not made again from memory.
    engine.system().memoryOverrideMb = 1024;
    MainMenu& again = Start();
    EXPECT_EQ(save->ReadInt("Money"), 5);
    EXPECT_EQ(save->ReadString("Language"), "German");
    EXPECT_EQ(save->ReadString("Sound"), "Off");
    EXPECT_EQ(save->ReadString("Quality"), "High");
    EXPECT_EQ(again.moneyText->text, "5");
    EXPECT_TRUE(AudioMixer::Of(engine).paused());
    EXPECT_EQ(engine.Find("Title")->GetComponent<Text>()->text, "Stadtbus") << "the stored language, once there";
}

// INT_MIN is the hard case: it has no positive counterpart in an int, so text built by negating
// the amount would overflow.
TEST_F(MainMenuStart, MoneyTextInPlainDigitsWithAMinusSignWhenNegative) {
    SetUpSave();
    MainMenu& m = Start();
    for (int money : {0, 1000, -250, INT_MIN}) {
        save->WriteInt("Money", money);
        m.UpdateText();
        EXPECT_EQ(m.moneyText->text, std::to_string(money));
    }
    // INT_MIN is the last amount in the loop, so its text is still there. Written out, it does not
    // depend on std::to_string, which the loop uses for its expected value.
    EXPECT_EQ(m.moneyText->text, "-2147483648");
}

// Walks the built scene instead of a list of names, so a label or button added later is checked
// without touching this test.
TEST_F(MainMenuStart, EveryFixedLabelIsTranslatedAndEveryButtonClicks) {
    SetUpSave();
    save->WriteString("Sound", "On");
    MainMenu& m = Start();
    std::vector<Text*> texts;
    engine.FindAll(texts);
    // Keeps the loop below from passing on a menu that was built almost empty.
    ASSERT_GT(texts.size(), 40u);
    const LabelTexts& table = LabelTexts::Shared();
    for (Text* t : texts) {
        const GameObject& o = t->gameObject();
        // The amount comes from the store and has no wording to translate.
        if (t == m.moneyText) continue;
        // Language names read the same in every language.
        if (o.parent() && o.parent()->GetComponent<LanguageButton>()) continue;
        const auto* helper = o.GetComponent<LanguageHelper>();
        ASSERT_NE(helper, nullptr) << o.name << " \"" << t->text << "\"";
        // Having a helper is not enough: its id must also exist in the shared table.
        EXPECT_NE(table.Find(helper->labelId), nullptr) << o.name << ": " << helper->labelId;
    }
    std::vector<Button*> buttons;
    engine.FindAll(buttons);
    for (Button* b : buttons) {
        auto bindings = BindingsOf(&b->gameObject());
        ASSERT_FALSE(bindings.empty()) << b->gameObject().name;
        // The sound has to come first, because a later binding may change the sound setting
        // itself, as the presses below show.
        EXPECT_EQ(bindings.front()->operation, "PlayButtonSound") << b->gameObject().name;
    }
    // The count goes to 1 here. SoundOffButton clicks before its action silences the game, which
    // makes 2. SoundOnButton also runs its click first, while the sound is still off, so the count
    // stays at 2.
    Press("PlayButton");
    EXPECT_EQ(AudioMixer::Of(engine).oneShotCount("buttonClick"), 1);
    Press("SoundOffButton");
    Press("SoundOnButton");
    EXPECT_EQ(AudioMixer::Of(engine).oneShotCount("buttonClick"), 2) << "no click while the sound is off";
}

// What a click at the middle of a named object reaches.
std::string ClickedAt(const Engine& engine, const GameObject* o) {
    // Asks the hit test for the middle of the rectangle: x 100 with width 40 gives 120. The object
    // must have a Button, as its rectangle is read unchecked. The name that comes back may belong
    // to another button, or be "(nothing)" if none takes the click.
    const UiRect& r = o->GetComponent<Button>()->rect;
    const Button* b = UiHitTest::ButtonAt(engine, r.x + r.w / 2, r.y + r.h / 2);
    return b ? b->gameObject().name : "(nothing)";
}

// Goes through the hit test and not through Press, because the point is what lies on top at a
// place on the screen, not what a button does.
TEST_F(MainMenuStart, DialogsAndTheLoadingImageKeepClicksOffWhatIsBelow) {
    SetUpSave();
    // One open city beside a locked one, so both kinds of face are tried further down.
    save->WriteString("Chicago", "unlocked");
    MainMenu& m = Start();
    GameObject* play = engine.Find("PlayButton");
    EXPECT_EQ(ClickedAt(engine, play), "PlayButton");
    m.WatchAdsPanel->SetActive(true);
    EXPECT_EQ(ClickedAt(engine, play), "(nothing)") << "the dimmer takes it";
    EXPECT_EQ(ClickedAt(engine, engine.Find("WatchAdButton")), "WatchAdButton");
    // The dialog has to go again, or its dimmer would also take the clicks on the city faces.
    m.WatchAdsPanel->SetActive(false);

    m.Play();  // the two faces of a city share a place: the click finds the shown one
    EXPECT_EQ(ClickedAt(engine, m.chicagoUnlocked), "chicagoUnlocked");
    EXPECT_EQ(ClickedAt(engine, m.miamiLocked), "miamiLocked");
    EXPECT_EQ(ClickedAt(engine, play), "(nothing)");

    // No frame runs between the choice and the check, so the loading image must block clicks as
    // soon as SelectLevel returns.
    m.SelectLevel(5);
    EXPECT_EQ(ClickedAt(engine, m.chicagoUnlocked), "(nothing)") << "no second choice while it loads";
}

// Only exactly "unlocked" opens a city; the first city has no key and is always open.
TEST_F(MainMenuCities, FacesFollowTheStoredKeys) {
    SetUpSave();
    // One value per city, in the order of Cities(), so the list must be at least as long as that
    // table. Only entries 0, 6 and 9 are exactly "unlocked". The others are near misses, such as a
    // capital letter or a trailing blank, and must leave the city locked.
    const char* values[] = {"unlocked", "Unlocked", "",  "unlocked ", "UNLOCKED",
                            "yes",      "unlocked", "locked", "1", "unlocked"};
    // The entry without characters is skipped, so nothing is written for that city.
    for (std::size_t i = 0; i < MainMenu::Cities().size(); ++i)
        if (*values[i]) save->WriteString(MainMenu::Cities()[i].key, values[i]);
    MainMenu& m = Start();
    m.Play();
    EXPECT_TRUE(Shown(m.citySelection));
    // Both faces are checked against the same condition, so a city showing both, or neither,
    // fails.
    for (std::size_t i = 0; i < MainMenu::Cities().size(); ++i) {
        const MainMenu::CityFaces& city = MainMenu::Cities()[i];
        const bool open = std::string(values[i]) == "unlocked";
        EXPECT_EQ(Shown(m.*city.unlocked), open) << city.key << " = \"" << values[i] << "\"";
        EXPECT_EQ(Shown(m.*city.locked), !open) << city.key << " = \"" << values[i] << "\"";
    }
    EXPECT_TRUE(Shown(engine.Find("sanFrancisco")));

    // A completion elsewhere unlocks a city: the selection shows it when it is next refreshed.
    save->WriteString("Kansas", "unlocked");
    // Opening the selection reads the keys again, so an unlock shows without a new start of the
    // menu.
    m.Play();
    EXPECT_TRUE(Shown(m.kansasUnlocked));
    EXPECT_FALSE(Shown(m.kansasLocked));
}

// The expected level numbers come from the level content and not from the order of the faces, so
// two cities wired to each other's level are caught.
TEST_F(MainMenuCities, EachFacePlaysItsOwnLevelOrTellsItIsLocked) {
    SetUpSave();
    MainMenu& m = Start();
    // The selection has not been opened yet, hence FindAny. This face has no locked twin and is
    // checked by name.
    EXPECT_EQ(FaceAction(engine.FindAny("sanFrancisco")), std::make_pair(std::string("SelectLevel"), 0));
    for (const LevelData& level : content.levels) {
        // A level without a city key has no pair of faces to look up.
        if (level.cityKey.empty()) continue;
        const MainMenu::CityFaces* city = MainMenu::CityFor(level.cityKey);
        ASSERT_NE(city, nullptr) << level.cityKey;
        EXPECT_EQ(FaceAction(m.*city->unlocked), std::make_pair(std::string("SelectLevel"), level.index)) << level.name;
        // The locked face passes no argument, which FaceAction reports as -1.
        EXPECT_EQ(FaceAction(m.*city->locked), std::make_pair(std::string("CityLocked"), -1)) << level.name;
        auto* label = (m.*city->unlocked)->FindChild("Label")->GetComponent<Text>();
        EXPECT_EQ(label->text, level.name);
    }
    m.Play();
    Press("miamiLocked");
    EXPECT_TRUE(Shown(m.LockedPanel));
    EXPECT_FALSE(Shown(m.loadingImage));
    EXPECT_EQ(save->ReadInt("Level"), 0) << "nothing written";
    Press("OkButton");
    EXPECT_FALSE(Shown(m.LockedPanel));
}

// The comparison is exact, so "yes" in small letters makes no offer.
TEST_F(MainMenuResume, OfferedOnlyForExactlyYes) {
    for (const char* value : {"Yes", "yes", "No", ""}) {
        SetUpSave();
        save->WriteString("Save", value);
        MainMenu& m = Start();
        EXPECT_EQ(Shown(m.resumePlayPanel), std::string(value) == "Yes") << "\"" << value << "\"";
    }
}

// Separates the operation from the button: calling SkipSavedLevel writes the keys only, while
// pressing SkipButton also closes the panel through the button's other bindings.
TEST_F(MainMenuResume, RefusingWritesBothKeysAndTheSkipButtonClosesTheOffer) {
    SetUpSave();
    save->WriteString("Save", "Yes");
    save->WriteString("SecondCity", "Yes");
    MainMenu& m = Start();
    m.SkipSavedLevel();
    EXPECT_EQ(save->ReadString("Save"), "No");
    EXPECT_EQ(save->ReadString("SecondCity"), "No");
    EXPECT_TRUE(Shown(m.resumePlayPanel)) << "the operation leaves the panel to the scene's buttons";

    // Set back to "Yes", so the "No" read after the press must come from the button and not from
    // the direct call above.
    save->WriteString("Save", "Yes");
    Press("SkipButton");
    EXPECT_EQ(save->ReadString("Save"), "No");
    EXPECT_FALSE(Shown(m.resumePlayPanel));
    EXPECT_FALSE(Shown(m.loadingImage));
}

TEST_F(MainMenuResume, ResumingAndChoosingACityBothLoadAndKeepTheSave) {
    SetUpSave();
    save->WriteString("Save", "Yes");
    save->WriteInt("Level", 2);
    MainMenu& m = Start();
    // Resuming reads the saved level and does not choose one, so "Level" must still be 2
    // afterwards.
    Press("ResumeButton");
    EXPECT_TRUE(Shown(m.loadingImage));
    EXPECT_EQ(save->ReadString("Save"), "Yes");
    EXPECT_EQ(save->ReadInt("Level"), 2);

    // A new start gives a new menu, so the checks from here on use the new reference and not m.
    MainMenu& again = Start();
    // This choice replaces the stored 2 with 0 but leaves "Save" alone, unlike a refusal of the
    // offer.
    again.SelectLevel(0);
    EXPECT_TRUE(Shown(again.loadingImage));
    EXPECT_EQ(save->ReadInt("Level"), 0);
    EXPECT_EQ(save->ReadString("Save"), "Yes") << "the new level resumes at the stored save point";
}

// A name outside the known list is stored as "English", and case counts, so "german" falls back
// too.
TEST_F(MainMenuLanguage, StoresTheChoiceAndGoesBackToTheMainPanel) {
    struct Case {
        const char* name;
        const char* stored;
    };
    // "Arabic" stands before "Klingon" on purpose: the store then holds another language, and the
    // "English" read next must have been written by the fallback.
    const Case cases[] = {{"Arabic", "Arabic"}, {"Klingon", "English"}, {"german", "English"}, {"Hindi", "Hindi"}};
    SetUpSave();
    MainMenu& m = Start();
    for (const Case& c : cases) {
        Press("OpenLanguageButton");
        ASSERT_TRUE(Shown(m.languagePanel));
        EXPECT_FALSE(Shown(m.menuPanel));
        // Called directly, so names can be passed that are not a known language.
        m.Language(c.name);
        EXPECT_EQ(save->ReadString("Language"), c.stored) << c.name;
        EXPECT_TRUE(Shown(m.menuPanel)) << c.name;
        EXPECT_FALSE(Shown(m.languagePanel)) << c.name;
    }
}

// Labels take their wording when they are shown. Opening the language panel hides the main one,
// and coming back shows it again, which is when the new language appears.
TEST_F(MainMenuLanguage, TheButtonsPassTheirNamesAndShownLabelsChangeWhenShownAgain) {
    SetUpSave();
    save->WriteString("Language", "English");
    MainMenu& m = Start();
    // The same Text is kept through the whole test, so the changes seen are to one label and not
    // to a rebuilt menu.
    Text* play = engine.Find("PlayButton")->FindChild("Label")->GetComponent<Text>();
    Press("OpenLanguageButton");
    Press("German");
    EXPECT_EQ(save->ReadString("Language"), "German");
    EXPECT_EQ(play->text, "Spielen") << "the main panel was hidden and is shown again";

    // "Arabic" has no texts: every label keeps what it showed.
    Press("OpenLanguageButton");
    Press("Arabic");
    EXPECT_EQ(save->ReadString("Language"), "Arabic");
    EXPECT_EQ(play->text, "Spielen");

    // Back leaves the language alone.
    Press("OpenLanguageButton");
    Press("LanguageBackButton");
    EXPECT_EQ(save->ReadString("Language"), "Arabic");
    EXPECT_TRUE(Shown(m.menuPanel));
}

// Each press must change three things together: the stored word, the engine's own state and the
// visible button. A mismatch would show one setting and apply another.
TEST_F(MainMenuSettings, SoundAndQualityToggleTheirFacesAndTheEngine) {
    SetUpSave();  // "Sound" and "Quality" never written: off and low
    MainMenu& m = Start();
    AudioMixer& mixer = AudioMixer::Of(engine);
    EXPECT_TRUE(mixer.paused());
    EXPECT_TRUE(Shown(m.SoundOnButton));
    EXPECT_EQ(engine.system().qualityLevel, 0);
    EXPECT_TRUE(Shown(m.highQualityButton));

    Press("SoundOnButton");
    EXPECT_EQ(save->ReadString("Sound"), "On");
    EXPECT_FALSE(mixer.paused());
    EXPECT_TRUE(Shown(m.SoundOffButton));
    EXPECT_FALSE(Shown(m.SoundOnButton));
    Press("SoundOffButton");
    EXPECT_EQ(save->ReadString("Sound"), "Off");
    EXPECT_TRUE(mixer.paused());
    EXPECT_TRUE(Shown(m.SoundOnButton));

    // Quality starts at level 0, so this press moves it to 4 and the next one brings it back to 0.
    Press("highQualityButton");
    EXPECT_EQ(save->ReadString("Quality"), "High");
    EXPECT_EQ(engine.system().qualityLevel, 4);
    EXPECT_TRUE(Shown(m.LowQualityButton));
    EXPECT_FALSE(Shown(m.highQualityButton));
    Press("LowQualityButton");
    EXPECT_EQ(save->ReadString("Quality"), "Low");
    EXPECT_EQ(engine.system().qualityLevel, 0);
    EXPECT_TRUE(Shown(m.highQualityButton));
}

// Opened addresses and the wish to quit are only recorded by the system object, so both can be
// read here. The addresses are kept in the order of the presses.
TEST_F(MainMenuSettings, StoreLinksAndQuit) {
    SetUpSave();
    Start();
    Press("RateUsButton");
    Press("MoreGamesButton");
    const std::vector<std::string> expected = {
        "https://play.google.com/store/apps/details?id=com.tarnwick.citybus",
        "https://play.google.com/store/apps/developer?id=tarnwick"};
    EXPECT_EQ(engine.system().openedUrls(), expected);
    // Checked before the press, so the flag set afterwards comes from QuitButton.
    EXPECT_FALSE(engine.system().quitRequested());
    Press("QuitButton");
    EXPECT_TRUE(engine.system().quitRequested());
}

// Asking and paying are separate steps. The button stores the kind and sends the request; money
// moves only when GiveReward is called, which nothing does here.
TEST_F(MainMenuReward, AskingWritesTheRewardTypeAndPaysNothingByItself) {
    SetUpSave();
    save->WriteInt("Money", 1000);
    MainMenu& m = Start();
    Press("FreeCoinsButton");
    ASSERT_TRUE(Shown(m.WatchAdsPanel));
    const std::size_t mark = engine.log().total();
    Press("WatchAdButton");
    EXPECT_EQ(save->ReadString("RewardType"), "MoneyMainMenu");
    EXPECT_TRUE(engine.log().Contains("ShowRewardedAd requested", mark)) << "no advertising façade in this build";
    // Gives a delayed payment a second to show up before the amount is checked.
    Advance(1);
    EXPECT_EQ(save->ReadInt("Money"), 1000);
    EXPECT_TRUE(Shown(m.WatchAdsPanel));
    EXPECT_FALSE(Shown(m.CongratesPanel));
}

// Each reward adds 500, so 1000 becomes 1500 and then 2000. The second comes 1.5 s after the
// first, while the congratulations are still up, and must not put off their hiding.
TEST_F(MainMenuReward, TwoRewardsWithinThreeSecondsAddAThousand) {
    SetUpSave();
    save->WriteInt("Money", 1000);
    MainMenu& m = Start();
    m.WatchAdsPanel->SetActive(true);
    const double first = engine.time().gameTime;
    m.GiveReward();
    EXPECT_EQ(save->ReadInt("Money"), 1500);
    EXPECT_EQ(m.moneyText->text, "1500");
    EXPECT_TRUE(Shown(m.CongratesPanel));
    EXPECT_FALSE(Shown(m.WatchAdsPanel));
    Advance(1.5);
    m.GiveReward();
    EXPECT_EQ(save->ReadInt("Money"), 2000);
    EXPECT_EQ(m.moneyText->text, "2000");

    double hiddenAt = -1;
    // Runs to 5 s on purpose: a timer started by the second reward would end at 1.5 + 3 = 4.5 s,
    // so its effect would still be seen.
    while (engine.time().gameTime < first + 5) {
        Frames(1);
        // Keeps the first frame on which the panel is gone. From then on each frame checks that it
        // does not come back.
        if (hiddenAt < 0 && !Shown(m.CongratesPanel)) hiddenAt = engine.time().gameTime;
        if (hiddenAt >= 0) {
            EXPECT_FALSE(Shown(m.CongratesPanel)) << "hidden for good";
        }
    }
    // The panel is looked at once per frame, so the hiding may be seen up to one frame late. The
    // tiny extra covers rounding.
    EXPECT_NEAR(hiddenAt - first, MainMenu::kCongratsSeconds, kFrame + 1e-9) << "3 s after the first reward";
    EXPECT_EQ(save->ReadInt("Money"), 2000);
}

TEST_F(MainMenuPlay, ChoosingACityLoadsItsLevelBehindTheRisingBar) {
    SetUpSave();
    save->WriteString("Denver", "unlocked");
    MainMenu& m = Start();
    Press("PlayButton");
    Press("denverUnlocked");
    EXPECT_EQ(save->ReadInt("Level"), 3);
    ASSERT_TRUE(Shown(m.loadingImage));
    // The bar belongs to the menu scene, so it may only be read while that scene is active.
    const Image* bar = m.loadingImage->GetComponent<Loading>()->uiImage;
    std::vector<float> fills;
    // The limit of 300 frames keeps a stuck load from hanging the test; the assertion after the
    // loop then fails. The bar is read before the frame is run, so the loop condition has been
    // checked since the last possible switch and the pointer is not used after the menu is gone.
    for (int i = 0; i < 300 && engine.scenes().activeName() == kMainMenuScene; ++i) {
        fills.push_back(bar->fillAmount());
        Frames(1);
    }
    ASSERT_EQ(engine.scenes().activeName(), kGamePlayScene);
    // Enough readings for the rising check to mean something, as it would pass on a single one.
    ASSERT_GT(fills.size(), 10u);
    EXPECT_EQ(fills.front(), 0.0f);
    // Equal neighbours are allowed, since a frame may pass without progress, but the bar must not
    // go back.
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]) << i;
    EXPECT_GT(fills.back(), 0.5f);
    EXPECT_LT(fills.back(), 1.0f);
    // The new scene needs a frame for its start before its objects can be checked.
    Frames(1);
    auto* setting = engine.FindFirstActive<BusSetting>();
    ASSERT_NE(setting, nullptr);
    // Start positions are indexed by level, and Denver is level 3. Being active in the hierarchy
    // means that the level's object and all its parents are on.
    EXPECT_TRUE(setting->startPosition[3]->parent()->activeInHierarchy()) << "Denver's level is shown";
    EXPECT_NE(setting->Bus, nullptr);
}

}  // namespace
}  // namespace bus::test
