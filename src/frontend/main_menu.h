// The main menu: money, the resume offer, city selection with its locks, language, sound and
// quality, the rewarded advertisement for money, the store links and quitting.
//
// One per main-menu scene; its public operations are the handlers of the menu's buttons. It keeps
// no state of its own: every decision reads the store at the moment it is made. The start-up runs
// at scene start, after the labels that are shown at load have taken their wording.
#pragma once
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class AudioSource;
class GameObject;
class Text;
struct AudioClip;

class MainMenu : public Component {
public:
    Text* moneyText = nullptr;
    GameObject* menuPanel = nullptr;
    GameObject* languagePanel = nullptr;
    GameObject* resumePlayPanel = nullptr;
    GameObject* SoundOnButton = nullptr;   // shown while sound is off: turns it on
    GameObject* SoundOffButton = nullptr;  // shown while sound is on: turns it off
    GameObject* highQualityButton = nullptr;  // shown while quality is low
    GameObject* LowQualityButton = nullptr;   // shown while quality is high
    AudioSource* buttonAudioSource = nullptr;
    const AudioClip* buttonAudioClip = nullptr;
    GameObject* lasVegasLocked = nullptr;
    GameObject* lasVegasUnlocked = nullptr;
    GameObject* losAngelesLocked = nullptr;
    GameObject* losAngelesUnlocked = nullptr;
    GameObject* phoenixLocked = nullptr;
    GameObject* phoenixUnlocked = nullptr;
    GameObject* denverLocked = nullptr;
    GameObject* denverUnlocked = nullptr;
    GameObject* kansasLocked = nullptr;
    GameObject* kansasUnlocked = nullptr;
    GameObject* chicagoLocked = nullptr;
    GameObject* chicagoUnlocked = nullptr;
    GameObject* newYorkLocked = nullptr;
    GameObject* newYorkUnlocked = nullptr;
    GameObject* sanAntonioLocked = nullptr;
    GameObject* sanAntonioUnlocked = nullptr;
    GameObject* newOleansLocked = nullptr;
    GameObject* newOleansUnlocked = nullptr;
    GameObject* miamiLocked = nullptr;
    GameObject* miamiUnlocked = nullptr;
    GameObject* LockedPanel = nullptr;
    GameObject* citySelection = nullptr;
    GameObject* loadingImage = nullptr;  // carries the Loading component; showing it plays
    GameObject* CongratesPanel = nullptr;
    GameObject* WatchAdsPanel = nullptr;

    // A lockable city: its store key and its two faces in the city selection (the fields
    // named face + "Unlocked" and face + "Locked").
    struct CityFaces {
        const char* key;
        const char* face;
        GameObject* MainMenu::*unlocked;
        GameObject* MainMenu::*locked;
    };
    // The ten lockable cities in the order the locks are refreshed.
    static const std::array<CityFaces, 10>& Cities();
    // The row for a city key, or nullptr.
    static const CityFaces* CityFor(const std::string& key);

    static constexpr int kRewardMoney = 500;
    static constexpr double kCongratsSeconds = 3;  // game time

    static void Describe(ClassBuilder<MainMenu>& b);

    void OnSceneStart() override;

    void PlayButtonSound();
    void Play();
    void SelectLevel(int i);
    void CityUnlocker();
    void CityLocked();
    void PlaySavedLevel();
    void ResumePlay();
    void SkipSavedLevel();
    void Language(std::string language);
    void SoundOn();
    void SoundOff();
    void HighQuality();
    void LowQuality();
    void UpdateText();
    void WatchAdGetCoins();
    void GiveReward();
    void RateUs();
    void MoreGames();
    void Quit();

private:
    void SoundOnOff();
    void SetQualtity();
    Sequence CongrateMessage();
};

}  // namespace bus
