// The clock of one engine: time scale, frame deltas, game and real time, the fixed physics step.
#pragma once
#include <cstdint>

namespace bus {

struct Time {
    static constexpr double fixedDeltaTime = 0.02;  // seconds of game time per physics step (50 Hz)
    static constexpr int maxStepsPerFrame = 8;      // physics catch-up cap, so a slow frame cannot spiral
    // A longer frame (a stall) is clamped to this, in real time and in game time. It is exactly
    // what the step cap lets physics catch up, so game time never runs ahead of physics time.
    static constexpr double maxFrameDelta = maxStepsPerFrame * fixedDeltaTime;

    double timeScale = 1.0;
    double deltaTime = 0;          // scaled; equals fixedDeltaTime inside physics-step handlers
    double unscaledDeltaTime = 0;  // real seconds of this frame
    double gameTime = 0;           // seconds of scaled time since the engine started
    double realTime = 0;           // seconds of real time since the engine started
    double fixedTime = 0;          // game time of the last physics step
    std::uint64_t frameCount = 0;
    std::uint64_t physicsStepCount = 0;
    bool inPhysicsStep = false;
    bool inFrame = false;  // between the start and the end of Engine::Frame
};

}  // namespace bus
