#include "app/autopilot/cab_controls.h"

#include <vector>

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {
bool Click(GameObject* object) {
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && button->Click();
}

// The handbrake button is found by what it runs: the level controller has no field for it.
GameObject* HandbrakeButton(BusSetting& bs) {
    static std::vector<ButtonBinding*> bindings;  // reused: the driver runs every frame
    bindings.clear();
    bs.engine().FindAll(bindings);
    for (ButtonBinding* b : bindings)
        if (b->target == &bs && b->operation == "HandBrake") return &b->gameObject();
    return nullptr;
}
}  // namespace

const char* MindTheCab(BusSetting& bs) {
    if (bs.controllerV3 && !bs.controllerV3->engineRunning && Click(bs.engineStartButton) &&
        bs.controllerV3->engineRunning)
        return "engine started";
    if (BusSetting::brake && Click(HandbrakeButton(bs))) return "handbrake released";
    return nullptr;
}

}  // namespace bus
