/*
 * Small per-call decisions for the driver: ComfortBrake limits a pedal value, and the two switch
 * functions compare the bus's state with what is wanted and press at most one button that is on
 * show, returning text for the report.
 */
#include "app/autopilot/comfort_driving.h"

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "platform/ui/image.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

namespace {
constexpr float kHardBrakeKmh = 60;   // the vehicle reports hard brakes only above this
constexpr float kGentleBrake = 0.9f;  // and only above 0.96 of the pedal

bool Press(GameObject* button) {
    if (!button || !button->activeInHierarchy()) return false;
    Button* b = button->GetComponent<Button>();
    return b && b->Click();
}
}  // namespace

// The cap starts 5 km/h early, leaving a margin: at 56 km/h a wanted 1.0 becomes 0.9, while at 50
// it stays 1.0.
float ComfortBrake(const VehicleController& vehicle, float wanted) {
    if (vehicle.speedKmh > kHardBrakeKmh - 5 && wanted > kGentleBrake) return kGentleBrake;
    return wanted;
}

const char* ComfortSwitches(BusSetting& bs) {
    // Between 20.0 and 20.5 neither unit is asked for, so the two don't take turns around one
    // temperature.
    if (bs.interTemprature > 20.5f && !bs.isAcActive && Press(bs.acButton)) return "A/C";
    if (bs.interTemprature < 20.0f && !bs.isHeaterActive && Press(bs.heaterButton)) return "heater";
    return nullptr;
}

const char* WeatherSwitches(BusSetting& bs) {
    const bool rain = BusSettingHelper::isRain;
    GameObject* wiper = bs.wiperImage ? &bs.wiperImage->gameObject() : nullptr;
    if (rain && bs.wiperspeed == 0 && Press(wiper)) return "wiper on";
    // One press may not reach off, so nullptr is returned until the speed is 0 and later calls
    // press again.
    if (!rain && bs.wiperspeed > 0 && Press(wiper)) return bs.wiperspeed == 0 ? "wiper off" : nullptr;
    // The switch steps off -> low -> high -> off.
    GameObject* lights = bs.lowBheem ? bs.lowBheem->gameObject().parent() : nullptr;
    if (BusSetting::lights && bs.a == 1 && Press(lights)) return "headlights on";
    if (!BusSetting::lights && bs.a != 1 && Press(lights)) return bs.a == 1 ? "headlights off" : nullptr;
    return nullptr;
}

std::string HappinessNote() { return ", happiness " + std::to_string(BusSetting::happyLevel); }

}  // namespace bus
