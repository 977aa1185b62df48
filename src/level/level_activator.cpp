/*
 * Turns the stored level number into one activated level object as the scene is created.
 */
#include "level/level_activator.h"

#include <string>

#include "level/level_store.h"
#include "platform/core/engine.h"
#include "state/stored_keys.h"

namespace bus {

void LevelActivator::Describe(ClassBuilder<LevelActivator>& b) { b.Field("Levels", &LevelActivator::Levels); }

void LevelActivator::OnCreated() {
    const int index = StoredIndex(engine(), keys::kLevel, Levels.size());
    // StoredIndex also returns 0 for an empty list, so emptiness must be tested before indexing.
    if (Levels.empty() || !Levels[index]) {
        engine().log().Write(gameObject().name + ": no level object for index " + std::to_string(index));
        return;
    }
    Levels[index]->SetActive(true);
}

}  // namespace bus
