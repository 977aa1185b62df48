#include "sdl/input/input_mapper.h"

#include <SDL2/SDL_joystick.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <cmath>

namespace bus::sdl {

namespace {
float Towards(float value, float goal, float step) {
    return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
}
}  // namespace

InputMapper::~InputMapper() { CloseControllers(); }

void InputMapper::CloseControllers() {
    for (Pad& p : pads_) {
        if (p.controller) SDL_GameControllerClose(p.controller);
        else if (p.joystick) SDL_JoystickClose(p.joystick);
    }
    pads_.clear();
}

float InputMapper::Axis(Sint16 raw) const {
    const float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    const float a = std::fabs(v);
    if (a < deadZone) return 0;
    return std::copysign((a - deadZone) / (1 - deadZone), v);
}

void InputMapper::AddDevice(int index, bool asController, DriverInput& input) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    for (const Pad& p : pads_)
        if (p.id == id) return;
    Pad pad;
    pad.id = id;
    if (asController) {
        pad.controller = SDL_GameControllerOpen(index);
        if (!pad.controller) return;
    } else {
        pad.joystick = SDL_JoystickOpen(index);
        if (!pad.joystick) return;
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
    padSteer_ = padThrottle_ = padBrake_ = 0;
    padHandbrake_ = false;
    input.controllerChanged = true;
    input.controllerType = pads_.empty() ? ControllerType::Keyboard : pads_.back().type;
}

void InputMapper::Action(enum Action action, bool down, bool repeat, DriverInput& in) {
    const bool press = down && !repeat;
    switch (action) {
        case Action::Throttle: keyThrottle_ = down; break;
        case Action::Brake: keyBrake_ = down; break;
        case Action::SteerLeft: keyLeft_ = down; break;
        case Action::SteerRight: keyRight_ = down; break;
        case Action::Handbrake:
            keyHandbrake_ = down;
            in.handbrakeToggle |= press;
            break;
        case Action::Horn:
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
        case Action::Pause: in.pause |= press; break;
        case Action::Help: in.help |= press; break;
        case Action::FullScreen: in.fullScreen |= press; break;
    }
}

bool InputMapper::HandleEvent(const SDL_Event& e, DriverInput& in, std::vector<CanvasClick>& clicks,
                              const CanvasMapping& mapping) {
    switch (e.type) {
        case SDL_QUIT: in.quit = true; return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyBinding* b = KeyBindings::ForKey(e.key.keysym.sym);
            if (!b) return false;
            Action(b->action, e.type == SDL_KEYDOWN, e.key.repeat != 0, in);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointer_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            pointerOn_ = mapping.InsideCanvas(pointer_);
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
            clicks.push_back({phase, c.x, c.y, static_cast<std::int64_t>(e.tfinger.fingerId) + 1});
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: AddDevice(e.cdevice.which, true, in); return true;
        case SDL_CONTROLLERDEVICEREMOVED: RemoveDevice(e.cdevice.which, in); return true;
        case SDL_JOYDEVICEADDED:
            // Devices SDL knows a controller mapping for arrive as controllers too.
            if (SDL_IsGameController(e.jdevice.which)) return false;
            AddDevice(e.jdevice.which, false, in);
            return true;
        case SDL_JOYDEVICEREMOVED: {
            const SDL_JoystickID id = e.jdevice.which;
            const bool raw = std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id && p.joystick; });
            if (raw) RemoveDevice(id, in);
            return raw;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const float v = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padSteer_ = v;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) padThrottle_ = std::max(v, 0.0f);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) padBrake_ = std::max(v, 0.0f);
            else return false;
            return true;
        }
        case SDL_JOYAXISMOTION: {
            const SDL_JoystickID id = e.jaxis.which;
            if (!std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id && p.joystick; }))
                return false;
            const float v = Axis(e.jaxis.value);
            // A wheel without a mapping: the wheel on axis 0, the pedals as one axis (forward
            // throttle, back brake) on axis 1.
            if (e.jaxis.axis == 0) padSteer_ = v;
            else if (e.jaxis.axis == 1) {
                padThrottle_ = std::max(-v, 0.0f);
                padBrake_ = std::max(v, 0.0f);
            } else return false;
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            const KeyBinding* b = KeyBindings::ForButton(button);
            if (!b) return false;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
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
    dt = std::clamp(dt, 0.0f, 0.25f);
    const float steerGoal = (keyRight_ ? 1.0f : 0.0f) - (keyLeft_ ? 1.0f : 0.0f);
    // Turning back through the centre is as quick as letting go, so a flick from left to right
    // does not crawl.
    const bool returning = steerGoal == 0 || steerGoal * keySteer_ < 0;
    keySteer_ = Towards(keySteer_, steerGoal, (returning ? steerReturn : steerRate) * dt);
    keyThrottleAmount_ = Towards(keyThrottleAmount_, keyThrottle_ ? 1.0f : 0.0f, (keyThrottle_ ? pedalRate : pedalRelease) * dt);
    keyBrakeAmount_ = Towards(keyBrakeAmount_, keyBrake_ ? 1.0f : 0.0f, (keyBrake_ ? pedalRate : pedalRelease) * dt);
    in.steer = std::fabs(padSteer_) > 0 ? padSteer_ : keySteer_;
    in.throttle = std::max(keyThrottleAmount_, padThrottle_);
    in.brake = std::max(keyBrakeAmount_, padBrake_);
    in.handbrake = keyHandbrake_ || padHandbrake_;
}

}  // namespace bus::sdl
