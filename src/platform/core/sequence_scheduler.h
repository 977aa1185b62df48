// Runs the timed sequences and timers of one engine.
//
// A sequence is started eagerly: its first step runs inside StartSequence, up to its first wait.
// Once a frame, after the frame handlers, Tick() resumes each sequence whose wait has ended, in
// the order they were started; sequences started during the pass ran their first step already and
// are next looked at in the following pass. Stopping marks a record dead; a coroutine that is
// running right now (a sequence that hides its own owner, or stops itself) is destroyed only when
// it next suspends or returns, never under its own feet. Records live in a vector that is
// compacted after the pass, so a steady frame allocates nothing; frames come from frame_pool.
//
// Timers call a component operation after a delay, or repeatedly, in game time, with the same
// ownership: they end with their owner being disabled or destroyed.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/op_key.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"

namespace bus {

class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& time);
    ~SequenceScheduler();

    // Takes ownership, runs the first step. Returns false when the sequence ended in that step.
    bool Start(Component* owner, const OpKey& key, Sequence seq);
    void Stop(const Component* owner, const OpKey& key);  // every running copy
    void StopAll(const Component* owner);
    bool IsRunning(const Component* owner, const OpKey& key) const;
    int RunningCount(const Component* owner) const;
    std::size_t size() const { return live_; }

    using Thunk = void (*)(Component*, const OpKey&);
    void Invoke(Component* owner, const OpKey& key, Thunk thunk, double delay, double interval);
    void CancelInvoke(const Component* owner, const OpKey& key);
    bool IsInvoking(const Component* owner, const OpKey& key) const;

    // Resumes what is due and fires due timers: the once-a-frame pass.
    void Tick();

    const Time& time() const { return time_; }

private:
    struct Record {
        Sequence::Handle handle;
        Component* owner;
        OpKey key;
        bool dead;
        bool running;
    };
    struct Timer {
        Component* owner;
        OpKey key;
        Thunk thunk;
        double nextAt;
        double interval;  // < 0: once
        bool dead;
    };
    bool Due(const Sequence::promise_type& p) const;
    void Resume(std::size_t index);
    void Compact();
    // The one way sequences and timers stop: every live one of the owner, or only those under
    // key when it is given. A running coroutine is destroyed when it suspends.
    void StopSequences(const Component* owner, const OpKey* key);
    void CancelTimers(const Component* owner, const OpKey* key);
    void Retire(Record& r);  // marks it dead and uncounts it; the handle is the caller's

    const Time& time_;
    std::vector<Record> records_;
    std::vector<Timer> timers_;
    std::size_t live_ = 0;
    int depth_ = 0;  // > 0 while a pass runs or a first step runs: compact later
};

}  // namespace bus
