// The bus engine as numbers: its torque curve, its speed when driving the wheels and when revving free.
#pragma once

namespace bus {

struct EngineModel {
    float idleRpm = 800;
    float maxRpm = 7000;       // rev limiter: no torque at or above it
    float clutchRpm = 1800;    // a slipping clutch holds the engine this high at full throttle when pulling away
    float freeRevRate = 5000;  // rpm per second the engine moves while declutched

    // Share (0..1) of the peak torque the engine gives at rpm; 0 from the limiter up.
    float TorqueFactor(float rpm) const;
    // Engine speed with the drive line engaged: the wheels through the gears, held up by the
    // slipping clutch below the launch speed so the bus can pull away.
    float CoupledRpm(float drivelineRpm, float throttle) const;
    // Engine speed one step later while declutched (neutral or mid-shift): revving towards
    // idle plus the pedal's share of the range.
    float FreeRpm(float rpm, float throttle, float dt) const;
};

}  // namespace bus
