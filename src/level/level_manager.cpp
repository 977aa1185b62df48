// LevelManager: its fields by name, and its operations. The route feature builds them here; until
// then each only logs that it was requested.
#include "level/level_manager.h"

#include "level/requested.h"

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

void LevelManager::ActivePickupPoint() { LogRequested(*this, "ActivePickupPoint"); }
void LevelManager::ActiveDropPoint() { LogRequested(*this, "ActiveDropPoint"); }
void LevelManager::ActiveFinalPoint() { LogRequested(*this, "ActiveFinalPoint"); }
void LevelManager::ActiveNextCity() { LogRequested(*this, "ActiveNextCity"); }
void LevelManager::ActiveNextCityWithoutLoading() { LogRequested(*this, "ActiveNextCityWithoutLoading"); }
void LevelManager::ActiveOilChange() { LogRequested(*this, "ActiveOilChange"); }
void LevelManager::ActiveTireChange() { LogRequested(*this, "ActiveTireChange"); }
void LevelManager::AtiveWashPoint() { LogRequested(*this, "AtiveWashPoint"); }

Sequence LevelManager::WaitMain() {
    LogRequested(*this, "WaitMain");
    co_return;
}

}  // namespace bus
