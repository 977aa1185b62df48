#include "level/path_helper.h"

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "level/path_vizualizer.h"
#include "level/route_trigger.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

void PathHelper::Describe(ClassBuilder<PathHelper>& b) {
    b.Field("isSaveGame", &PathHelper::isSaveGame).Op("SaveGame", &PathHelper::SaveGame);
}

void PathHelper::OnTriggerEnter(Collider& other) {
    if (!route::IsBus(other)) return;
    if (PathVizualizer* line = engine().FindFirstActive<PathVizualizer>()) {
        engine().log().Write(line->gameObject().name);
        line->RemoveFromList(&gameObject());
    } else {
        // Without a line the point is still passed and still saves.
        engine().log().Write(gameObject().name + ": no active route line");
    }
    gameObject().SetActive(false);
    if (isSaveGame && PickUpServed()) SaveGame(&route::EnteringBody(other));
}

bool PathHelper::PickUpServed() const {
    // A resume pose stored before anyone boarded would pay, on resume, for passengers who never
    // got on: a resumed level must always have real passengers.
    if (LevelStore(engine()).ReadStringRef(keys::kSave) == keys::kYes) return true;
    const BusSetting* controller = engine().FindFirstActive<BusSetting>();
    return controller && controller->isSit;
}

void PathHelper::SaveGame(GameObject* other) {
    if (!other) {
        engine().log().Write(gameObject().name + ": SaveGame without an object; nothing saved");
        return;
    }
    KeyValueStore& store = LevelStore(engine());
    const Vec3 at = other->position();
    store.WriteString(keys::kSave, keys::kYes);
    store.WriteFloat(keys::kX, at.x);
    store.WriteFloat(keys::kY, at.y);
    store.WriteFloat(keys::kZ, at.z);
    store.WriteFloat(keys::kYR, other->heading());
}

}  // namespace bus
