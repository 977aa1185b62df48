// The player's vehicle settings, shared by every bus: gearbox, input scheme, speed unit,
// controller type and the automatic reset.
#pragma once

namespace bus {

enum class InputScheme { TouchButtons, SteeringWheel, GyroTilt, Joystick };
enum class SpeedUnit { Kmh, Mph };
enum class ControllerType { Keyboard, GamepadStandard, GamepadClassic, SteeringWheel, Mobile, Custom };

struct VehicleInputSettings {
    bool automaticGear = true;   // the gearbox shifts forward gears by itself
    InputScheme inputScheme = InputScheme::TouchButtons;
    SpeedUnit speedUnit = SpeedUnit::Kmh;
    ControllerType controllerType = ControllerType::Keyboard;
    bool autoReset = true;       // the overturn watch runs

    // The one set the whole game shares; Reset puts the defaults back (tests).
    static VehicleInputSettings& Instance();
    static void Reset();
};

}  // namespace bus
