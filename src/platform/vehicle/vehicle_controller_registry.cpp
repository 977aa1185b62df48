/*
 * Ties text names to VehicleController's fields and operations through the ClassBuilder, in one
 * chained expression. The list mixes settings such as topSpeed, driver inputs such as
 * throttleInput, and results of the physics step such as speedKmh. Each string is separate from
 * the member it stands beside, so renaming a member in C++ leaves its registered name as it was.
 */
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

void VehicleController::Describe(ClassBuilder<VehicleController>& b) {
    // speedKmh and direction are worked out afresh at the start of each physics step, so a value
    // written to them lasts only until then. roll goes both ways: the step takes its lean from it
    // and, while the body is not frozen, writes the new lean back as wrapped degrees.
    b.Field("speedKmh", &VehicleController::speedKmh).Field("topSpeed", &VehicleController::topSpeed)
        .Field("maxTorque", &VehicleController::maxTorque).Field("gearCount", &VehicleController::gearCount)
        .Field("gear", &VehicleController::gear).Field("rpm", &VehicleController::rpm)
        .Field("shiftUpRpm", &VehicleController::shiftUpRpm).Field("shiftDownRpm", &VehicleController::shiftDownRpm)
        .Field("semiAutomatic", &VehicleController::semiAutomatic).Field("neutral", &VehicleController::neutral)
        .Field("gearChanging", &VehicleController::gearChanging)
        .Field("engineRunning", &VehicleController::engineRunning)
        .Field("lowBeam", &VehicleController::lowBeam).Field("highBeam", &VehicleController::highBeam)
        .Field("indicator", &VehicleController::indicator)
        .Field("throttleInput", &VehicleController::throttleInput)
        .Field("brakeInput", &VehicleController::brakeInput).Field("steerInput", &VehicleController::steerInput)
        .Field("handbrakeInput", &VehicleController::handbrakeInput)
        .Field("direction", &VehicleController::direction)
        .Field("controlEnabled", &VehicleController::controlEnabled)
        .Field("externalController", &VehicleController::externalController)
        .Field("counterSteer", &VehicleController::counterSteer).Field("abs", &VehicleController::abs)
        .Field("esp", &VehicleController::esp).Field("minCollisionForce", &VehicleController::minCollisionForce)
        .Field("fuelLevel", &VehicleController::fuelLevel).Field("fuelCapacity", &VehicleController::fuelCapacity)
        .Field("fuelRate", &VehicleController::fuelRate).Field("fuelEnabled", &VehicleController::fuelEnabled)
        .Field("overturnTime", &VehicleController::overturnTime).Field("roll", &VehicleController::roll)
        .Field("mass", &VehicleController::mass)
        .Op("ChangeGear", &VehicleController::ChangeGear).Op("ShiftUp", &VehicleController::ShiftUp)
        .Op("ShiftDown", &VehicleController::ShiftDown).Op("StartEngine", &VehicleController::StartEngine)
        .Op("StopEngine", &VehicleController::StopEngine).Op("ResetUpright", &VehicleController::ResetUpright);
}

}  // namespace bus
