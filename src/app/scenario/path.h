// Scenario paths: what `BusSetting.moneyText.text`, `PickUpPoint[1].imagePark.fill`,
// `BusSetting.Buses[3].active`, `store.Money` or `time.scale` name, and reading and writing it.
//
// The first segment is `store` (a stored key follows), `time` (`scale`), a registered class
// (its first active component, else its first; `Class[i]` is the i-th in scene order, active or
// not) or else an object's name. Each further segment is a field of the component reached so far
// (a list field takes `[i]`), a field of some component on the object reached so far, or, last, a
// property: text, active, fill, value, sprite, interactable, opacity, enabled, x, y, z, heading,
// roll.
#pragma once
#include <string>

#include "platform/core/registry.h"

namespace bus {
class Engine;
}

namespace bus::scenario {

struct Place {
    enum class Kind { Reference, Field, ListItem, Property, StoreKey, TimeScale };
    Kind kind = Kind::Reference;
    Component* component = nullptr;  // Field, ListItem; Property: the component the path named
    const FieldInfo* field = nullptr;
    std::size_t index = 0;
    GameObject* object = nullptr;    // Property
    std::string name;                // Property name or store key
    Value value;                     // Reference
};

class PathResolver {
public:
    explicit PathResolver(Engine& engine) : engine_(engine) {}

    bool Resolve(const std::string& path, Place& out, std::string& error) const;
    // `hint` picks the type a stored key is read as (int, float or string).
    bool Read(const Place& place, const Value* hint, Value& out, std::string& error) const;
    bool Write(const Place& place, const Value& value, std::string& error) const;

private:
    Engine& engine_;
};

}  // namespace bus::scenario
