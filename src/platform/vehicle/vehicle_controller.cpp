// VehicleController: lifecycle, operations, fuel, overturn watch and crashes. The input step and
// the forces are in vehicle_controller_step.cpp.
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/fuel_tank.h"
#include "platform/vehicle/overturn_watch.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"

namespace bus {

VehicleController::VehicleController() {
    // The static initialiser runs once, at the first construction, so later buses do not register
    // the names again.
    static const bool named = [] {
        RegisterOperationName(OpKey::Of(&VehicleController::ChangeGearSequence), "ChangeGear");
        RegisterOperationName(OpKey::Of(&VehicleController::ClearHardBrakeLockout), "ClearHardBrakeLockout");
        return true;
    }();
    (void)named;
}

VehicleRules& VehicleController::Rules() {
    static VehicleRules rules;
    return rules;
}

void VehicleController::ResetRules() { Rules() = VehicleRules{}; }

void VehicleController::OnCreated() { body_ = gameObject().GetComponent<Rigidbody>(); }

void VehicleController::OnEnabled() {
    haveLastStep_ = false;
    if (playerVehicle) VehicleSceneManager::Instance().SetActivePlayerVehicle(this);
}

void VehicleController::OnDisabled() {
    VehicleSceneManager::Instance().Release(this);
    // Disabling ends the shift sequence and the lockout timer: finish what they would have done.
    if (gearChanging) gear = pendingGear_;
    // With the sequence gone nothing else would clear this flag, and the bus would stay marked as
    // mid-shift.
    gearChanging = false;
    hardBrakeLockout_ = false;
}

void VehicleController::OnDestroyed() { VehicleSceneManager::Instance().Release(this); }

void VehicleController::ChangeGear(int index) {
    int target = Gearbox::ClampGear(index, gearCount);
    if (!isActiveAndEnabled()) {  // nothing to run the shift: take the gear at once
        gear = target;
        gearChanging = false;
        return;
    }
    // A request during a shift replaces it: the old sequence is stopped before it can set its
    // gear, and the full shift time starts over.
    StopSequences(&VehicleController::ChangeGearSequence);
    // Kept as well as passed on, because OnDisabled takes the gear from here when the shift is cut
    // short.
    pendingGear_ = target;
    StartSequence(&VehicleController::ChangeGearSequence, target);
}

Sequence VehicleController::ChangeGearSequence(int index) {
    gearChanging = true;
    co_await Seconds(gearShiftTime);
    // Clamped a second time because gearCount is a public field and may have changed during the
    // wait.
    gear = Gearbox::ClampGear(index, gearCount);
    gearChanging = false;
}

void VehicleController::StartEngine() {
    if (fuelEnabled && fuelLevel <= 0) return;  // a dry engine does not fire
    engineRunning = true;
}

void VehicleController::StopEngine() {
    engineRunning = false;
    rpm = 0;
}

void VehicleController::ResetUpright() {
    GameObject& self = gameObject();
    // Read before anything moves, since the same heading goes into both the teleport and the final
    // rotation.
    float heading = self.heading();
    Vec3 at = self.position() + Vec3{0, 3, 0};
    roll = 0;
    lean_ = RollModel{};
    overturnTime = 0;
    verticalSpeed_ = 0;
    haveLastStep_ = false;
    if (body_)
        body_->Teleport(at, heading);
    else
        self.SetPosition(at);
    self.SetRotation(Quat::Euler(0, heading, 0));
}

void VehicleController::ClearHardBrakeLockout() { hardBrakeLockout_ = false; }

void VehicleController::BurnFuel(float dt) {
    if (!fuelEnabled) return;
    fuelLevel = FuelTank::Burn(fuelLevel, fuelCapacity, rpm, fuelRate, dt);
    // Burn clamps to exactly 0, so an equality test is enough. While the level stays there, each
    // further call stops the engine and calls the rule again.
    if (fuelLevel == 0) {
        StopEngine();
        if (Rules().emptyTank) Rules().emptyTank(*this);
    }
}

void VehicleController::OnFrame() {
    bool frozen = body_ && body_->frozen();
    float frameSeconds = static_cast<float>(engine().time().deltaTime);
    if (OverturnWatch::Update(overturnTime, roll, speedKmh, frozen, VehicleInputSettings::Instance().autoReset,
                              frameSeconds)) {
        if (Rules().overturned) Rules().overturned(*this);
    }
    // Comes after the rule, so if that calls ResetUpright the cleared roll is in place before the
    // pose is written.
    WritePose();
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
    if (collision.contactCount < 1 || collision.relativeSpeed < minCollisionForce) return;
    // Counted before the rule runs, so crashCount() already includes this crash inside the
    // callback.
    ++crashCount_;
    if (Rules().crash) Rules().crash(*this, collision);
}

}  // namespace bus
