// VehicleController's input step: rules, gearbox, engine, fuel, tyre forces and lean, once per
// physics step before the world step.
#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/input_tap.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/stability_control.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"

namespace bus {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kStanding = 0.1f;        // m/s: slower than this the bus counts as standing
constexpr float kHardBrakeInput = 0.96f;
constexpr float kHardBrakeKmh = 60.0f;
constexpr double kHardBrakeLockout = 2.0;  // s of game time
constexpr float kPastTipping = 0.05f;    // rad past the tipping angle: the tyres have left the road
constexpr float kBodyFriction = 0.5f;    // the bus's side sliding on the road
constexpr float kCapMargin = 0.005f;     // m/s kept under the cap against rounding
constexpr float kAirborne = 0.02f;       // m above the road that counts as in the air

float SignedRadians(float wrappedDegrees) {
    float d = WrapDegrees(wrappedDegrees);
    return (d > 180.0f ? d - 360.0f : d) * kDeg2Rad;
}

Vec3 Forward(float headingDeg) {
    float h = headingDeg * kDeg2Rad;
    return {std::sin(h), 0, std::cos(h)};
}
Vec3 Right(float headingDeg) {
    float h = headingDeg * kDeg2Rad;
    return {std::cos(h), 0, -std::sin(h)};
}
}  // namespace

GearboxFigures VehicleController::gearbox() const {
    GearboxFigures g;
    g.gearCount = std::clamp(gearCount, 1, GearboxFigures::kMaxGears);
    g.ratios = gearRatios;
    g.firstRatio = firstGearRatio;
    g.topRatio = topGearRatio;
    g.reverseRatio = reverseGearRatio;
    g.finalDrive = finalDrive;
    return g;
}

void VehicleController::OnPhysicsStep() {
    if (InputTap::vehicleStep) InputTap::vehicleStep(*this);  // a replay records or feeds the inputs
    const float dt = static_cast<float>(Time::fixedDeltaTime);
    if (body_ && body_->mass != mass) body_->mass = mass;  // the body weighs what the bus model says
    ReadBody(dt);
    lean_.angle = SignedRadians(roll);  // the game or a test may have set the roll
    Drive drive = PlayerRulesAndInputs();
    TwoPedalReverse(drive);
    UpdateEngine(drive, dt);
    AutomaticGearbox();
    BurnFuel(dt);
    bool frozen = body_ && body_->frozen();
    if (body_ && !frozen) {
        ApplyForces(drive, dt);
        StepRoll(dt);
        StepHeight(dt);
    } else {
        haveLastStep_ = false;
        lateralAccel_ = 0;
        contactAccel_ = 0;
    }
    SetUpright(body_ ? heading_ : HeadingNow());
}

// The heading of the bus's rotation now; the rotation is often the one read last time (the
// frame after a step, a bus standing still), and then so is its heading.
float VehicleController::HeadingNow() {
    const Quat now = gameObject().rotation();
    if (!headingKnown_ || !(now == headingOf_)) {
        headingKnown_ = true;
        headingOf_ = now;
        headingValue_ = gameObject().heading();
    }
    return headingValue_;
}

// Stands the bus on `headingDeg` with the lean `roll`; the same pair gives the same rotation, so
// a bus standing still is not turned to where it already is.
void VehicleController::SetUpright(float headingDeg) {
    GameObject& self = gameObject();
    if (headingDeg != uprightHeading_ || roll != uprightRoll_) {
        uprightHeading_ = headingDeg;
        uprightRoll_ = roll;
        upright_ = Quat::Euler(0, headingDeg, roll);
        self.SetRotation(upright_);
        uprightStored_ = self.rotation();
    } else if (!(self.rotation() == uprightStored_)) {
        self.SetRotation(upright_);
    }
}

void VehicleController::ReadBody(float dt) {
    if (!body_) {
        speedKmh = 0;
        direction = 0;
        forwardSpeed_ = lateralSpeed_ = yawRate_ = 0;
        return;
    }
    Vec3 v = body_->velocity();
    heading_ = HeadingNow();
    forward_ = Forward(heading_);
    right_ = Right(heading_);
    forwardSpeed_ = Vec3::Dot(v, forward_);
    lateralSpeed_ = Vec3::Dot(v, right_);
    yawRate_ = body_->angularVelocity() * kDeg2Rad;
    speedKmh = std::hypot(v.x, v.z) * 3.6f;
    direction = forwardSpeed_ > kStanding ? 1 : (forwardSpeed_ < -kStanding ? -1 : 0);
    // What the tyres did not explain in the last step's change of velocity came from contacts.
    if (haveLastStep_ && !body_->frozen()) {
        float measured = Vec3::Dot(v - lastVelocity_, lastRight_) / dt;
        contactAccel_ = measured - lastLateralForce_ / std::max(1.0f, body_->bodyMass());
    } else {
        contactAccel_ = 0;
    }
    lastVelocity_ = v;
    lastRight_ = right_;
}

VehicleController::Drive VehicleController::PlayerRulesAndInputs() {
    if (controlEnabled && !externalController) {
        VehicleRules& rules = Rules();
        if (rules.handbrake) rules.handbrake(*this);
        if (rules.cruise) rules.cruise(*this);
        HardBrakeTest();
    }
    Drive d;
    if (!controlEnabled) return d;  // coasting
    d.throttle = std::clamp(throttleInput, 0.0f, 1.0f);
    d.brake = std::clamp(brakeInput, 0.0f, 1.0f);
    d.handbrake = std::clamp(handbrakeInput, 0.0f, 1.0f);
    d.steer = std::clamp(steerInput, -1.0f, 1.0f);
    return d;
}

void VehicleController::HardBrakeTest() {
    VehicleRules& rules = Rules();
    if (brakeInput > kHardBrakeInput && !hardBrakeLockout_ && direction == 1 && speedKmh > kHardBrakeKmh) {
        if (rules.hardBrake) rules.hardBrake(*this);
        hardBrakeLockout_ = true;
        Invoke(&VehicleController::ClearHardBrakeLockout, kHardBrakeLockout);
        engine().log().Write("isBreak");
    } else if (brakeInput <= 0) {
        if (rules.brakeReleased) rules.brakeReleased(*this);
    }
}

void VehicleController::TwoPedalReverse(Drive& drive) {
    if (semiAutomatic) return;
    if (!gearChanging && std::fabs(forwardSpeed_) < 0.5f) {
        // Holding the brake at a standstill selects reverse, the throttle drive.
        if (gear >= 0 && drive.brake > 0.1f && drive.throttle < 0.05f) ChangeGear(-1);
        else if (gear < 0 && drive.throttle > 0.1f && drive.brake < 0.05f) ChangeGear(0);
    }
    if (gear < 0) std::swap(drive.throttle, drive.brake);  // in reverse the brake pedal backs up
}

// Compares the engine's rpm of this step (already through the gears) with the shift points.
void VehicleController::AutomaticGearbox() {
    if (!VehicleInputSettings::Instance().automaticGear || gear < 0 || neutral || gearChanging || !engineRunning)
        return;
    double now = engine().time().gameTime;
    if (now - lastShiftTime_ < minShiftInterval) return;
    int next = Gearbox::AutomaticGear(gearbox(), gear, rpm, shiftUpRpm, shiftDownRpm);
    if (next != gear) {
        lastShiftTime_ = now;
        ChangeGear(next);
    }
}

void VehicleController::UpdateEngine(const Drive& drive, float dt) {
    if (!engineRunning) {
        rpm = 0;
        return;
    }
    if (neutral || gearChanging) {
        rpm = engineModel.FreeRpm(rpm, drive.throttle, dt);
        return;
    }
    float driveline = Gearbox::DrivelineRpm(gearbox(), gear, forwardSpeed_, wheelRadius);
    rpm = engineModel.CoupledRpm(driveline, drive.throttle);
}

float VehicleController::DriveForce(const Drive& drive) const {
    if (!engineRunning || neutral || gearChanging) return 0;
    GearboxFigures g = gearbox();
    float ratio = Gearbox::Ratio(g, gear) * g.finalDrive;
    float toWheel = ratio * drivelineEfficiency / std::max(0.05f, wheelRadius);
    float sense = gear < 0 ? -1.0f : 1.0f;
    if (drive.throttle > 0.01f) {
        float driveline = Gearbox::DrivelineRpm(g, gear, forwardSpeed_, wheelRadius);
        if (driveline >= engineModel.maxRpm) return 0;  // the limiter cuts in
        return sense * maxTorque * engineModel.TorqueFactor(rpm) * drive.throttle * toWheel;
    }
    // Closed throttle: the engine drags, only while the wheels turn it in its own direction.
    if (forwardSpeed_ * sense < 0.5f) return 0;
    float range = std::max(1.0f, engineModel.maxRpm - engineModel.idleRpm);
    float drag = engineBraking * maxTorque * std::clamp((rpm - engineModel.idleRpm) / range, 0.0f, 1.0f);
    return -sense * drag * toWheel;
}

void VehicleController::ApplyForces(const Drive& drive, float dt) {
    float m = body_->bodyMass() > 0 ? body_->bodyMass() : mass;
    float u = forwardSpeed_;

    // Steering: the wheels turn at steerSpeed towards the wheel's command, less at speed, plus
    // the counter-steer against a sliding tail.
    float maxSteer = maxSteerAngle * kDeg2Rad;
    float speedFactor = std::clamp(1.0f - std::fabs(u) / 45.0f, 0.35f, 1.0f);
    float target = drive.steer * maxSteer * speedFactor;
    if (std::fabs(u) > 2.0f) {
        float rearSlip = std::atan2(lateralSpeed_ - wheelbase * weightFront * yawRate_, std::fabs(u));
        target += counterSteer * 2.0f * rearSlip;
    }
    target = std::clamp(target, -maxSteer, maxSteer);
    float turn = steerSpeed * kDeg2Rad * dt;
    steerAngle_ += std::clamp(target - steerAngle_, -turn, turn);

    ChassisFigures f = chassis;
    f.mass = m;
    f.wheelbase = wheelbase;
    f.weightFront = weightFront;
    f.cgHeight = cgHeight;

    float throttleScale = 1;
    float espTorque = 0;
    float espBrake = 0;
    stabilityActive_ = false;
    if (esp) {
        StabilityInput si;
        si.forwardSpeed = u;
        si.yawRate = yawRate_;
        si.steerAngle = steerAngle_;
        si.wheelbase = wheelbase;
        si.grip = std::min(f.frontGrip, f.rearGrip);
        si.mass = m;
        si.yawInertia = body_->inertia();
        si.trackWidth = trackWidth;
        si.dt = dt;
        StabilityOutput so = StabilityCorrection(si);
        throttleScale = so.throttleScale;
        espTorque = so.yawTorque;
        espBrake = so.brakeForce;
        stabilityActive_ = so.active;
    }

    Drive scaled = drive;
    scaled.throttle *= throttleScale;
    ChassisState s;
    s.forwardSpeed = u;
    s.lateralSpeed = lateralSpeed_;
    s.yawRate = yawRate_;
    s.steerAngle = steerAngle_;
    s.longAccel = longAccel_;
    ChassisControls c;
    c.drive = DriveForce(scaled);
    c.brake = drive.brake;
    c.handbrake = drive.handbrake;
    c.extraBrake = espBrake;
    c.abs = abs;
    c.speedCap = std::max(0.0f, topSpeed / 3.6f - kCapMargin);
    c.reverseCap = std::max(0.0f, std::min(reverseTopSpeed, topSpeed) / 3.6f - kCapMargin);
    c.dt = dt;

    float fx = 0;
    float fy = 0;
    float mz = 0;
    bool airborne = gameObject().position().y > groundHeight + kAirborne;
    bool onSide = OnItsSide();
    frontLocked_ = rearLocked_ = false;
    if (!airborne && !onSide) {
        ChassisForces out = SolveChassis(f, s, c);
        fx = out.fx;
        fy = out.fy;
        mz = out.mz + espTorque;
        frontLocked_ = out.front.locked;
        rearLocked_ = out.rear.locked;
    } else if (!airborne) {
        // On its side the bus slides on its body and the wheels do nothing.
        float speed = std::hypot(u, lateralSpeed_);
        float friction = kBodyFriction * m * kGravity;
        if (speed > 1e-3f) {
            float k = std::min(friction, speed * m / dt) / speed;
            fx = -u * k;
            fy = -lateralSpeed_ * k;
        }
        float spinLimit = std::fabs(yawRate_) * body_->inertia() / dt;
        mz = -std::copysign(std::min(friction * length * 0.25f, spinLimit), yawRate_);
    }

    body_->AddForce(forward_ * fx + right_ * fy);
    body_->AddTorque(mz);
    longAccel_ = fx / m;
    lateralAccel_ = fy / m;
    lastLateralForce_ = fy;
    haveLastStep_ = true;
}

bool VehicleController::OnItsSide() const {
    return std::fabs(lean_.angle) > std::atan2(trackWidth * 0.5f, cgHeight) + kPastTipping;
}

void VehicleController::StepRoll(float dt) {
    RollFigures rf = rollFigures;
    rf.mass = body_->bodyMass() > 0 ? body_->bodyMass() : mass;
    rf.cgHeight = cgHeight;
    rf.trackWidth = trackWidth;
    // Lying on its side the bus is pushed along the road, not over: only the ground acts then.
    bool onSide = OnItsSide();
    lean_.Step(rf, onSide ? 0.0f : lateralAccel_, onSide ? 0.0f : contactAccel_, dt);
    roll = WrapDegrees(lean_.angle * kRad2Deg);
    if (roll >= 360.0f) roll = 0;  // a hair below zero wraps to 360 in float
}

void VehicleController::StepHeight(float dt) {
    Vec3 at = gameObject().position();
    if (at.y <= groundHeight && verticalSpeed_ == 0) return;
    verticalSpeed_ -= kGravity * dt;
    at.y += verticalSpeed_ * dt;
    if (at.y <= groundHeight) {
        at.y = groundHeight;
        verticalSpeed_ = 0;
    }
    gameObject().SetPosition(at);
}

void VehicleController::WritePose() { SetUpright(HeadingNow()); }

}  // namespace bus
