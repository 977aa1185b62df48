/*
 * Measures a run from the construction of the object: FrameShown takes the first shown frame as
 * the base, and Summary reports wall and CPU time since then.
 */
#include "app/run_timing.h"

#include <ctime>
#include <cstdio>

namespace bus {

RunTiming::RunTiming() : start_(std::chrono::steady_clock::now()) {}

double RunTiming::ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void RunTiming::FrameShown() {
    if (!enabled) return;
    if (frames_++ > 0) return;
    firstFrame_ = std::chrono::steady_clock::now();
    firstFrameCpu_ = ThreadCpuSeconds();
    std::printf("timing: first frame after %.1f ms\n",
                std::chrono::duration<double, std::milli>(firstFrame_ - start_).count());
}

// Call it on the thread that called FrameShown, since the CPU clock is per thread.
void RunTiming::Summary() const {
    if (!enabled || frames_ < 2) return;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - firstFrame_).count();
    const double cpu = ThreadCpuSeconds() - firstFrameCpu_;
    // 61 frames in 1 s span 60 intervals, hence frames_ - 1.
    std::printf("timing: %ld frames, %.1f per second, game thread CPU %.0f %% of one core\n", frames_,
                static_cast<double>(frames_ - 1) / wall, 100.0 * cpu / wall);
}

}  // namespace bus
