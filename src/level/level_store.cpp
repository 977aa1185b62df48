#include "level/level_store.h"

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace bus {

KeyValueStore& LevelStore(Engine& engine) {
    if (engine.store) return *engine.store;
    static std::unique_ptr<KeyValueStore> none = KeyValueStore::InMemory();
    return *none;
}

int StoredIndex(Engine& engine, const char* key, std::size_t count) {
    const int stored = LevelStore(engine).ReadInt(key);
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) return stored;
    if (stored == 0) return 0;  // an empty list: the caller has nothing to index anyway
    engine.log().Write(std::string(key) + " " + std::to_string(stored) + " indexes none of " +
                       std::to_string(count) + " entries; using 0");
    return 0;
}

}  // namespace bus
