// One car of the city's traffic as the renderer and tests see it: its kind, paint and size, and
// the lights it shows. The traffic system drives it; nothing else writes these.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace bus {

enum class CarKind { Sedan, Hatchback, Taxi, Van, Pickup };

class TrafficCar : public Component {
public:
    CarKind kind = CarKind::Sedan;
    Color paint;
    float width = 1.8f;   // m
    float length = 4.4f;  // m
    bool headlights = false;
    bool braking = false;
    int indicator = 0;    // -1 left, 0 off, 1 right
    float speed = 0;      // m/s along its lane
    int lane = -1;        // lane it drives on now

    static void Describe(ClassBuilder<TrafficCar>& b) {
        b.Field("headlights", &TrafficCar::headlights).Field("braking", &TrafficCar::braking)
            .Field("indicator", &TrafficCar::indicator).Field("speed", &TrafficCar::speed);
    }
};

}  // namespace bus
