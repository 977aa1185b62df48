// How the level's components reach the save: the engine's store, and stored indexes made safe.
#pragma once
#include <cstddef>

namespace bus {

class Engine;
class GameObject;
class KeyValueStore;
struct Vec3;

// The engine's store. A scene run without one (a tool, a bare test) gets a private empty store in
// memory, so every key reads as missing instead of crashing.
KeyValueStore& LevelStore(Engine& engine);

// Reads the int under `key` as an index into a list of `count` entries. A value that indexes
// nothing (a damaged or hand-edited save) gives 0 and a debug log line naming the key and value.
int StoredIndex(Engine& engine, const char* key, std::size_t count);

// The resumed start pose from the save ("X", "Y", "Z", "YR") for the start marker `start`. False,
// with a log line, when a value is not finite or lies outside the level: the bounding box of
// everything placed in the marker's level, widened by kLevelMargin, and headings beyond
// +-kMaxHeading degrees. The level then starts at the marker as it is.
constexpr float kLevelMargin = 500;  // m
constexpr float kMaxHeading = 720;   // degrees
bool StoredStartPose(Engine& engine, const GameObject& start, Vec3& position, float& heading);

}  // namespace bus
