// Steering by tilting a game controller like a wheel, from its motion sensors.
//
// With an accelerometer the tilt is absolute: gravity seen along the pad's right-hand axis gives
// the angle it is rolled by. With a gyroscope alone the roll rate is summed into an angle that
// drifts slowly back to the middle, so an error in the sum does not steer for ever. SDL's axes
// for a pad held in front of you: +x right, +y up, +z towards the player.
#pragma once

namespace bus::sdl {

class TiltSteering {
public:
    float fullLockDegrees = 35;  // rolled this far is full lock
    float deadZoneDegrees = 2;
    float gyroReturn = 0.5f;     // 1/s the summed gyro angle eases back to the middle

    void Accelerometer(float x, float y, float z);  // m/s^2
    void Gyroscope(float x, float y, float z);      // rad/s
    void Update(float dt);                          // sums the gyro when there is no accelerometer
    void Reset() { *this = TiltSteering{}; }

    bool active() const { return haveAccel_ || haveGyro_; }
    float steer() const;  // -1 left .. 1 right
    float rollDegrees() const { return rollDeg_; }

private:
    bool haveAccel_ = false;
    bool haveGyro_ = false;
    float gyroRollRate_ = 0;  // deg/s, turning right
    float rollDeg_ = 0;       // right side down is positive
};

}  // namespace bus::sdl
