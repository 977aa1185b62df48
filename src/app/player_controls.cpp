#include "app/player_controls.h"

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

void PlayerControls::Press(const char* operation) {
    if (Button* button = ButtonFor(operation, ButtonBinding::Event::Click, true)) button->Click();
}

void PlayerControls::Apply(const sdl::DriverInput& in) {
    // A controller plugged in or out: the vehicle layer's settings follow, with their notice.
    if (in.controllerChanged) VehicleSceneManager::Instance().SetControllerType(in.controllerType);
    BusSetting* bs = engine_.FindFirstActive<BusSetting>();
    if (!bs) return;
    if (VehicleController* vc = bs->controllerV3) {
        if (driveBus && !vc->externalController) {
            vc->throttleInput = in.throttle;
            vc->brakeInput = in.brake;
            vc->steerInput = in.steer;
            // The handbrake rule of the level writes this each step when it is engaged.
            if (in.handbrake) vc->handbrakeInput = 1;
        }
        if (in.highBeam) vc->highBeam = !vc->highBeam;
        using Ind = Indicator;
        if (in.leftIndicator) vc->indicator = vc->indicator == Ind::Left ? Ind::Off : Ind::Left;
        if (in.rightIndicator) vc->indicator = vc->indicator == Ind::Right ? Ind::Off : Ind::Right;
        if (in.hazard) vc->indicator = vc->indicator == Ind::All ? Ind::Off : Ind::All;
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
    if (in.gearDrive) Press("GearD");
    if (in.gearReverse) Press("GearR");
    // The pause button while driving, the garage's resume while paused; the results have neither.
    if (in.pause) Press(engine_.time().timeScale > 0 ? "Pause" : "Resume");
    if (in.cameraNext)
        if (auto* cam = engine_.FindFirstActive<VehicleCamera>()) cam->ChangeView();
}

void PlayerControls::ApplyClicks(const std::vector<sdl::CanvasClick>& clicks) {
    for (const sdl::CanvasClick& c : clicks) {
        switch (c.phase) {
            case sdl::CanvasClick::Phase::Press:
                held_ = UiHitTest::ButtonAt(engine_, c.x, c.y);
                if (held_) held_->PointerDown();
                break;
            case sdl::CanvasClick::Phase::Move: break;
            case sdl::CanvasClick::Phase::Release: {
                Button* under = UiHitTest::ButtonAt(engine_, c.x, c.y);
                if (held_) {
                    held_->PointerUp();
                    // A click is a press and a release on the same button.
                    if (under == held_) held_->Click();
                }
                held_ = nullptr;
                break;
            }
        }
    }
}

}  // namespace bus
