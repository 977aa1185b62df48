/*
 * Keeps one shared list of class descriptions and scans it in registration order, by class name or
 * by an object's type, and each description by field or operation name, returning null when
 * nothing matches.
 */
#include "platform/core/registry.h"

namespace bus {

const FieldInfo* ClassInfo::Field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ClassInfo::Op(std::string_view n) const {
    for (const auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

const OpInfo* ClassInfo::Op(std::string_view n, bool takesArgument) const {
    for (const auto& o : ops)
        if (o.name == n && o.takesArgument == takesArgument) return &o;
    return nullptr;
}

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

const ClassInfo* Registry::Find(std::string_view className) const {
    for (const auto& c : classes_)
        if (c->name == className) return c.get();
    return nullptr;
}

const ClassInfo* Registry::ClassOf(const Component& c) const {
    // typeid on a reference gives the object's dynamic type and the match is exact, so an
    // unregistered subclass finds nothing, even when its base is registered.
    std::type_index t(typeid(c));
    for (const auto& info : classes_)
        if (info->type == t) return info.get();
    return nullptr;
}

ClassInfo& Registry::Add(std::string name, std::type_index type) {
    auto info = std::make_unique<ClassInfo>();
    info->name = std::move(name);
    info->type = type;
    classes_.push_back(std::move(info));
    return *classes_.back();
}

}  // namespace bus
