// Keeps the window at 60 frames a second when the display does not pace it (no vsync,
// a software rasteriser) and measures the real time each frame took.
#pragma once
#include <cstdint>

namespace bus::sdl {

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60.0);

    // Waits for the next frame's start, then returns the real seconds since the previous call
    // (the engine's frame delta). The first call returns one frame period at once.
    double Wait();
    // Measures only, without waiting (vsync does the pacing).
    double Measure();

    double period() const { return period_; }
    static constexpr double kSpinSeconds = 0.0002;  // the end of a wait that is spun, not slept
    bool enabled = true;  // false: Wait() only measures

private:
    double Now() const;

    double period_;
    double frequency_;
    double last_ = -1;
    double deadline_ = 0;
};

}  // namespace bus::sdl
