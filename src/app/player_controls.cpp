#include "app/player_controls.h"

#include <algorithm>

#include "app/replay/replay_recorder.h"
#include "controls/touch_pedals.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "platform/world/vehicle_camera.h"

namespace bus {

Button* PlayerControls::ButtonFor(const char* operation, ButtonBinding::Event event, bool mustReact) {
    BusSetting* bs = engine_.FindFirstActive<BusSetting>();
    if (!bs) return nullptr;
    bindings_.clear();
    engine_.FindAll(bindings_);
    for (ButtonBinding* binding : bindings_) {
        if (binding->target != bs || binding->event != event || binding->operation != operation) continue;
        Button* button = binding->gameObject().GetComponent<Button>();
        if (button && (!mustReact || button->CanReact())) return button;
    }
    return nullptr;
}

bool PlayerControls::Press(const char* operation) {
    Button* button = ButtonFor(operation, ButtonBinding::Event::Click, true);
    return button && button->Click();
}

void PlayerControls::Apply(const sdl::DriverInput& in) {
    // A controller plugged in or out: the vehicle layer's settings follow, with their notice.
    if (in.controllerChanged) VehicleSceneManager::Instance().SetControllerType(in.controllerType);
    BusSetting* bs = engine_.FindFirstActive<BusSetting>();
    if (!bs) return;
    if (VehicleController* vc = bs->controllerV3) {
        if (driveBus && !vc->externalController) {
            // The on-screen pedals and arrows of the touch scheme add to the keys and pads.
            const TouchPedals* touch = engine_.FindFirstActive<TouchPedals>();
            const float touchSteer = touch ? touch->steer() : 0.0f;
            vc->throttleInput = std::max(in.throttle, touch ? touch->throttle() : 0.0f);
            vc->brakeInput = std::max(in.brake, touch ? touch->brake() : 0.0f);
            vc->steerInput = touchSteer != 0 ? touchSteer : in.steer;
            // The handbrake is the cab's toggle (its rule writes the input each step).
        }
        if (in.highBeam) {
            ReplayRecorder::Op(ReplayOp::HighBeam);
            vc->highBeam = !vc->highBeam;
        }
        using Ind = Indicator;
        const Ind before = vc->indicator;
        if (in.leftIndicator) vc->indicator = vc->indicator == Ind::Left ? Ind::Off : Ind::Left;
        if (in.rightIndicator) vc->indicator = vc->indicator == Ind::Right ? Ind::Off : Ind::Right;
        if (in.hazard) vc->indicator = vc->indicator == Ind::All ? Ind::Off : Ind::All;
        if (vc->indicator != before) ReplayRecorder::Op(ReplayOp::Indicator, static_cast<float>(static_cast<int>(vc->indicator)));
    }
    if (in.door) Press("DoorOpenClose");
    if (in.hornDown)
        if (Button* horn = ButtonFor("HornOn", ButtonBinding::Event::Press, true)) horn->PointerDown();
    // Ends the key's hold even when the button was hidden meanwhile; nothing when it never began.
    if (in.hornUp)
        if (Button* horn = ButtonFor("HornOff", ButtonBinding::Event::Release, false)) horn->PointerUp();
    if (in.lowBeam) Press("LightSwitch");
    if (in.wiper) Press("WiperOnOff");
    if (in.handbrakeToggle) Press("HandBrake");
    if (in.cruise) Press("CriuseControl");
    // The automatic gearbox's drive and reverse buttons, or the manual shifter's up and down.
    if (in.gearDrive && !Press("GearD")) Press("GearUp");
    if (in.gearReverse && !Press("GearR")) Press("GearDown");
    if (in.engineStart) Press("StartEngineClick");
    // The pause button while driving, the garage's resume while paused; the results have neither.
    if (in.pause) Press(engine_.time().timeScale > 0 ? "Pause" : "Resume");
    if (in.cameraNext)
        if (auto* cam = engine_.FindFirstActive<VehicleCamera>()) {
            ReplayRecorder::Op(ReplayOp::Camera);
            cam->ChangeView();
        }
}

PlayerControls::Hold* PlayerControls::HoldOf(std::int64_t pointer) {
    for (Hold& h : held_)
        if (h.pointer == pointer) return &h;
    return nullptr;
}

void PlayerControls::ApplyClicks(const std::vector<sdl::CanvasClick>& clicks) {
    for (const sdl::CanvasClick& c : clicks) {
        switch (c.phase) {
            case sdl::CanvasClick::Phase::Press: {
                Hold* h = HoldOf(c.pointer);
                if (!h) h = HoldOf(-1);  // a free place; with every finger in use the press is dropped
                if (!h) break;
                if (h->button) h->button->PointerUp();  // a press without its release: end that hold
                h->pointer = c.pointer;
                h->button = UiHitTest::ButtonAt(engine_, c.x, c.y);
                if (h->button) h->button->PointerDown();
                break;
            }
            case sdl::CanvasClick::Phase::Move: break;
            case sdl::CanvasClick::Phase::Release: {
                Hold* h = HoldOf(c.pointer);
                if (!h) break;
                Button* under = UiHitTest::ButtonAt(engine_, c.x, c.y);
                if (h->button) {
                    h->button->PointerUp();
                    // A click is a press and a release on the same button.
                    if (under == h->button) h->button->Click();
                }
                *h = Hold{};
                break;
            }
        }
    }
}

}  // namespace bus
