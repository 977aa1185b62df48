// LevelManager: the level's city parts, its stop groups in route order, and a resumed level.
//
// The second city is made at most once per level. Taken literally, every ActiveNextCity() would
// make it again; but a level resumed from a save point before the second-city trigger (San
// Francisco's last one is about 50 m short of it) crosses the trigger again, which would stack a
// second copy of the city on the first behind a needless loading overlay. So once nextCityobj
// exists, both ways in only log. A level whose second-city template is missing keeps its home city
// (hiding it would leave no scenery at all) and logs the fault.
#include "level/level_manager.h"

#include <string>

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

#define FIELD(name) .Field(#name, &LevelManager::name)
#define OP(name) .Op(#name, &LevelManager::name)

void LevelManager::Describe(ClassBuilder<LevelManager>& b) {
    b FIELD(levelPickupPoints) FIELD(levelDropPoints) FIELD(levelFinalPoints) FIELD(washActive)
        FIELD(OilChange) FIELD(tireChange) FIELD(totalDistance) FIELD(homeCityobj) FIELD(nextCityobj);
    b OP(ActivePickupPoint) OP(ActiveDropPoint) OP(ActiveFinalPoint) OP(ActiveNextCity)
        OP(ActiveNextCityWithoutLoading) OP(ActiveOilChange) OP(ActiveTireChange) OP(AtiveWashPoint)
        .Seq("WaitMain", &LevelManager::WaitMain);
}

#undef FIELD
#undef OP

void LevelManager::OnCreated() {
    homeCityobj = CreateFromTemplate(*this, homeCity, "homeCity");
    BusSetting::totalLevelDistance = totalDistance;
}

void LevelManager::OnSceneStart() {
    const KeyValueStore& store = LevelStore(engine());
    if (store.ReadStringRef(keys::kSave) != keys::kYes) return;  // a fresh level waits for its first task
    StartSequence(&LevelManager::WaitMain);
    if (store.ReadStringRef(keys::kSecondCity) == keys::kYes) ActiveNextCityWithoutLoading();
}

Sequence LevelManager::WaitMain() {
    co_await Seconds(0.01);
    ActiveDropPoint();
}

void LevelManager::Show(GameObject* target, const char* field) {
    if (target) {
        target->SetActive(true);
        return;
    }
    engine().log().Write(gameObject().name + ": no " + field + " to show");
}

BusSetting* LevelManager::Controller(const char* wanting) const {
    BusSetting* controller = engine().FindFirstActive<BusSetting>();
    if (!controller) engine().log().Write(gameObject().name + ": no level controller for " + wanting);
    return controller;
}

void LevelManager::ActivePickupPoint() { Show(levelPickupPoints, "levelPickupPoints"); }

void LevelManager::ActiveDropPoint() {
    Show(levelDropPoints, "levelDropPoints");
    if (BusSetting* controller = Controller("StartLevelSequences")) controller->StartLevelSequences();
}

void LevelManager::ActiveFinalPoint() { Show(levelFinalPoints, "levelFinalPoints"); }
void LevelManager::ActiveOilChange() { Show(OilChange, "OilChange"); }
void LevelManager::ActiveTireChange() { Show(tireChange, "tireChange"); }
void LevelManager::AtiveWashPoint() { Show(washActive, "washActive"); }

void LevelManager::ActiveNextCity() {
    if (nextCityobj) {
        engine().log().Write(gameObject().name + ": the second city is already up");
        return;
    }
    if (BusSetting* controller = Controller("LoadingEnv")) controller->LoadingEnv();
    SwapInNextCity();
}

void LevelManager::ActiveNextCityWithoutLoading() {
    if (nextCityobj) {
        engine().log().Write(gameObject().name + ": the second city is already up");
        return;
    }
    SwapInNextCity();
}

void LevelManager::SwapInNextCity() {
    nextCityobj = CreateFromTemplate(*this, nextCity, "nextCity");
    if (!nextCityobj) return;  // a level without a second city keeps its home city, and says so
    if (homeCityobj) homeCityobj->SetActive(false);
    LevelStore(engine()).WriteString(keys::kSecondCity, keys::kYes);
}

}  // namespace bus
