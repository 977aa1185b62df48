// One animation an Animator can play: how long it runs, the trigger that starts it, and what
// happens at its end.
#pragma once
#include <functional>
#include <string>

namespace bus {

struct AnimationClip {
    std::string name;
    double length = 1;     // seconds at speed 1
    std::string trigger;   // the trigger that starts it; empty: only as the animator's default
    bool loop = false;
    // Fired when the clip reaches its end: once for a clip that holds its last pose, at the end
    // of every cycle for a looping one (the wiper's end-of-sweep event).
    std::function<void()> onEnd;
};

}  // namespace bus
