#include "sdl/frame_pacer.h"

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
    if (last_ < 0) deadline_ = now;
    deadline_ += period_;
    // A frame that ran late starts a fresh schedule rather than racing to catch up.
    if (now > deadline_ + period_) deadline_ = now;
    // Sleep in whole milliseconds while more than 2 ms remain (SDL_Delay may oversleep by about
    // one), then spin the rest, so frames land within a fraction of a millisecond.
    while (deadline_ - now > 0.002) {
        SDL_Delay(static_cast<Uint32>((deadline_ - now - 0.0015) * 1000.0));
        now = Now();
    }
    while (now < deadline_) now = Now();
    return Measure();
}

}  // namespace bus::sdl
