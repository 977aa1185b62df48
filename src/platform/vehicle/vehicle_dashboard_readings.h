// What a dashboard shows of the active player vehicle: speed, direction, neutral, gear change,
// park and indicators. Read live from the scene manager's vehicle; all zero without one.
#pragma once
#include "platform/core/component.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

class VehicleDashboardReadings : public Component {
public:
    VehicleController* vehicle() const;  // the active player vehicle, or null
    float speed() const;                 // km/h
    int direction() const;               // the gear's: 1 a forward gear, -1 reverse; 0 no vehicle
    bool neutral() const;
    bool changingGear() const;
    bool park() const;                   // the handbrake is applied
    Indicator indicator() const;
};

}  // namespace bus
