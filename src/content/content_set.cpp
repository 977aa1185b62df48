/*
 * Looks up levels and buses by stored index through one shared template. The list must hold at
 * least one entry, since entry 0 is the fallback.
 */
#include "content/content_set.h"

namespace bus {
namespace {

template <class T>
const T& AtOrFirst(const std::vector<T>& items, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return items.front();
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

const LevelData& ContentSet::LevelForIndex(int storedIndex) const { return AtOrFirst(levels, storedIndex); }
const BusModel& ContentSet::BusForIndex(int storedIndex) const { return AtOrFirst(buses, storedIndex); }

}  // namespace bus
