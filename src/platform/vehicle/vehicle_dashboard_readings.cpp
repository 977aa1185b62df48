/*
 * Each reading looks the active vehicle up again and keeps nothing, so a change of bus shows at
 * the next call.
 */
#include "platform/vehicle/vehicle_dashboard_readings.h"

#include "platform/vehicle/vehicle_scene_manager.h"

namespace bus {

VehicleController* VehicleDashboardReadings::vehicle() const {
    return VehicleSceneManager::Instance().activePlayerVehicle();
}

// Speed over the ground without a sign: backing up at 10 km/h still reads 10.
float VehicleDashboardReadings::speed() const {
    VehicleController* v = vehicle();
    return v ? v->speedKmh : 0.0f;
}

// Gear 0 counts as forward, so it gives 1, and neutral does not change the result.
int VehicleDashboardReadings::direction() const {
    VehicleController* v = vehicle();
    // What the gear lever says, so a bus standing in reverse reads R, not whatever it rolls.
    if (!v) return 0;
    return v->gear < 0 ? -1 : 1;
}

bool VehicleDashboardReadings::neutral() const {
    VehicleController* v = vehicle();
    return v && v->neutral;
}

bool VehicleDashboardReadings::changingGear() const {
    VehicleController* v = vehicle();
    return v && v->gearChanging;
}

bool VehicleDashboardReadings::park() const {
    VehicleController* v = vehicle();
    return v && v->handbrakeInput > 0;
}

Indicator VehicleDashboardReadings::indicator() const {
    VehicleController* v = vehicle();
    return v ? v->indicator : Indicator::Off;
}

}  // namespace bus
