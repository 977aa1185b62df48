/*
 * Swaps road patches on the first bus contact after a scene start: the overlay is requested first,
 * then the new patch is created and the old one hidden.
 */
#include "level/active_next_patch.h"

#include "level/bus_setting.h"
#include "level/route_trigger.h"
#include "platform/core/engine.h"

namespace bus {

void ActiveNextPatch::Describe(ClassBuilder<ActiveNextPatch>& b) {
    b.Field("homePatch", &ActiveNextPatch::homePatch).Field("active", &ActiveNextPatch::active);
}

void ActiveNextPatch::OnSceneStart() { active = false; }

void ActiveNextPatch::OnTriggerEnter(Collider& other) {
    if (active || !route::IsBus(other)) return;
    active = true;
    // A missing controller costs only the overlay; the swap below still runs.
    if (BusSetting* controller = engine().FindFirstActive<BusSetting>())
        controller->LoadingEnv();
    else
        engine().log().Write(gameObject().name + ": no level controller for LoadingEnv");
    CreateFromTemplate(*this, nextPath, "nextPath");
    if (homePatch) homePatch->SetActive(false);
}

}  // namespace bus
