#include "rules/speed_limit.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace bus {

namespace {
bool IsBus(const Collider& other) { return other.gameObject().tag == "Bus"; }
}  // namespace

void SpeedLimit::Describe(ClassBuilder<SpeedLimit>& b) {
    b.Field("speedLimit", &SpeedLimit::speedLimit)
        .Field("startLimitSpeed", &SpeedLimit::startLimitSpeed)
        .Field("endLimitSpeed", &SpeedLimit::endLimitSpeed);
}

void SpeedLimit::OnTriggerEnter(Collider& other) {
    if (!IsBus(other)) return;
    BusSetting* setting = engine().FindFirstActive<BusSetting>();
    if (startLimitSpeed && check_) {
        BusSetting::speedLimit = speedLimit;
        check_ = false;
        // The player is told the limit a camera will hold them to (the sign would otherwise set
        // it without a word).
        if (setting) setting->StartSpeedLimit();
    }
    if (endLimitSpeed && check_) {
        BusSetting::speedLimit = static_cast<int>(BusSetting::busMaxSpeedOrignal);
        check_ = false;
        if (setting) setting->EndSpeedLimit();
    }
}

void SpeedCamera::OnTriggerEnter(Collider& other) {
    if (!IsBus(other)) return;
    if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) setting->CheckOverSpeed();
}

}  // namespace bus
