/*
 * Drives coroutines and delayed calls against the engine's clock. An awaiter writes its wait
 * condition into the coroutine's promise, Due compares it with the time, and Resume runs the next
 * step. Steps and timer calls may start or stop others, so stopped entries stay in place, marked
 * dead, until Compact runs with depth_ back at 0; indices stay valid until then, references may
 * not. The owner's scheduledCount_ covers its live sequences and timers together, while live_
 * counts sequences alone.
 */
#include "platform/core/sequence_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"

namespace bus {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // 1/60 steps summed in double must still reach a wait's end
}

void Seconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::GameSeconds;
    p.wakeAt = p.scheduler->time().gameTime + seconds;
}

void RealSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::RealSeconds;
    p.wakeAt = p.scheduler->time().realTime + seconds;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::NextFrame;
    // Inside a frame, the next frame's pass; between frames (start-up, tests), the coming one.
    const Time& t = p.scheduler->time();
    p.wakeFrame = t.inFrame ? t.frameCount + 1 : t.frameCount;
}

SequenceScheduler::SequenceScheduler(const Time& time) : time_(time) {
    records_.reserve(256);
    timers_.reserve(64);
}

SequenceScheduler::~SequenceScheduler() {
    for (auto& r : records_)
        if (r.handle) r.handle.destroy();
}

bool SequenceScheduler::Start(Component* owner, const OpKey& key, Sequence seq) {
    Sequence::Handle h = seq.Release();
    if (!h) return false;
    // Must precede the first step, because the awaiters read the time through this pointer.
    h.promise().scheduler = this;
    records_.push_back({h, owner, key, false, false});
    ++owner->scheduledCount_;
    ++live_;
    std::size_t index = records_.size() - 1;
    ++depth_;
    Resume(index);
    --depth_;
    // Looked up by index because the step may have grown the vector. The record is still there
    // even if the sequence ended, since depth_ kept nested calls from compacting.
    bool alive = records_[index].handle != nullptr;
    if (depth_ == 0 && !alive) Compact();
    return alive;
}

void SequenceScheduler::Resume(std::size_t index) {
    records_[index].running = true;
    Sequence::Handle h = records_[index].handle;
    h.resume();
    Record& r = records_[index];  // the vector may have grown during the step
    r.running = false;
    // A sequence stopped during its own step was already retired by StopSequences, so only its
    // frame is left to destroy; retiring it again would lower the counts twice.
    if (h.done() || r.dead) {
        h.destroy();
        r.handle = nullptr;
        if (!r.dead) Retire(r);
    }
}

void SequenceScheduler::Retire(Record& r) {
    r.dead = true;
    --r.owner->scheduledCount_;
    --live_;
}

namespace {
// Every live record or timer of owner, or only those under key when it is given.
template <class List, class Kill>
void ForEachLive(List& list, const Component* owner, const OpKey* key, Kill kill) {
    for (auto& item : list)
        if (!item.dead && item.owner == owner && (!key || item.key == *key)) kill(item);
}
}  // namespace

void SequenceScheduler::StopSequences(const Component* owner, const OpKey* key) {
    // The count covers timers too, so zero proves there is nothing to scan for.
    if (owner->scheduledCount_ == 0) return;
    ForEachLive(records_, owner, key, [this](Record& r) {
        Retire(r);
        if (!r.running) {  // a running one is destroyed when it suspends
            r.handle.destroy();
            r.handle = nullptr;
        }
    });
}

void SequenceScheduler::CancelTimers(const Component* owner, const OpKey* key) {
    if (owner->scheduledCount_ == 0) return;
    ForEachLive(timers_, owner, key, [](Timer& t) {
        t.dead = true;
        --t.owner->scheduledCount_;
    });
}

void SequenceScheduler::Stop(const Component* owner, const OpKey& key) { StopSequences(owner, &key); }

void SequenceScheduler::StopAll(const Component* owner) {
    StopSequences(owner, nullptr);
    CancelTimers(owner, nullptr);
}

bool SequenceScheduler::IsRunning(const Component* owner, const OpKey& key) const {
    if (owner->scheduledCount_ == 0) return false;
    for (const auto& r : records_)
        if (!r.dead && r.owner == owner && r.key == key) return true;
    return false;
}

int SequenceScheduler::RunningCount(const Component* owner) const {
    int n = 0;
    for (const auto& r : records_)
        if (!r.dead && r.owner == owner) ++n;
    return n;
}

void SequenceScheduler::Invoke(Component* owner, const OpKey& key, Thunk thunk, double delay,
                               double interval) {
    timers_.push_back({owner, key, thunk, time_.gameTime + delay, interval, false});
    ++owner->scheduledCount_;
}

void SequenceScheduler::CancelInvoke(const Component* owner, const OpKey& key) { CancelTimers(owner, &key); }

bool SequenceScheduler::IsInvoking(const Component* owner, const OpKey& key) const {
    for (const auto& t : timers_)
        if (!t.dead && t.owner == owner && t.key == key) return true;
    return false;
}

bool SequenceScheduler::Due(const Sequence::promise_type& p) const {
    switch (p.wait) {
        case WaitKind::GameSeconds: return time_.gameTime + kTimeEpsilon >= p.wakeAt;
        case WaitKind::RealSeconds: return time_.realTime + kTimeEpsilon >= p.wakeAt;
        case WaitKind::NextFrame: return time_.frameCount >= p.wakeFrame;
        case WaitKind::None: return true;
    }
    return true;
}

void SequenceScheduler::Tick() {
    ++depth_;
    // Only records present when the pass began: a sequence started in a step already ran its
    // first step and waits for the next pass.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Record& r = records_[i];
        // dead is tested first, since a dead record may hold a null handle whose promise cannot be
        // read.
        if (r.dead || !Due(r.handle.promise())) continue;
        Resume(i);
    }
    // Counted after the sequences have run: a timer with no delay set in one of their steps can
    // fire in this pass, while one added by a timer call waits for the next.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].dead || time_.gameTime + kTimeEpsilon < timers_[i].nextAt) continue;
        // A copy, because the call may add timers and move the vector. The entry is updated before
        // the call, so a one-shot timer can schedule itself again from inside it.
        Timer t = timers_[i];
        if (t.interval < 0) {
            timers_[i].dead = true;
            --t.owner->scheduledCount_;
        } else {
            // A repeating timer fires at most once a frame; it keeps its phase.
            double next = t.nextAt + (t.interval > 0 ? t.interval : Time::fixedDeltaTime);
            // With interval 0.5 and a call due at 1.0, a pass at 1.1 sets 1.5. A pass at 1.7 finds
            // 1.5 already past and sets 2.2, dropping the missed call.
            if (next + kTimeEpsilon < time_.gameTime) next = time_.gameTime + t.interval;
            timers_[i].nextAt = next;
        }
        t.thunk(t.owner, t.key);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void SequenceScheduler::Compact() {
    // remove_if keeps the order of the survivors, so sequences go on resuming in the order they
    // were started.
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const Record& r) { return r.dead && !r.running && !r.handle; }),
                   records_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
                  timers_.end());
}

}  // namespace bus
