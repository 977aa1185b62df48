// A tiny engine for tests: build objects by hand, then advance frames of 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace bus::test {

class EngineTest : public ::testing::Test {
protected:
    Engine engine;
    static constexpr double kFrame = 1.0 / 60.0;

    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    // Runs frames until `seconds` of game time have passed.
    void Advance(double seconds) {
        double end = engine.time().gameTime + seconds - 1e-9;
        while (engine.time().gameTime < end) engine.Frame(kFrame);
    }
};

}  // namespace bus::test
