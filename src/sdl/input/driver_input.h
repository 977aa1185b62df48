// What the player asks of the bus and the game in one frame: held controls as amounts, presses
// as one-shot flags (true only in the frame the key or button went down).
#pragma once
#include "platform/vehicle/vehicle_input_settings.h"

namespace bus::sdl {

struct DriverInput {
    // Held, smoothed for keys so a tap does not slam the pedal or the wheel.
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1 (left) .. 1 (right)
    bool handbrake = false;  // held
    bool horn = false;       // held

    // One-shot actions.
    bool handbrakeToggle = false;
    bool door = false;
    bool hornDown = false;
    bool hornUp = false;
    bool lowBeam = false;
    bool highBeam = false;
    bool wiper = false;
    bool leftIndicator = false;
    bool rightIndicator = false;
    bool hazard = false;
    bool cameraNext = false;
    bool gearDrive = false;
    bool gearReverse = false;
    bool cruise = false;
    bool engineStart = false;
    bool pause = false;
    bool help = false;
    bool fullScreen = false;
    bool quit = false;  // the window was closed

    // A controller came or went: the type now in use, for the vehicle input settings.
    bool controllerChanged = false;
    ControllerType controllerType = ControllerType::Keyboard;

    // Clears the one-shot flags, keeping the held controls.
    void ClearActions() {
        const DriverInput held = *this;
        *this = DriverInput{};
        throttle = held.throttle;
        brake = held.brake;
        steer = held.steer;
        handbrake = held.handbrake;
        horn = held.horn;
        controllerType = held.controllerType;
    }
};

}  // namespace bus::sdl
