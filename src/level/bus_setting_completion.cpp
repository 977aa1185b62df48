// BusSetting: the results of a completed level, restart, home, the next-city panels, and pause and
// resume, which double as the garage.
//
// The results count up one line every 0.5 s of game time and end by stopping time, so nothing of
// the level moves behind them; every way out loads a scene or (Next) puts time back to 1.
// Scoring is integer arithmetic, truncating toward zero; products go through 64 bits, so odd
// scene figures clamp instead of overflowing. Indexes from the store go through StoredIndex.
#include <climits>
#include <string>
#include <vector>

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "level/path_vizualizer.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/sky/sky_system.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

constexpr double kResultsLine = 0.5;  // game seconds between two lines of the results

// The next-city panel of each city name a level's parking can unlock.
struct NextCityPanel {
    const char* city;
    GameObject* BusSetting::*panel;
};
constexpr NextCityPanel kNextCityPanels[] = {
    {"SanFrancisco", &BusSetting::sanFrancisco}, {"LosAngeles", &BusSetting::losAngeles},
    {"Phoenix", &BusSetting::phoenix},           {"SanAntonio", &BusSetting::sanAntonio},
    {"NewOrleans", &BusSetting::newOrleans},     {"Miami", &BusSetting::miami},
    {"LasVegas", &BusSetting::lasVegas},         {"Denver", &BusSetting::denver},
    {"Kansas", &BusSetting::kansas},             {"Chicago", &BusSetting::chicago},
    {"NewYork", &BusSetting::newYork}};

void ShowNumber(Text* t, long long value) {
    if (!t) return;
    t->text = std::to_string(value);
    t->gameObject().SetActive(true);
}

int Clamped(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

GameObject* At(const std::vector<GameObject*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}

}  // namespace

void BusSetting::LevelComplete() {
    Show(controls, false);
    Show(levelCompletePanel, true);
    StartSequence(&BusSetting::LevelCompleteCount);
}

Sequence BusSetting::LevelCompleteCount() {
    if (distanceLevelText) distanceLevelText->text = std::to_string(totalLevelDistance);
    co_await Seconds(kResultsLine);

    ticketPrice = totalLevelDistance / 10;
    totalScore = Clamped(static_cast<long long>(pessengerCount) * ticketPrice);
    ShowNumber(passengersText, pessengerCount);
    ShowNumber(totalScoreText, totalScore);
    co_await Seconds(kResultsLine);

    // Happiness stops at 0 (rules/bus_setting_happiness.cpp), so the fine is at most the total.
    fineScore = Clamped(totalScore - static_cast<long long>(totalScore) * happyLevel / 100);
    ShowNumber(fineText, fineScore);
    co_await Seconds(kResultsLine);

    if (happyLevelImage) {
        happyLevelImage->SetFillAmount(static_cast<float>(happyLevel) / 100.0f);
        happyLevelImage->gameObject().SetActive(true);
    }
    co_await Seconds(kResultsLine);

    // Read now, after the completion's engine wear.
    if (busConditionImage) {
        busConditionImage->sprite = Store().ReadInt(keys::kEnginePower) >= 65 ? fullPower : lowPower;
        busConditionImage->gameObject().SetActive(true);
    }
    co_await Seconds(kResultsLine);

    earnScore = Clamped(static_cast<long long>(totalScore) - fineScore);
    ShowNumber(youEarnText, earnScore);
    KeyValueStore& store = Store();
    store.WriteInt(keys::kMoney, Clamped(static_cast<long long>(store.ReadInt(keys::kMoney)) + earnScore));
    UpdateText();  // the money texts show what was just paid in
    co_await Seconds(kResultsLine);

    Show(buttonsComplete, true);
    engine().time().timeScale = 0;
}

void BusSetting::Restart() {
    const std::string active = engine().scenes().activeName();
    engine().scenes().LoadScene(active);
    engine().time().timeScale = 1;
}

void BusSetting::Home() {
    engine().scenes().LoadScene(kMainMenuScene);
    engine().time().timeScale = 1;
}

void BusSetting::Next() {
    ActiveNextLevelPanel();
    engine().time().timeScale = 1;
}

void BusSetting::ActiveNextLevelPanel() {
    for (const NextCityPanel& p : kNextCityPanels) {
        if (levelActiveName == p.city) {
            Show(this->*p.panel, true);
            return;
        }
    }
    // The empty name (the last level, or no completion yet) has no panel, as intended.
    if (!levelActiveName.empty()) engine().log().Write("ActiveNextLevelPanel: no panel for " + levelActiveName);
}

void BusSetting::SelectLevel(int i) {
    // Only a level the scene has goes into the save: a bad binding must not send the next start
    // to another city.
    if (i < 0 || i >= static_cast<int>(startPosition.size())) {
        engine().log().Write("SelectLevel: no level " + std::to_string(i));
        return;
    }
    Store().WriteInt(keys::kLevel, i);
    engine().scenes().LoadScene(kGamePlayScene);
}

void BusSetting::Pause() {
    CiuseOff();  // else resume would take the cruise cap for the bus's own top speed
    Show(pausePanel, true);
    Show(controls, false);
    Show(driveCameraObject, false);
    Show(busSelectionCamera, true);

    oldBus = StoredBusIndex();
    Show(At(BusesSelection, Store().ReadInt(keys::kSelectedBus)), true);

    // Resume puts the bus, or the one chosen in the garage, back where this one stands.
    if (GameObject* start = At(startPosition, StoredLevelIndex()); start && Bus) {
        start->SetPosition(Bus->position());
        start->SetRotation(Bus->rotation());
    }

    engine().time().timeScale = 0;
    BusLocker();
    UpdateSelectionText();
    Show(Maps, false);
}

void BusSetting::Resume() {
    Show(Maps, true);
    BusActive();
    UpdateSelectionText();  // the selected bus's record and controls, not the last one browsed
    AdoptModelTopSpeed();

    Show(pausePanel, false);
    Show(controls, true);
    Show(driveCameraObject, true);
    Show(busSelectionCamera, false);
    for (GameObject* display : BusesSelection) Show(display, false);

    engine().time().timeScale = 1;

    if (GameObject* driven = At(Buses, StoredBusIndex())) {
        if (PathVizualizer* line = engine().FindFirstActive<PathVizualizer>()) line->Player = driven;
        if (SkySystem* sky = engine().FindFirstActive<SkySystem>()) sky->player = driven;
    }
}

}  // namespace bus
