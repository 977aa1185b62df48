#include "platform/core/build_steps.h"

namespace bus {

namespace {
// The function is a parameter, so it lives in the coroutine frame for as long as the build runs.
BuildSteps RunOnce(std::function<void(Engine&)> build, Engine& engine) {
    build(engine);
    co_return;
}
}  // namespace

SceneBuilder MakeBuilder(std::function<void(Engine&)> build) {
    return [build = std::move(build)](Engine& engine) { return RunOnce(build, engine); };
}

}  // namespace bus
