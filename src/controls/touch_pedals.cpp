/*
 * Turns held on-screen buttons into throttle, brake and steering amounts that ramp over time.
 * Press and release only set flags; each frame then moves the amounts towards the goals those
 * flags give. The listener for controller changes lives from enabling to disabling.
 */
#include "controls/touch_pedals.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/ui/button.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"

namespace bus {

namespace {
// Stops at the goal rather than passing it: 0.9 towards 1 with a step of 0.25 gives 1.
float Towards(float value, float goal, float step) {
    return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
}
}  // namespace

void TouchPedals::OnEnabled() {
    notice_ = VehicleSceneManager::Instance().controllerChanged.Add([this] { ShowForScheme(); });
}

void TouchPedals::OnDisabled() {
    // Zero means no listener is held, so disabling twice removes it once.
    if (notice_) VehicleSceneManager::Instance().controllerChanged.Remove(notice_);
    notice_ = 0;
}

void TouchPedals::OnSceneStart() { ShowForScheme(); }

void TouchPedals::ShowForScheme() {
    const bool shown = VehicleInputSettings::Instance().inputScheme == InputScheme::TouchButtons;
    Show(pedals, shown);
    if (!shown) gas_ = stop_ = left_ = right_ = false;  // hidden buttons never see their release
}

void TouchPedals::Describe(ClassBuilder<TouchPedals>& b) {
    b.Field("pedals", &TouchPedals::pedals)
        .Field("throttleButton", &TouchPedals::throttleButton)
        .Field("brakeButton", &TouchPedals::brakeButton)
        .Field("leftButton", &TouchPedals::leftButton)
        .Field("rightButton", &TouchPedals::rightButton)
        .Op("ThrottleDown", &TouchPedals::ThrottleDown)
        .Op("ThrottleUp", &TouchPedals::ThrottleUp)
        .Op("BrakeDown", &TouchPedals::BrakeDown)
        .Op("BrakeUp", &TouchPedals::BrakeUp)
        .Op("LeftDown", &TouchPedals::LeftDown)
        .Op("LeftUp", &TouchPedals::LeftUp)
        .Op("RightDown", &TouchPedals::RightDown)
        .Op("RightUp", &TouchPedals::RightUp);
}

void TouchPedals::OnFrame() {
    // The cap keeps one long frame from finishing a press: at the default pedalRate it adds at
    // most 0.625.
    const float dt = std::clamp(static_cast<float>(engine().time().unscaledDeltaTime), 0.0f, 0.25f);
    throttle_ = Towards(throttle_, gas_ ? 1.0f : 0.0f, (gas_ ? pedalRate : pedalRelease) * dt);
    brake_ = Towards(brake_, stop_ ? 1.0f : 0.0f, (stop_ ? pedalRate : pedalRelease) * dt);
    const float goal = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    // Both arrows held give a goal of 0, which counts as returning. So does steering across the
    // centre: at 0.5 with left held the product is -0.5, so steerReturn applies.
    const bool returning = goal == 0 || goal * steer_ < 0;
    steer_ = Towards(steer_, goal, (returning ? steerReturn : steerRate) * dt);
}

}  // namespace bus
