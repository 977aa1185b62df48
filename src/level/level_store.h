// How the level's components reach the save: the engine's store, and stored indexes made safe.
#pragma once
#include <cstddef>

namespace bus {

class Engine;
class KeyValueStore;

// The engine's store. A scene run without one (a tool, a bare test) gets a private empty store in
// memory, so every key reads as missing instead of crashing.
KeyValueStore& LevelStore(Engine& engine);

// Reads the int under `key` as an index into a list of `count` entries. A value that indexes
// nothing (a damaged or hand-edited save) gives 0 and a debug log line naming the key and value.
int StoredIndex(Engine& engine, const char* key, std::size_t count);

}  // namespace bus
