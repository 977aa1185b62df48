// The drivable bus: inputs, engine, gearbox, tyres, brakes, lean, fuel and the overturn watch,
// bound to the Rigidbody on the same object, with the game's rules called at fixed points.
//
// Each physics step (before the world step) the input step runs: the game's handbrake and cruise
// rules and the hard-brake test while the player drives, the engine, the automatic gearbox, the
// fuel burn, then the tyre forces and yaw torque go to the body and the lean model moves on.
// Each frame the overturn watch runs and the lean is written into the object's rotation.
// Collisions feed the crash report. The maths lives in small files of its own (engine_model,
// gearbox, tyre_model, chassis_model, stability_control, roll_model, fuel_tank, overturn_watch);
// this class only reads the body, calls them and applies the result.
#pragma once
#include "platform/core/registry.h"
#include <array>
#include <limits>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/vehicle/chassis_model.h"
#include "platform/vehicle/engine_model.h"
#include "platform/vehicle/gearbox.h"
#include "platform/vehicle/roll_model.h"
#include "platform/vehicle/vehicle_rules.h"

namespace bus {

class Rigidbody;

enum class Indicator { Off, Left, Right, All };

class VehicleController : public Component {
public:
    VehicleController();

    // What the bus does now (written by the vehicle each step).
    float speedKmh = 0;        // km/h, magnitude of the body's velocity
    int direction = 0;         // 1 rolling forward, -1 backward, 0 standing
    float rpm = 0;             // engine speed
    int gear = 0;              // 0 first forward gear .. gearCount - 1; -1 reverse
    bool gearChanging = false; // a ChangeGear is under way: no drive torque
    float roll = 0;            // degrees, 0..360, positive leaning left (right side up)
    float overturnTime = 0;    // seconds lain overturned at walking pace; cleared by ResetUpright

    // The bus model's figures (the game writes them from the bus record).
    float topSpeed = 100;      // km/h, a hard cap the drive never passes
    float maxTorque = 520;     // N m at the crankshaft, peak
    int gearCount = 6;         // 1 .. 12
    float shiftUpRpm = 5000;   // the automatic gearbox shifts up at or above this
    float shiftDownRpm = 3500; // and down at or below this
    bool abs = false;
    bool esp = false;

    // Driver's controls.
    float throttleInput = 0;   // 0..1
    float brakeInput = 0;      // 0..1
    float steerInput = 0;      // -1 (left) .. 1 (right)
    float handbrakeInput = 0;  // 0..1
    float counterSteer = 0.1f; // share of the rear slide steered against automatically
    bool semiAutomatic = true; // the driver picks drive or reverse (ChangeGear 0 / -1); when
                               //   false, holding the brake at a standstill selects reverse
    bool neutral = false;      // engine disconnected from the wheels
    bool engineRunning = true;
    bool controlEnabled = true;       // false: the bus ignores its inputs and coasts
    bool externalController = false;  // inputs come from a script or autopilot: no game rules
    bool playerVehicle = true;        // takes the scene manager's active place when enabled
    bool lowBeam = false;
    bool highBeam = false;
    Indicator indicator = Indicator::Off;

    // Collisions at or above this relative speed (m/s) are crashes.
    float minCollisionForce = 4.0f;

    // Fuel, in fuel units.
    float fuelLevel = 100;
    float fuelCapacity = 100;
    float fuelRate = 0.2f;     // burn per second at 10000 rpm
    bool fuelEnabled = true;

    // Physical figures of a 12 m, 12 t city bus.
    float mass = 12000;             // kg
    float length = 12.0f;           // m
    float width = 2.55f;            // m
    float wheelbase = 6.0f;         // m
    float weightFront = 0.4f;       // share of the weight on the front axle (engine at the back)
    float cgHeight = 1.15f;         // m
    float trackWidth = 2.1f;        // m
    std::array<float, GearboxFigures::kMaxGears> gearRatios{};  // first gear first; a 0 entry takes
                                    //   its step between firstGearRatio and topGearRatio
    float firstGearRatio = 5.2f;
    float topGearRatio = 1.0f;
    float reverseGearRatio = 5.0f;
    float finalDrive = 9.0f;
    float wheelRadius = 0.5f;       // m
    float drivelineEfficiency = 0.88f;
    float maxSteerAngle = 38.0f;    // degrees at the front wheels
    float steerSpeed = 80.0f;       // degrees per second the front wheels turn
    float reverseTopSpeed = 18.0f;  // km/h
    float gearShiftTime = 0.35f;    // s of game time without drive while a gear changes
    float minShiftInterval = 0.6f;  // s between automatic shifts
    float engineBraking = 0.12f;    // share of the peak torque the closed throttle drags with
    float groundHeight = 0;         // m: the road the bus drops back onto
    EngineModel engineModel;        // idle, limiter and torque curve
    ChassisFigures chassis;         // grip, brakes, drag (its mass and geometry follow the fields above)
    RollFigures rollFigures;        // springs (its mass and geometry follow the fields above)

    // Operations.
    void ChangeGear(int index);  // runs the timed sequence "ChangeGear"; -1 reverse
    void ShiftUp() { ChangeGear(gear + 1); }
    void ShiftDown() { ChangeGear(gear - 1); }
    void StartEngine();          // no start with an empty tank while fuel is enabled
    void StopEngine();
    // Sets the bus upright where it lies: heading kept, the other angles 0, 3 units up, the
    // overturn timer 0; the velocity is left as it is.
    void ResetUpright();
    // The timed sequence ChangeGear starts (listed under the name "ChangeGear"); not for direct use.
    Sequence ChangeGearSequence(int index);

    float steerAngle() const { return steerAngle_ * kRad2Deg; }  // degrees at the front wheels, now
    int pendingGear() const { return pendingGear_; }  // the gear a change under way goes to
    bool hardBrakeLockout() const { return hardBrakeLockout_; }
    bool stabilityActive() const { return stabilityActive_; }
    bool wheelsLocked() const { return frontLocked_ || rearLocked_; }
    float lateralAccel() const { return lateralAccel_; }  // m/s^2 the tyres gave, to the right
    int crashCount() const { return crashCount_; }
    Rigidbody* body() const { return body_; }
    // The heading of the bus's rotation now (degrees), as its object gives it; worked out once
    // for each rotation, so the driver and the vehicle share the arc tangents.
    float HeadingNow();

    // The game's rules, shared by every bus; ResetRules empties them (tests).
    static VehicleRules& Rules();
    // Field and operation names for scenes and scenarios.
    static void Describe(ClassBuilder<VehicleController>& b);
    static void ResetRules();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void ClearHardBrakeLockout();

    struct Drive {
        float throttle = 0;
        float brake = 0;
        float handbrake = 0;
        float steer = 0;
    };
    void ReadBody(float dt);
    Drive PlayerRulesAndInputs();
    void HardBrakeTest();
    void TwoPedalReverse(Drive& drive);
    void AutomaticGearbox();
    void UpdateEngine(const Drive& drive, float dt);
    void BurnFuel(float dt);
    void ApplyForces(const Drive& drive, float dt);
    void StepRoll(float dt);
    bool OnItsSide() const;
    void StepHeight(float dt);
    void WritePose();
    void SetUpright(float headingDeg);
    GearboxFigures gearbox() const;
    float DriveForce(const Drive& drive) const;

    Rigidbody* body_ = nullptr;
    int pendingGear_ = 0;
    float steerAngle_ = 0;        // rad
    float forwardSpeed_ = 0;      // m/s
    float lateralSpeed_ = 0;      // m/s, to the right
    float yawRate_ = 0;           // rad/s, turning right
    float longAccel_ = 0;         // m/s^2 the last forces gave
    float lateralAccel_ = 0;      // m/s^2 the tyres gave, to the right
    float contactAccel_ = 0;      // m/s^2 to the right that collisions gave in the last step
    float verticalSpeed_ = 0;     // m/s, falling after an upright reset
    double lastShiftTime_ = -1e9; // game time of the last automatic shift
    float heading_ = 0;           // degrees, read from the body at the start of the step
    Vec3 forward_{0, 0, 1};       // along heading_ on the ground, and to its right
    Vec3 right_{1, 0, 0};
    bool headingKnown_ = false;   // HeadingNow's last rotation and its heading
    Quat headingOf_{};
    float headingValue_ = 0;
    float uprightHeading_ = std::numeric_limits<float>::quiet_NaN();  // SetUpright's last pair
    float uprightRoll_ = 0;
    Quat upright_{};              // what it gave, and what the object kept of it
    Quat uprightStored_{};
    Vec3 lastVelocity_{};
    Vec3 lastRight_{1, 0, 0};
    float lastLateralForce_ = 0;  // N to the right applied in the last step
    RollModel lean_;
    bool haveLastStep_ = false;
    bool hardBrakeLockout_ = false;
    bool stabilityActive_ = false;
    bool frontLocked_ = false;
    bool rearLocked_ = false;
    int crashCount_ = 0;
};

}  // namespace bus
