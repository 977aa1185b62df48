// Where what the driver does passes through one place, so a replay can record it and play it
// back: the vehicle's input step (pedals, wheel, handbrake) and a button's click, press and
// release. Plain function pointers: a step with nobody listening costs a null test.
#pragma once
#include <cstdint>

namespace bus {

class Button;
class VehicleController;

enum class ButtonAct : std::uint8_t { Click = 0, Down = 1, Up = 2 };

struct InputTap {
    // Called before a reacting button runs its handlers, only for what the driver did itself
    // (not for a button a handler or the game clicks on its own).
    static inline void (*button)(Button&, ButtonAct) = nullptr;
    // Called at the start of each physics step of a vehicle, before its inputs are read.
    static inline void (*vehicleStep)(VehicleController&) = nullptr;
    static inline int driverActing = 0;  // > 0 while the player or the built-in driver acts
    static inline int handlerDepth = 0;  // > 0 while a button's handlers run

    static void Acted(Button& b, ButtonAct act) {
        if (button && driverActing > 0 && handlerDepth == 0) button(b, act);
    }
};

// Marks the driver's own actions for the time it lives.
struct DriverActs {
    DriverActs() { ++InputTap::driverActing; }
    ~DriverActs() { --InputTap::driverActing; }
    DriverActs(const DriverActs&) = delete;
    DriverActs& operator=(const DriverActs&) = delete;
};

}  // namespace bus
