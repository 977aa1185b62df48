// MainMenu's fields and operations by name: what the menu's buttons are bound to and what
// scenarios read and call.
#include "frontend/main_menu.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"

namespace bus {

// The macro turns one member name into both the registered string and the member pointer:
// FIELD(moneyText) becomes .Field("moneyText", &MainMenu::moneyText). The two cannot drift apart,
// but renaming a member also renames what buttons and scenarios look up.
#define FIELD(name) .Field(#name, &MainMenu::name)
#define OP(name) .Op(#name, &MainMenu::name)

void MainMenu::Describe(ClassBuilder<MainMenu>& b) {
    // Each use starts with its own dot, so the whole list is one chained expression on b and the
    // semicolon belongs after the last entry only.
    b FIELD(moneyText) FIELD(menuPanel) FIELD(languagePanel) FIELD(resumePlayPanel) FIELD(SoundOnButton)
        FIELD(SoundOffButton) FIELD(highQualityButton) FIELD(LowQualityButton) FIELD(buttonAudioSource)
        FIELD(buttonAudioClip) FIELD(lasVegasLocked) FIELD(lasVegasUnlocked) FIELD(losAngelesLocked)
        FIELD(losAngelesUnlocked) FIELD(phoenixLocked) FIELD(phoenixUnlocked) FIELD(denverLocked)
        FIELD(denverUnlocked) FIELD(kansasLocked) FIELD(kansasUnlocked) FIELD(chicagoLocked) FIELD(chicagoUnlocked)
        FIELD(newYorkLocked) FIELD(newYorkUnlocked) FIELD(sanAntonioLocked) FIELD(sanAntonioUnlocked)
        FIELD(newOleansLocked) FIELD(newOleansUnlocked) FIELD(miamiLocked) FIELD(miamiUnlocked) FIELD(LockedPanel)
        FIELD(citySelection) FIELD(loadingImage) FIELD(CongratesPanel) FIELD(WatchAdsPanel);
    b OP(PlayButtonSound) OP(Play) OP(SelectLevel) OP(CityUnlocker) OP(CityLocked) OP(PlaySavedLevel)
        OP(ResumePlay) OP(SkipSavedLevel) OP(Language) OP(SoundOn) OP(SoundOff) OP(HighQuality) OP(LowQuality)
        OP(UpdateText) OP(WatchAdGetCoins) OP(GiveReward) OP(RateUs) OP(MoreGames) OP(Quit);
    // Registered apart from the operations because it is a Sequence that waits between its steps,
    // while the OP entries are plain calls.
    b.Seq("CongrateMessage", &MainMenu::CongrateMessage);
}

#undef FIELD
#undef OP

}  // namespace bus
