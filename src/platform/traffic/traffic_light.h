// A traffic signal at a junction: its light cycle and the fine volume it shows while red.
//
// The signal faces along its object's heading: cars and the bus arriving along that line (either
// way) see the main light, those on the crossing road the cross light. Main: green, yellow, red
// for the content's seconds, starting offsetSeconds into the cycle. Cross: red while the main is
// green or yellow, then green, and yellow for the last yellow seconds of the main red. The fine
// volume is shown exactly while the main light is red; a hidden signal has its lights off and
// its volume hidden. A scenario or a test can hold the main light in one phase.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

enum class SignalPhase { Off, Green, Yellow, Red };

class TrafficLight : public Component {
public:
    float greenSeconds = 15;
    float yellowSeconds = 3;
    float redSeconds = 12;
    float offsetSeconds = 0;
    GameObject* fineVolume = nullptr;  // (scene) carries TrafficLightFine; shown only while red

    static void Describe(ClassBuilder<TrafficLight>& b);

    SignalPhase mainPhase() const { return enabledNow_ ? main_ : SignalPhase::Off; }
    SignalPhase crossPhase() const;
    // Seconds until the main light turns red: 0 while red or dark, a large number while held.
    double SecondsToRed() const;
    // The light a road user arriving in `direction` (ground plane) sees.
    SignalPhase PhaseFor(Vec3 direction) const;
    bool IsMainAxis(Vec3 direction) const;

    // Holds the main light in a phase (Off releases it back to its cycle).
    void Hold(SignalPhase phase);
    bool held() const { return held_ != SignalPhase::Off; }
    double cycleTime() const { return clock_; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

private:
    void Apply();
    SignalPhase CyclePhase() const;

    double clock_ = 0;  // seconds into the cycle
    SignalPhase main_ = SignalPhase::Off;
    SignalPhase held_ = SignalPhase::Off;
    bool enabledNow_ = false;
    bool started_ = false;
};

}  // namespace bus
