#include "app/player_controls.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "platform/world/vehicle_camera.h"

namespace bus {

void PlayerControls::Call(const char* operation) {
    BusSetting* bs = engine_.FindFirstActive<BusSetting>();
    const ClassInfo* info = Registry::Instance().Find("BusSetting");
    if (!bs || !info) return;
    if (const OpInfo* op = info->Op(operation, false)) op->call(bs, Value{});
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
    if (in.door) Call("DoorOpenClose");
    if (in.hornDown) Call("HornOn");
    if (in.hornUp) Call("HornOff");
    if (in.lowBeam) Call("LightSwitch");
    if (in.wiper) Call("WiperOnOff");
    if (in.handbrakeToggle) Call("HandBrake");
    if (in.cruise) Call("CriuseControl");
    if (in.gearDrive) Call("GearD");
    if (in.gearReverse) Call("GearR");
    if (in.pause) Call(engine_.time().timeScale > 0 ? "Pause" : "Resume");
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
