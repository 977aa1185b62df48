// Turns SDL's keyboard, mouse, touch and game controller events into the driver's controls and
// canvas pointer events.
#pragma once
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <array>
#include <optional>
#include <vector>

#include "sdl/canvas_mapping.h"
#include "sdl/input/axis_calibration.h"
#include "sdl/input/canvas_click.h"
#include "sdl/input/driver_input.h"
#include "sdl/input/key_bindings.h"
#include "sdl/input/tilt_steering.h"

namespace bus::sdl {

// Keys are on or off, so the held amounts they give move at a rate towards their goal (Update);
// a controller's sticks and triggers are used as they are, past a small dead zone, and win over
// the keys while they are off centre. The vehicle input settings' scheme picks the rest: a
// steering wheel (a joystick without a controller mapping, or a controller that says it is a
// wheel) drives only in the steering-wheel scheme, with its axes calibrated from their rest; in
// the tilt scheme a controller's motion sensors steer, or its left stick where it has none.
// Keyboard and game controller work in every scheme. Mouse positions are taken as canvas points (the window's
// renderer maps them to its logical size); touches are mapped from the window share they report.
// Mouse events SDL makes up from touches are ignored, so one tap is one click.
class InputMapper {
public:
    InputMapper() = default;
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // One event; returns whether it meant anything to the game. Pointer events go to `clicks`.
    bool HandleEvent(const SDL_Event& event, DriverInput& input, std::vector<CanvasClick>& clicks,
                     const CanvasMapping& mapping);
    // After a frame's events: the key-driven amounts move on by dt seconds.
    void Update(DriverInput& input, float dt);

    // Controllers already plugged in at start (SDL reports them as added events too, once its
    // controller subsystem is up; opening twice is harmless).
    void CloseControllers();
    int controllerCount() const { return static_cast<int>(pads_.size()); }

    Point2 pointer() const { return pointer_; }
    bool pointerOnCanvas() const { return pointerOn_; }

    // The settings panel's steering sensitivity (0..1; 0.1 is the bus's own) scales how fast a
    // steering key turns the wheel and lets it return.
    void SetSensitivity(float sensitivity);

    // Accessibility: a tap latches a pedal key down until the next tap (a tap on the other pedal
    // also lets a latched throttle go), and with steerReturn off the keyboard wheel stays where
    // the keys left it instead of coming back to the centre.
    bool throttleToggle = false;
    bool brakeToggle = false;
    bool steerReturns = true;

    // The next key or button pressed is taken for a remap instead of driving; Escape cancels.
    struct Captured {
        bool key = false;  // else a gamepad button
        bool cancelled = false;
        SDL_Keycode keycode = SDLK_UNKNOWN;
        SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    };
    void StartCapture() { capturing_ = true; captured_.reset(); }
    void StopCapture() { capturing_ = false; }
    bool capturing() const { return capturing_; }
    std::optional<Captured> TakeCaptured() { auto c = captured_; captured_.reset(); return c; }

    float steerRate = 2.2f;     // 1/s towards full lock while a steering key is held
    float steerReturn = 3.5f;   // 1/s back to the centre once it is let go
    float pedalRate = 2.5f;     // 1/s a pedal key presses in
    float pedalRelease = 5.0f;  // 1/s it comes back up
    float deadZone = 0.12f;     // share of a stick's travel ignored around its centre
    float wheelDeadZone = 0.03f;  // a wheel's and its pedals' share, from their calibrated rest

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;  // a device with no controller mapping (many wheels)
        SDL_JoystickID id = -1;
        ControllerType type = ControllerType::GamepadStandard;
        std::array<AxisCalibration, 3> axes{};  // wheel, then one or two pedals
        bool wheel() const { return joystick || type == ControllerType::SteeringWheel; }
    };
    Pad* Find(SDL_JoystickID id);
    void WheelAxis(Pad& pad, int axis, float raw);
    void Action(Action action, bool down, bool repeat, DriverInput& input);
    void AddDevice(int deviceIndex, bool asController, DriverInput& input);
    void RemoveDevice(SDL_JoystickID id, DriverInput& input);
    float Axis(Sint16 raw) const;

    std::vector<Pad> pads_;
    bool Capture(const SDL_Event& e);
    void Pedal(bool& held, bool& latched, bool toggle, bool down, bool repeat);

    bool capturing_ = false;
    std::optional<Captured> captured_;
    bool throttleLatched_ = false, brakeLatched_ = false;
    bool keyThrottle_ = false, keyBrake_ = false, keyLeft_ = false, keyRight_ = false;
    bool keyHandbrake_ = false, padHandbrake_ = false;
    float keySteer_ = 0, keyThrottleAmount_ = 0, keyBrakeAmount_ = 0;
    float padSteer_ = 0, padThrottle_ = 0, padBrake_ = 0;
    float wheelSteer_ = 0, wheelThrottle_ = 0, wheelBrake_ = 0;
    TiltSteering tilt_;
    Point2 pointer_{};
    bool pointerOn_ = false;
    bool mouseDown_ = false;
};

}  // namespace bus::sdl
