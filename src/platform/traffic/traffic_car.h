// One car of the city's traffic as the renderer and tests see it: its kind, paint and size, the
// lights it shows, and how often the bus has hit it. The traffic system drives it.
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
    int busHits = 0;      // collisions with the bus so far

    void OnCollisionEnter(const Collision& hit) override;

    static void Describe(ClassBuilder<TrafficCar>& b) {
        b.Field("headlights", &TrafficCar::headlights).Field("braking", &TrafficCar::braking)
            .Field("indicator", &TrafficCar::indicator).Field("speed", &TrafficCar::speed);
    }
};

}  // namespace bus
