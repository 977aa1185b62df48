// The builder of the "Game Play" scene: the level controller with the whole driving screen, one
// level object per city and one bus per bus model, built in chunks so a background load can
// show real progress.
#pragma once
#include "platform/core/build_steps.h"

namespace bus {

class Engine;
struct ContentSet;

// content must outlive every scene built from it (the app keeps it for the whole run).
BuildSteps BuildGamePlay(Engine& engine, const ContentSet& content);

}  // namespace bus
