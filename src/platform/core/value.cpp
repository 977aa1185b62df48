/*
 * Reads, prints and compares loosely typed values. The type tag decides which fields count, and a
 * component is matched with an object through the object it sits on.
 */
#include "platform/core/value.h"

#include <cmath>
#include <cstdio>

#include "platform/core/game_object.h"

namespace bus {

GameObject* Value::referencedObject() const {
    if (type == Type::Object) return object;
    if (type == Type::Component && component) return &component->gameObject();
    return nullptr;
}

std::string Value::ToString() const {
    char buf[64];
    switch (type) {
        case Type::None: return "none";
        case Type::Bool: return b ? "true" : "false";
        case Type::Int: return std::to_string(i);
        case Type::Float:
            std::snprintf(buf, sizeof buf, "%.6g", f);
            return buf;
        case Type::String: return "\"" + s + "\"";
        case Type::Object: return object ? "object '" + object->name + "'" : "none";
        case Type::Component: return component ? "component on '" + component->gameObject().name + "'" : "none";
        case Type::Asset: return asset ? "asset '" + s + "'" : "none";
    }
    return "?";
}

bool ValuesEqual(const Value& a, const Value& b, double tolerance) {
    using T = Value::Type;
    if (a.type == T::None || b.type == T::None) {
        // "none" matches a null reference of any kind.
        auto isNull = [](const Value& v) {
            // A typed reference holding null counts as none; a number never does, so Int 0 differs
            // from none.
            return v.type == T::None || (v.isReference() && !v.object && !v.component && !v.asset);
        };
        return isNull(a) && isNull(b);
    }
    // Bool counts as 1 or 0, so true equals Int 1 and, at the default tolerance, Float 1.00005.
    if (a.isNumber() && b.isNumber()) return std::fabs(a.number() - b.number()) <= tolerance;
    if (a.type == T::String && b.type == T::String) return a.s == b.s;
    // Settled before the general case below, where referencedObject() is null for an asset and two
    // different ones would compare equal.
    if (a.type == T::Asset || b.type == T::Asset) return a.type == b.type && a.asset == b.asset;
    if (a.isReference() && b.isReference()) {
        // Two components of one object stay distinct.
        if (a.type == T::Component && b.type == T::Component) return a.component == b.component;
        return a.referencedObject() == b.referencedObject();
    }
    return false;
}

}  // namespace bus
