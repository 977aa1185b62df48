// The menu's settings: language, sound, graphics quality, money text, store links and quitting.
#include <string>

#include "frontend/main_menu.h"
#include "level/level_store.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "state/language_choice.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

constexpr const char* kStoreAddress = "https://play.google.com";
constexpr const char* kAppPagePath = "/store/apps/details?id=";
constexpr const char* kDeveloperPagePath = "/store/apps/developer?id=";
constexpr const char* kDeveloperId = "tarnwick";

constexpr int kHighQualityPreset = 4;
constexpr int kLowQualityPreset = 0;

}  // namespace

// The result of ChooseLanguage is not looked at: the panels are swapped back to the menu whatever
// name was passed.
void MainMenu::Language(std::string language) {
    ChooseLanguage(LevelStore(engine()), language);
    Show(menuPanel, true);
    Show(languagePanel, false);
}

// The choice is written first and SoundOnOff then reads it back, so a click and a menu start reach
// the same state by the same path.
void MainMenu::SoundOn() {
    LevelStore(engine()).WriteString(keys::kSound, keys::kOn);
    SoundOnOff();
}

void MainMenu::SoundOff() {
    LevelStore(engine()).WriteString(keys::kSound, keys::kOff);
    SoundOnOff();
}

void MainMenu::SoundOnOff() {
    // Only the exact kOn text counts as on; any other value pauses the mixer and offers the button
    // that turns sound on.
    const bool on = LevelStore(engine()).ReadStringRef(keys::kSound) == keys::kOn;
    Show(SoundOnButton, !on);
    Show(SoundOffButton, on);
    AudioMixer::Of(engine()).SetPaused(!on);
}

void MainMenu::HighQuality() {
    LevelStore(engine()).WriteString(keys::kQuality, keys::kHigh);
    SetQualtity();
}

void MainMenu::LowQuality() {
    LevelStore(engine()).WriteString(keys::kQuality, keys::kLow);
    SetQualtity();
}

void MainMenu::SetQualtity() {
    // Anything but kHigh is treated as low, so the platform's level becomes 4 or 0 and no preset
    // between them is ever chosen here.
    const bool high = LevelStore(engine()).ReadStringRef(keys::kQuality) == keys::kHigh;
    Show(highQualityButton, !high);
    Show(LowQualityButton, high);
    engine().system().qualityLevel = high ? kHighQualityPreset : kLowQualityPreset;
}

void MainMenu::UpdateText() {
    // The label does not follow the store by itself. Code that changes the money while the menu is
    // open has to call this afterwards, as GiveReward does.
    if (moneyText) moneyText->text = std::to_string(LevelStore(engine()).ReadInt(keys::kMoney));
}

// The platform opens the page in the browser; whether that worked is not the game's business.
void MainMenu::RateUs() {
    // The identifier is asked for at each click and appended last, so an app named com.example.bus
    // opens the page ending in "details?id=com.example.bus".
    engine().system().OpenUrl(std::string(kStoreAddress) + kAppPagePath + engine().system().AppIdentifier());
}

void MainMenu::MoreGames() {
    engine().system().OpenUrl(std::string(kStoreAddress) + kDeveloperPagePath + kDeveloperId);
}

void MainMenu::Quit() { engine().system().Quit(); }

}  // namespace bus
