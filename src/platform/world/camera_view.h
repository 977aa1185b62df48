// The views a vehicle camera offers, in the order ChangeView steps through them.
#pragma once

namespace bus {

enum class CameraView {
    Chase,        // behind and above, following smoothly
    FirstPerson,  // the driver's seat
    Wheel,        // low by the front wheel
    Fixed,        // a roadside point the bus drives past
    Cinematic,    // slowly circling the bus
    Top,          // straight down from above
    UpPoint,      // the bus's own upper camera point
    DownPoint,    // the bus's own lower camera point
};

constexpr int kCameraViewCount = 8;

}  // namespace bus
