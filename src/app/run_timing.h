// --timing: how long a run took to show its first frame, and what its frames cost the game's own
// thread (wall clock from main, CPU time of the calling thread only: the GL driver's threads are not ours).
#pragma once
#include <chrono>

namespace bus {

class RunTiming {
public:
    RunTiming();  // at the start of main
    bool enabled = false;

    // Call after each frame is shown; the first call prints "first frame after X ms".
    void FrameShown();
    // Prints the frames shown, their rate and the game thread's CPU share since the first one.
    void Summary() const;

private:
    static double ThreadCpuSeconds();

    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point firstFrame_;
    double firstFrameCpu_ = 0;
    long frames_ = 0;
};

}  // namespace bus
