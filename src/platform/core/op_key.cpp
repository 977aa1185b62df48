/*
 * Maps operation keys to names by linear search; registering a key again replaces its name.
 */
#include "platform/core/op_key.h"

#include <vector>

namespace bus {

namespace {
struct Entry {
    OpKey key;
    std::string name;
};
std::vector<Entry>& Names() {
    static std::vector<Entry> names;
    return names;
}
}  // namespace

void RegisterOperationName(const OpKey& key, std::string_view name) {
    for (auto& e : Names())
        if (e.key == key) { e.name = name; return; }
    Names().push_back({key, std::string(name)});
}

// The view points into the stored string, so a later registration may invalidate it. An unknown
// key gives an empty view.
std::string_view OperationName(const OpKey& key) {
    for (auto& e : Names())
        if (e.key == key) return e.name;
    return {};
}

}  // namespace bus
