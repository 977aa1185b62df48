// A scene builder as a coroutine: it creates objects and co_yields its progress (0..1) between
// chunks of work, so a background load can spread the build over frames.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/frame_pool.h"

namespace bus {

class Engine;

class BuildSteps {
public:
    struct promise_type {
        float progress = 0;
        std::exception_ptr error;
        BuildSteps get_return_object() { return BuildSteps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float p) noexcept { progress = p; return {}; }
        void return_void() noexcept {}
        // Loaders may throw on bad content; the load reports it instead of crashing.
        void unhandled_exception() noexcept { error = std::current_exception(); }
        static void* operator new(std::size_t size) { return frame_pool::Allocate(size); }
        static void operator delete(void* p, std::size_t size) { frame_pool::Release(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    BuildSteps() = default;
    explicit BuildSteps(Handle h) : h_(h) {}
    BuildSteps(BuildSteps&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    BuildSteps& operator=(BuildSteps&& o) noexcept {
        if (this != &o) { if (h_) h_.destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~BuildSteps() { if (h_) h_.destroy(); }

    // Runs to the next yield; false once the builder has finished. Rethrows a builder's error.
    bool Step() {
        if (!h_ || h_.done()) return false;
        h_.resume();
        if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, {}));
        return !h_.done();
    }
    float progress() const { return h_ ? h_.promise().progress : 1.0f; }

private:
    Handle h_{};
};

using SceneBuilder = std::function<BuildSteps(Engine&)>;

// Wraps a plain function as a builder with one step.
SceneBuilder MakeBuilder(std::function<void(Engine&)> build);

}  // namespace bus
