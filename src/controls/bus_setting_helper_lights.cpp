// BusSettingHelper: headlight beams and the rain on the windscreen.
//
// While it rains and the wiper is off, drops build up by 0.1 opacity a second (covered in
// 10 s); the wiper, or the rain ending, clears 0.2 a second. One drop loop runs per bus however
// often the rain is reported, so the screen never fills faster than the rain falls.
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "platform/anim/light.h"
#include "platform/core/show.h"
#include "platform/ui/overlay.h"

namespace bus {

namespace {
constexpr float kDropStep = 0.1f;
constexpr float kClearStep = 0.2f;

struct Beam {
    float spotAngle;
    float range;
    float intensity;
};
constexpr Beam kLowBeam{100, 60, 1.5f};
constexpr Beam kHighBeam{75, 100, 2};

void Apply(Light* light, const Beam& beam) {
    if (!light) return;
    light->spotAngle = beam.spotAngle;
    light->range = beam.range;
    light->intensity = beam.intensity;
}
}  // namespace

void BusSettingHelper::LightOnOff(int ind) {
    switch (ind) {
        case 1:
            Show(lights, false);
            LowBeamIconDeactive();
            HighBeamIconDeactive();
            break;
        case 2:
            Show(lights, true);
            Apply(leftLight, kLowBeam);
            LowBeamIconActive();
            HighBeamIconDeactive();
            break;
        case 3:
            // Shown here too: after the automatic day lighting hid the group, the switch can
            // stand at low beam with nothing lit, and the next press must still light the road.
            Show(lights, true);
            Apply(leftLight, kHighBeam);
            LowBeamIconDeactive();
            HighBeamIconActive();
            break;
        default:
            break;
    }
}

void BusSettingHelper::DropActive() {
    if (!IsSequenceRunning(&BusSettingHelper::waitForDropActive)) StartSequence(&BusSettingHelper::waitForDropActive);
}

void BusSettingHelper::StopDropSequence() { StartSequence(&BusSettingHelper::WiperActive); }

void BusSettingHelper::DeActiveDrop() { StartSequence(&BusSettingHelper::WiperActive); }

Sequence BusSettingHelper::waitForDropActive() {
    for (;;) {
        co_await Seconds(1);
        if (dropActive && dropActive->opacity() < 1 && !BusSetting::isWiper && isRain)
            dropActive->SetOpacity(dropActive->opacity() + kDropStep);
    }
}

Sequence BusSettingHelper::WiperActive() {
    for (;;) {
        co_await Seconds(1);
        if (!dropActive || dropActive->opacity() <= 0) co_return;
        dropActive->SetOpacity(dropActive->opacity() - kClearStep);
    }
}

}  // namespace bus
