/*
 * Turns SDL events into the driver's controls and canvas clicks. HandleEvent runs for each event:
 * it sets one-shot flags in the DriverInput straight away, but for steering and pedals it only
 * stores what each key, pad or wheel last reported. Update then runs once a frame, ramps the key
 * values over time and merges the sources into steer, throttle, brake and handbrake. Devices are
 * opened and closed as SDL announces them, and the stored device values are shared by all open
 * pads, not kept per pad.
 */
#include "sdl/input/input_mapper.h"

#include <SDL2/SDL_joystick.h>
#include <SDL2/SDL_sensor.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <cmath>

namespace bus::sdl {

namespace {
// Stops exactly at the goal, so a large step cannot overshoot and make the value swing around it.
float Towards(float value, float goal, float step) {
    return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
}
}  // namespace

InputMapper::~InputMapper() { CloseControllers(); }

void InputMapper::SetSensitivity(float sensitivity) {
    // 0.1, the bus's own counter-steering, keeps the tuned rates; 0 is slower, 1 much quicker.
    const float scale = 0.6f + 4.0f * std::clamp(std::isfinite(sensitivity) ? sensitivity : 0.1f, 0.0f, 1.0f);
    // Rates are in full deflections per second: at scale 1 a held key takes 1 / 2.2, about 0.45 s,
    // from centre to full lock, and the way back 1 / 3.5, about 0.29 s.
    steerRate = 2.2f * scale;
    steerReturn = 3.5f * scale;
}

// The pointer leads into pads_, so it is good only until a device is added or removed.
InputMapper::Pad* InputMapper::Find(SDL_JoystickID id) {
    for (Pad& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

void InputMapper::WheelAxis(Pad& pad, int axis, float raw) {
    // The index is not checked here; callers pass one that lies within the pad's axes.
    AxisCalibration& cal = pad.axes[static_cast<std::size_t>(axis)];
    // This matters only for an axis without a rest yet. AddDevice sets rests for raw joysticks
    // only, so a wheel opened as a controller takes its first report as its centre.
    cal.Observe(raw);
    if (axis == 0) {
        wheelSteer_ = cal.Centred(raw, wheelDeadZone);
    } else if (axis == 1 && cal.RestsNearMiddle()) {
        // Both pedals on one axis: forward is the throttle, back the brake.
        const float v = cal.Centred(raw, wheelDeadZone);
        // Forward reads negative. With a rest of 0 and a dead zone of 0.1, a raw -0.55 becomes
        // -0.5: throttle 0.5 and brake 0. Both are written each time, so crossing the middle
        // releases the other pedal.
        wheelThrottle_ = std::max(-v, 0.0f);
        wheelBrake_ = std::max(v, 0.0f);
    } else if (axis == 1) {
        wheelThrottle_ = cal.Pedal(raw, wheelDeadZone);
    } else {
        wheelBrake_ = cal.Pedal(raw, wheelDeadZone);
    }
}

void InputMapper::CloseControllers() {
    for (Pad& p : pads_) {
        // A pad holds either a controller or a joystick handle, and each must go back through its
        // own close call.
        if (p.controller) SDL_GameControllerClose(p.controller);
        else if (p.joystick) SDL_JoystickClose(p.joystick);
    }
    pads_.clear();
}

float InputMapper::Axis(Sint16 raw) const {
    const float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    const float a = std::fabs(v);
    if (a < deadZone) return 0;
    // Starts from 0 at the edge of the dead zone instead of jumping: with a dead zone of 0.2, 0.6
    // reads (0.6 - 0.2) / 0.8 = 0.5. Inside it the result is exactly 0, which Update relies on to
    // tell an idle stick from one in use.
    return std::copysign((a - deadZone) / (1 - deadZone), v);
}

void InputMapper::AddDevice(int index, bool asController, DriverInput& input) {
    // The device index is only good for opening and shifts as devices come and go; the instance id
    // stays with the device and is what later events carry.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    for (const Pad& p : pads_)
        if (p.id == id) return;
    Pad pad;
    pad.id = id;
    if (asController) {
        pad.controller = SDL_GameControllerOpen(index);
        // A device that fails to open is dropped without being listed or reported as a controller
        // change.
        if (!pad.controller) return;
        // Tilt steering reads the pad's motion sensors; SDL sends them only once switched on.
        for (SDL_SensorType sensor : {SDL_SENSOR_ACCEL, SDL_SENSOR_GYRO})
            if (SDL_GameControllerHasSensor(pad.controller, sensor))
                SDL_GameControllerSetSensorEnabled(pad.controller, sensor, SDL_TRUE);
    } else {
        pad.joystick = SDL_JoystickOpen(index);
        if (!pad.joystick) return;
        for (int axis = 0; axis < static_cast<int>(pad.axes.size()); ++axis) {
            Sint16 rest = 0;
            // Without an initial state the axis stays uncalibrated and WheelAxis takes its first
            // report as the rest.
            if (SDL_JoystickGetAxisInitialState(pad.joystick, axis, &rest))
                pad.axes[static_cast<std::size_t>(axis)].SetRest(RawAxis(rest));
        }
    }
    const SDL_JoystickType jt = SDL_JoystickGetDeviceType(index);
    if (jt == SDL_JOYSTICK_TYPE_WHEEL) pad.type = ControllerType::SteeringWheel;
    else if (asController) pad.type = ControllerType::GamepadStandard;
    else pad.type = ControllerType::GamepadClassic;
    pads_.push_back(pad);
    input.controllerChanged = true;
    input.controllerType = pad.type;
}

void InputMapper::RemoveDevice(SDL_JoystickID id, DriverInput& input) {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    if (it->controller) SDL_GameControllerClose(it->controller);
    else if (it->joystick) SDL_JoystickClose(it->joystick);
    pads_.erase(it);
    // A device that is gone sends no more axis events, so its last values would keep a pedal down.
    // Since the values are shared, a pad still connected also reads 0 until its next event.
    padSteer_ = padThrottle_ = padBrake_ = 0;
    wheelSteer_ = wheelThrottle_ = wheelBrake_ = 0;
    tilt_.Reset();
    padHandbrake_ = false;
    input.controllerChanged = true;
    // The type falls back to the most recently added of the remaining devices, or to the keyboard
    // when none is left.
    input.controllerType = pads_.empty() ? ControllerType::Keyboard : pads_.back().type;
}

// Without toggle the control follows the key. With toggle each fresh press flips the latch and
// releases change nothing: press and let go keeps the pedal down, the next press lets it up.
// Auto-repeat is ignored, or a held key would flip the latch over and over.
void InputMapper::Pedal(bool& held, bool& latched, bool toggle, bool down, bool repeat) {
    if (!toggle) {
        latched = false;
        held = down;
        return;
    }
    if (down && !repeat) latched = !latched;
    held = latched;
}

// Takes the next fresh key or controller button as the answer to a capture and ends the capture.
// Escape also ends it, but marks the result cancelled. Auto-repeats of a key that was already down
// are not taken.
bool InputMapper::Capture(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
        Captured c;
        c.key = true;
        c.keycode = e.key.keysym.sym;
        c.cancelled = c.keycode == SDLK_ESCAPE;
        captured_ = c;
    } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        Captured c;
        c.button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
        captured_ = c;
    } else {
        // Releases of what was held before the capture still reach the controls, so nothing stays down.
        return false;
    }
    capturing_ = false;
    return true;
}

// The enum keyword is needed because this method's name hides the type. One-shot flags are merged
// with |=, so a release arriving in the same frame does not wipe out the press.
void InputMapper::Action(enum Action action, bool down, bool repeat, DriverInput& in) {
    const bool press = down && !repeat;
    switch (action) {
        case Action::Throttle: Pedal(keyThrottle_, throttleLatched_, throttleToggle, down, repeat); break;
        case Action::Brake:
            Pedal(keyBrake_, brakeLatched_, brakeToggle, down, repeat);
            // A fresh press of the brake lets go of a latched throttle. A throttle key that is
            // merely held has no latch and stays down.
            if (press && throttleLatched_) keyThrottle_ = throttleLatched_ = false;
            break;
        case Action::SteerLeft: keyLeft_ = down; break;
        case Action::SteerRight: keyRight_ = down; break;
        case Action::Handbrake:
            keyHandbrake_ = down;
            in.handbrakeToggle |= press;
            break;
        case Action::Horn:
            // in.horn is the memory of whether the horn sounds, so the same DriverInput has to be
            // passed from frame to frame. While it sounds, a press from a second device gives no
            // further hornDown, and the first release from either one ends it.
            if (repeat) break;
            if (down && !in.horn) in.hornDown = true;
            if (!down && in.horn) in.hornUp = true;
            in.horn = down;
            break;
        case Action::Door: in.door |= press; break;
        case Action::LowBeam: in.lowBeam |= press; break;
        case Action::HighBeam: in.highBeam |= press; break;
        case Action::Wiper: in.wiper |= press; break;
        case Action::LeftIndicator: in.leftIndicator |= press; break;
        case Action::RightIndicator: in.rightIndicator |= press; break;
        case Action::Hazard: in.hazard |= press; break;
        case Action::Camera: in.cameraNext |= press; break;
        case Action::GearDrive: in.gearDrive |= press; break;
        case Action::GearReverse: in.gearReverse |= press; break;
        case Action::Cruise: in.cruise |= press; break;
        case Action::EngineStart: in.engineStart |= press; break;
        case Action::Pause: in.pause |= press; break;
        case Action::Help: in.help |= press; break;
        case Action::FullScreen: in.fullScreen |= press; break;
        case Action::FrameRate: in.frameRate |= press; break;
    }
}

// Returns true when the event was used here, false when it is left for others.
bool InputMapper::HandleEvent(const SDL_Event& e, DriverInput& in, std::vector<CanvasClick>& clicks,
                              const CanvasMapping& mapping) {
    if (capturing_ && Capture(e)) return true;
    switch (e.type) {
        case SDL_QUIT: in.quit = true; return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyBinding* b = BindingTable::Shared().ForKey(e.key.keysym.sym);
            if (!b) return false;
            Action(b->action, e.type == SDL_KEYDOWN, e.key.repeat != 0, in);
            return true;
        }
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; the finger events below already cover
            // those, so taking both would click twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointer_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            pointerOn_ = mapping.InsideCanvas(pointer_);
            // Moves are reported only during a drag; otherwise motion just updates the pointer's
            // position.
            if (mouseDown_) clicks.push_back({CanvasClick::Phase::Move, pointer_.x, pointer_.y, 0});
            return mouseDown_;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            pointer_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            pointerOn_ = mapping.InsideCanvas(pointer_);
            mouseDown_ = down;
            clicks.push_back({down ? CanvasClick::Phase::Press : CanvasClick::Phase::Release, pointer_.x, pointer_.y, 0});
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointerOn_ = false;
            return false;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Point2 c = mapping.NormalizedToCanvas(e.tfinger.x, e.tfinger.y);
            const CanvasClick::Phase phase = e.type == SDL_FINGERDOWN ? CanvasClick::Phase::Press
                                             : e.type == SDL_FINGERUP ? CanvasClick::Phase::Release
                                                                      : CanvasClick::Phase::Move;
            // The + 1 keeps a finger with id 0 apart from the mouse, which is pointer 0.
            clicks.push_back({phase, c.x, c.y, static_cast<std::int64_t>(e.tfinger.fingerId) + 1});
            return true;
        }
        // For the added events SDL puts a device index in which, for the removed ones an instance
        // id, so the two calls take different numbers.
        case SDL_CONTROLLERDEVICEADDED: AddDevice(e.cdevice.which, true, in); return true;
        case SDL_CONTROLLERDEVICEREMOVED: RemoveDevice(e.cdevice.which, in); return true;
        case SDL_JOYDEVICEADDED:
            // Devices SDL knows a controller mapping for arrive as controllers too.
            if (SDL_IsGameController(e.jdevice.which)) return false;
            AddDevice(e.jdevice.which, false, in);
            return true;
        case SDL_JOYDEVICEREMOVED: {
            const SDL_JoystickID id = e.jdevice.which;
            // SDL sends this event for mapped controllers too. Only a pad opened as a plain
            // joystick is removed here; the others go with their controller event.
            const bool raw = std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id && p.joystick; });
            if (raw) RemoveDevice(id, in);
            return raw;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const float v = Axis(e.caxis.value);
            if (Pad* pad = Find(e.caxis.which); pad && pad->wheel()) {
                // A wheel with a controller mapping: its stick is the wheel, its triggers the pedals.
                const float raw = RawAxis(e.caxis.value);
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) WheelAxis(*pad, 0, raw);
                else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) wheelThrottle_ = std::max(v, 0.0f);
                else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) wheelBrake_ = std::max(v, 0.0f);
                else return false;
                return true;
            }
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padSteer_ = v;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) padThrottle_ = std::max(v, 0.0f);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) padBrake_ = std::max(v, 0.0f);
            else return false;
            return true;
        }
        case SDL_JOYAXISMOTION: {
            Pad* pad = Find(e.jaxis.which);
            // The bounds check protects the array access in WheelAxis. Any raw joystick passes,
            // wheel or not, but Update uses these values only under the SteeringWheel scheme.
            if (!pad || !pad->joystick || e.jaxis.axis >= pad->axes.size()) return false;
            // A wheel without a mapping: the wheel on axis 0; the throttle on axis 1 and the
            // brake on axis 2, or both pedals on axis 1 when it rests in its middle.
            WheelAxis(*pad, e.jaxis.axis, RawAxis(e.jaxis.value));
            return true;
        }
        case SDL_CONTROLLERSENSORUPDATE: {
            const float* d = e.csensor.data;
            if (e.csensor.sensor == SDL_SENSOR_ACCEL) tilt_.Accelerometer(d[0], d[1], d[2]);
            else if (e.csensor.sensor == SDL_SENSOR_GYRO) tilt_.Gyroscope(d[0], d[1], d[2]);
            else return false;
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            const KeyBinding* b = BindingTable::Shared().ForButton(button);
            if (!b) return false;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Kept apart from the key's state, so letting go of the button does not release a
            // handbrake still held on the keyboard. Button events do not repeat, so down alone
            // counts as a press.
            if (b->action == Action::Handbrake) {
                padHandbrake_ = down;
                in.handbrakeToggle |= down;
                return true;
            }
            Action(b->action, down, false, in);
            return true;
        }
        default: return false;
    }
}

void InputMapper::Update(DriverInput& in, float dt) {
    // After a long stall the ramps move by a quarter of a second at most: at a rate of 2.2 that is
    // 0.55, not a jump to full lock.
    dt = std::clamp(dt, 0.0f, 0.25f);
    const float steerGoal = (keyRight_ ? 1.0f : 0.0f) - (keyLeft_ ? 1.0f : 0.0f);
    // Turning back through the centre is as quick as letting go, so a flick from left to right
    // does not crawl.
    const bool returning = steerGoal == 0 || steerGoal * keySteer_ < 0;
    // With steerReturns off, letting go of the keys leaves the steering where it was instead of
    // bringing it back to the centre.
    if (steerGoal != 0 || steerReturns)
        keySteer_ = Towards(keySteer_, steerGoal, (returning ? steerReturn : steerRate) * dt);
    keyThrottleAmount_ = Towards(keyThrottleAmount_, keyThrottle_ ? 1.0f : 0.0f, (keyThrottle_ ? pedalRate : pedalRelease) * dt);
    keyBrakeAmount_ = Towards(keyBrakeAmount_, keyBrake_ ? 1.0f : 0.0f, (keyBrake_ ? pedalRate : pedalRelease) * dt);
    const InputScheme scheme = VehicleInputSettings::Instance().inputScheme;
    tilt_.Update(dt);
    float device = padSteer_;
    float throttle = padThrottle_, brake = padBrake_;
    // Tilt steers only while the stick is at rest, so the stick can take over at any time.
    if (scheme == InputScheme::GyroTilt && device == 0) device = tilt_.steer();
    if (scheme == InputScheme::SteeringWheel) {
        // A wheel off its centre overrides the stick, while for the pedals the further pressed of
        // the two counts.
        if (wheelSteer_ != 0) device = wheelSteer_;
        throttle = std::max(throttle, wheelThrottle_);
        brake = std::max(brake, wheelBrake_);
    }
    // Any deflection of a device beats the keys. This needs the dead zones to return exactly 0 at
    // rest, or an idle stick would block keyboard steering.
    in.steer = std::fabs(device) > 0 ? device : keySteer_;
    // The stronger source wins and they are not added, so the sum of a key and a pedal cannot pass
    // 1.
    in.throttle = std::max(keyThrottleAmount_, throttle);
    in.brake = std::max(keyBrakeAmount_, brake);
    in.handbrake = keyHandbrake_ || padHandbrake_;
}

}  // namespace bus::sdl
