// The game's rules that run inside the vehicle layer: set once by the game, called by every
// VehicleController at fixed points of its step. An empty rule does nothing.
#pragma once
#include <functional>

#include "platform/core/component.h"

namespace bus {

class VehicleController;

struct VehicleRules {
    // Input step, while the player drives (control enabled, no external controller), in this
    // order: the handbrake rule may write handbrakeInput, the cruise rule may write
    // throttleInput and topSpeed; then the hard-brake test runs.
    std::function<void(VehicleController&)> handbrake;
    std::function<void(VehicleController&)> cruise;
    // A hard brake began: brake input above 0.96, moving forward faster than 60 km/h, and no
    // hard brake in the last 2 s of game time.
    std::function<void(VehicleController&)> hardBrake;
    // The brake input is 0 or less (and no hard brake began this step).
    std::function<void(VehicleController&)> brakeReleased;
    // A collision with at least one contact and a relative speed of at least minCollisionForce.
    std::function<void(VehicleController&, const Collision&)> crash;
    // Fuel step: the tank is empty (every physics step while it stays empty, fuel enabled).
    std::function<void(VehicleController&)> emptyTank;
    // Overturn watch: the bus has lain overturned long enough (every counted frame past 3 s).
    std::function<void(VehicleController&)> overturned;
};

}  // namespace bus
