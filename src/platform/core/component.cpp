/*
 * Turns a component's state changes into engine calls. SetEnabled and SetFrameResting record a
 * flag, then have the engine run handlers or refresh its lists; the keyed calls go to the engine's
 * scheduler with this component as owner. Starting something requires CanSchedule, stopping or
 * asking does not.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"

namespace bus {

Engine& Component::engine() const { return gameObject_->engine(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is kept even when no handler runs now: FlushCreated and ActivateSubtree read
    // enabled_ once the object is created or shown.
    if (destroyed_ || staged_ || !created_ || !gameObject_->activeInHierarchy()) return;
    if (on && !awake_)
        engine().EnableComponent(this);
    else if (!on && awake_)
        engine().DisableComponent(this);
}

void Component::SetFrameResting(bool resting) {
    if (frameResting_ == resting) return;
    frameResting_ = resting;
    // Before the component has an object, only the flag is set; FrameReady reads it at a later
    // refresh.
    if (gameObject_) engine().RefreshReady(this);
}

bool Component::CanSchedule() const {
    return enabled_ && !destroyed_ && !staged_ && gameObject_->activeInHierarchy();
}

void Component::StopAllSequences() { engine().sequences().StopAll(this); }

bool Component::StartSequenceKeyed(const OpKey& key, Sequence seq) {
    // A component that is not running (disabled, hidden, destroyed) cannot own a sequence.
    if (!CanSchedule()) return false;
    return engine().sequences().Start(this, key, std::move(seq));
}

void Component::StopSequencesKeyed(const OpKey& key) { engine().sequences().Stop(this, key); }

bool Component::IsSequenceRunningKeyed(const OpKey& key) const { return engine().sequences().IsRunning(this, key); }

void Component::InvokeKeyed(const OpKey& key, void (*thunk)(Component*, const OpKey&), double delay,
                            double interval) {
    if (!CanSchedule()) return;
    engine().sequences().Invoke(this, key, thunk, delay, interval);
}

void Component::CancelInvokeKeyed(const OpKey& key) { engine().sequences().CancelInvoke(this, key); }

bool Component::IsInvokingKeyed(const OpKey& key) const { return engine().sequences().IsInvoking(this, key); }

}  // namespace bus
