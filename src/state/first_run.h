// The first-run set-up: the starting values of a fresh save, written once.
#pragma once

namespace bus {

class KeyValueStore;
class SystemInfo;

// Memory at or below this (MB) gets low graphics quality at first run.
inline constexpr int kLowQualityMemoryMb = 6144;

// Writes the first-run values unless "FirstTimePlay" is exactly "true". Returns whether it wrote.
bool FirstRunSetup(KeyValueStore& store, const SystemInfo& system);

}  // namespace bus
