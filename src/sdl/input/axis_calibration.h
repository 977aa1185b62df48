// A joystick axis of a steering wheel or a pedal, calibrated from where it rests: wheels and
// pedal sets rarely report exactly 0 at rest, and pedals rest at one end of their travel.
//
// Raw values are SDL's -32768..32767 taken to -1..1. The rest is the axis's initial state (or
// its first report); a centred axis then reads -1..1 over what is left each side of it, a pedal
// 0..1 from its rest to the far end, both past a dead zone so a wheel held still reads 0.
#pragma once

namespace bus::sdl {

struct AxisCalibration {
    bool calibrated = false;
    float rest = 0;  // -1..1

    void SetRest(float raw);
    // The first report of an axis without an initial state becomes its rest.
    void Observe(float raw) {
        if (!calibrated) SetRest(raw);
    }
    float Centred(float raw, float deadZone) const;  // -1..1, 0 at rest
    float Pedal(float raw, float deadZone) const;    // 0 at rest .. 1 pressed fully
    // A pedal pair on one axis rests near its middle: forward is one pedal, back the other.
    bool RestsNearMiddle() const { return rest > -0.5f && rest < 0.5f; }
};

float RawAxis(int value);  // SDL's Sint16 range to -1..1

}  // namespace bus::sdl
