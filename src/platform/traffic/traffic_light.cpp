/*
 * Turns a clock that wraps over the green, yellow and red seconds into light phases. Enabling,
 * physics steps and Hold() all go through Apply(), which stores the main phase and switches the
 * fine volume with it; the queries only read that state.
 */
#include "platform/traffic/traffic_light.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace bus {

void TrafficLight::Describe(ClassBuilder<TrafficLight>& b) {
    b.Field("greenSeconds", &TrafficLight::greenSeconds)
        .Field("yellowSeconds", &TrafficLight::yellowSeconds)
        .Field("redSeconds", &TrafficLight::redSeconds)
        .Field("offsetSeconds", &TrafficLight::offsetSeconds)
        .Field("fineVolume", &TrafficLight::fineVolume);
}

SignalPhase TrafficLight::CyclePhase() const {
    const double g = greenSeconds, y = yellowSeconds;
    if (clock_ < g) return SignalPhase::Green;
    if (clock_ < g + y) return SignalPhase::Yellow;
    return SignalPhase::Red;
}

SignalPhase TrafficLight::crossPhase() const {
    if (!enabledNow_) return SignalPhase::Off;
    if (held_ != SignalPhase::Off) return held_ == SignalPhase::Red ? SignalPhase::Green : SignalPhase::Red;
    if (main_ != SignalPhase::Red) return SignalPhase::Red;
    const double cycle = greenSeconds + yellowSeconds + redSeconds;
    // With 15, 3 and 12 seconds the main is red from 18 to 30: cross green until 27, then yellow.
    return clock_ >= cycle - yellowSeconds ? SignalPhase::Yellow : SignalPhase::Green;
}

double TrafficLight::SecondsToRed() const {
    if (!enabledNow_ || main_ == SignalPhase::Red) return 0;
    if (held_ != SignalPhase::Off) return 1e9;
    return greenSeconds + yellowSeconds - clock_;
}

bool TrafficLight::IsMainAxis(Vec3 direction) const {
    // Within 45 degrees of the heading, either way, counts as main; a zero direction gives 0 and
    // so the cross road.
    Vec3 f = gameObject().forward();
    float along = (f.x * direction.x + f.z * direction.z) / std::max(1e-6f, std::hypot(direction.x, direction.z));
    return std::fabs(along) > 0.7071f;
}

SignalPhase TrafficLight::PhaseFor(Vec3 direction) const {
    return IsMainAxis(direction) ? mainPhase() : crossPhase();
}

void TrafficLight::Hold(SignalPhase phase) {
    held_ = phase;
    Apply();
}

void TrafficLight::OnEnabled() {
    // The offset applies once, so a signal shown again keeps its clock; 40 s in a 30 s cycle
    // starts at 10.
    if (!started_) {
        started_ = true;
        const double cycle = greenSeconds + yellowSeconds + redSeconds;
        clock_ = cycle > 0 ? std::fmod(static_cast<double>(offsetSeconds), cycle) : 0;
    }
    enabledNow_ = true;
    Apply();
}

void TrafficLight::OnDisabled() {
    enabledNow_ = false;
    // Forgetting the phase makes the next Apply() see a change and show the volume again if red.
    main_ = SignalPhase::Off;
    if (fineVolume) fineVolume->SetActive(false);
}

void TrafficLight::OnPhysicsStep() {
    const double cycle = greenSeconds + yellowSeconds + redSeconds;
    // The clock runs on during a hold, so a release joins the cycle where it has got to.
    if (cycle > 0) clock_ = std::fmod(clock_ + Time::fixedDeltaTime, cycle);
    Apply();
}

void TrafficLight::Apply() {
    if (!enabledNow_) return;  // dark: the volume stays hidden until the signal is shown
    SignalPhase now = held_ != SignalPhase::Off ? held_ : CyclePhase();
    if (now == main_) return;
    main_ = now;
    if (fineVolume) fineVolume->SetActive(main_ == SignalPhase::Red);
}

}  // namespace bus
