/*
 * Passes the first bus contact after a scene start to the level manager, using a latch that each
 * scene start clears.
 */
#include "level/active_next_city.h"

#include "level/level_manager.h"
#include "level/route_trigger.h"
#include "platform/core/engine.h"

namespace bus {

void ActiveNextCity::Describe(ClassBuilder<ActiveNextCity>& b) { b.Field("active", &ActiveNextCity::active); }

void ActiveNextCity::OnSceneStart() { active = false; }

void ActiveNextCity::OnTriggerEnter(Collider& other) {
    if (active || !route::IsBus(other)) return;
    // Set before the lookup, so a level without a manager is logged once, not at every later
    // contact.
    active = true;
    GameObject* level = engine().FindWithTag(route::kLevelTag);
    LevelManager* manager = level ? level->GetComponent<LevelManager>() : nullptr;
    if (!manager) {
        engine().log().Write(gameObject().name + ": no active level manager for the second city");
        return;
    }
    manager->ActiveNextCity();
}

}  // namespace bus
