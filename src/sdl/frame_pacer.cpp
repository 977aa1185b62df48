#include "sdl/frame_pacer.h"

#include <chrono>
#include <thread>

#include <SDL2/SDL_timer.h>

namespace bus::sdl {

FramePacer::FramePacer(double framesPerSecond)
    : period_(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60.0)),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FramePacer::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

double FramePacer::Measure() {
    const double now = Now();
    const double delta = last_ < 0 ? period_ : now - last_;
    last_ = now;
    return delta;
}

double FramePacer::Wait() {
    if (!enabled) return Measure();
    double now = Now();
    // The first frame is on the screen already: the schedule starts from it, without a wait.
    if (last_ < 0) {
        deadline_ = now;
        return Measure();
    }
    deadline_ += period_;
    // A frame that ran late starts a fresh schedule rather than racing to catch up.
    if (now > deadline_ + period_) deadline_ = now;
    // Sleep until a fraction of a millisecond before the deadline (the kernel wakes a sleeper
    // within about a tenth of one), then spin only that fraction: a paced frame costs no CPU while
    // it waits, and still lands on time.
    while (deadline_ - now > kSpinSeconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(deadline_ - now - kSpinSeconds));
        now = Now();
    }
    while (now < deadline_) now = Now();
    return Measure();
}

}  // namespace bus::sdl
