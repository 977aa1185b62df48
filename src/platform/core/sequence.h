// Timed sequences: C++20 coroutines owned by a component, waiting in game seconds, real seconds
// or one frame between their steps.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/frame_pool.h"

namespace bus {

class SequenceScheduler;

enum class WaitKind : std::uint8_t { None, GameSeconds, RealSeconds, NextFrame };

class Sequence {
public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;             // game or real seconds, by wait
        std::uint64_t wakeFrame = 0;   // NextFrame: first frame count it may resume in

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }  // game logic throws nothing

        static void* operator new(std::size_t size) { return frame_pool::Allocate(size); }
        static void operator delete(void* p, std::size_t size) { frame_pool::Release(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// co_await Seconds(t): resume at the first frame whose game time has reached now + t.
struct Seconds {
    // A constructor, not an aggregate: Seconds(t) from a float then builds with every compiler.
    constexpr explicit Seconds(double s) noexcept : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await RealSeconds(t): like Seconds, in real time, so it runs on while the time scale is 0.
struct RealSeconds {
    constexpr explicit RealSeconds(double s) noexcept : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's sequence pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace bus
