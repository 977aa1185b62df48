// The menu's start-up, its city locks and the ways into a level.
#include "frontend/main_menu.h"

#include "level/level_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "state/first_run.h"
#include "state/stored_keys.h"

namespace bus {

// The table is built once, on the first call. It holds member pointers instead of objects, so one
// copy serves whichever menu applies it with this->*.
const std::array<MainMenu::CityFaces, 10>& MainMenu::Cities() {
    // The key is what the store is asked for, while the face is the prefix of the two field names.
    // Their spellings can differ by more than the first letter, as in "NewOrleans" and
    // "newOleans", so one cannot be derived from the other.
    static const std::array<CityFaces, 10> table = {{
        {"LasVegas", "lasVegas", &MainMenu::lasVegasUnlocked, &MainMenu::lasVegasLocked},
        {"LosAngeles", "losAngeles", &MainMenu::losAngelesUnlocked, &MainMenu::losAngelesLocked},
        {"Denver", "denver", &MainMenu::denverUnlocked, &MainMenu::denverLocked},
        {"Kansas", "kansas", &MainMenu::kansasUnlocked, &MainMenu::kansasLocked},
        {"Chicago", "chicago", &MainMenu::chicagoUnlocked, &MainMenu::chicagoLocked},
        {"NewYork", "newYork", &MainMenu::newYorkUnlocked, &MainMenu::newYorkLocked},
        {"SanAntonio", "sanAntonio", &MainMenu::sanAntonioUnlocked, &MainMenu::sanAntonioLocked},
        {"NewOrleans", "newOleans", &MainMenu::newOleansUnlocked, &MainMenu::newOleansLocked},
        {"Miami", "miami", &MainMenu::miamiUnlocked, &MainMenu::miamiLocked},
        {"Phoenix", "phoenix", &MainMenu::phoenixUnlocked, &MainMenu::phoenixLocked},
    }};
    return table;
}

// Whole keys are compared, case included: "Miami" finds its row, but the face "miami" gives
// nullptr. A row returned lies in the static table, so the pointer stays valid.
const MainMenu::CityFaces* MainMenu::CityFor(const std::string& key) {
    for (const CityFaces& city : Cities())
        if (key == city.key) return &city;
    return nullptr;
}

void MainMenu::OnSceneStart() {
    KeyValueStore& store = LevelStore(engine());
    // First, so that nothing below reads a store that has not been set up.
    FirstRunSetup(store, engine().system());
    // The panel is only ever shown here, not hidden, so with any other value it stays as the scene
    // left it.
    if (store.ReadStringRef(keys::kSave) == keys::kYes) Show(resumePlayPanel, true);
    UpdateText();
    CityUnlocker();
    SoundOnOff();
    SetQualtity();
}

void MainMenu::PlayButtonSound() {
    if (buttonAudioSource) buttonAudioSource->PlayOneShot(buttonAudioClip);
}

void MainMenu::Play() {
    Show(citySelection, true);
    CityUnlocker();
}

void MainMenu::SelectLevel(int i) {
    // Stored before the loading image appears, since showing that image starts the load of the
    // scene the level is for.
    LevelStore(engine()).WriteInt(keys::kLevel, i);
    Show(loadingImage, true);
    CityUnlocker();
}

void MainMenu::CityUnlocker() {
    const KeyValueStore& store = LevelStore(engine());
    for (const CityFaces& city : Cities()) {
        // Any text but the exact unlocked one counts as locked, so the two faces of a city are
        // always asked for opposite states.
        const bool open = store.ReadStringRef(city.key) == keys::kUnlocked;
        Show(this->*city.unlocked, open);
        Show(this->*city.locked, !open);
    }
}

void MainMenu::CityLocked() { Show(LockedPanel, true); }

// "Save" is still "Yes", so the level controller resumes at the stored save point.
void MainMenu::PlaySavedLevel() { Show(loadingImage, true); }

void MainMenu::ResumePlay() { PlaySavedLevel(); }

void MainMenu::SkipSavedLevel() {
    KeyValueStore& store = LevelStore(engine());
    // OnSceneStart compares this flag with kYes, so writing kNo withdraws the resume offer from
    // the next menu start.
    store.WriteString(keys::kSave, keys::kNo);
    store.WriteString(keys::kSecondCity, keys::kNo);
}

}  // namespace bus
