// One value of the save store: a key holds exactly one int, float or string.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace bus {

struct StoredValue {
    // The numbers are what the save file's `type` column holds: never renumber them.
    enum class Type : int { Int = 1, Float = 2, String = 3 };

    Type type = Type::Int;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    // True while the latest write of this key waits for a flush.
    bool pending = false;
};

using StoreCache = std::unordered_map<std::string, StoredValue>;

}  // namespace bus
