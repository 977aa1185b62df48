// A loosely typed value: what the field registry reads and writes, and what scenarios compare.
#pragma once
#include <string>

namespace bus {

class Component;
class GameObject;

struct Value {
    enum class Type { None, Bool, Int, Float, String, Object, Component, Asset };
    Type type = Type::None;
    bool b = false;
    long long i = 0;
    double f = 0;
    std::string s;  // String; the name of an Asset
    GameObject* object = nullptr;
    Component* component = nullptr;
    const void* asset = nullptr;  // sprites, clips: compared by identity

    static Value Bool(bool v) { Value x; x.type = Type::Bool; x.b = v; return x; }
    static Value Int(long long v) { Value x; x.type = Type::Int; x.i = v; return x; }
    static Value Float(double v) { Value x; x.type = Type::Float; x.f = v; return x; }
    static Value String(std::string v) { Value x; x.type = Type::String; x.s = std::move(v); return x; }
    static Value Object(GameObject* o) { Value x; x.type = Type::Object; x.object = o; return x; }
    static Value Of(Component* c) { Value x; x.type = Type::Component; x.component = c; return x; }
    static Value Asset(const void* a, std::string name) {
        Value x; x.type = Type::Asset; x.asset = a; x.s = std::move(name); return x;
    }

    bool isNumber() const { return type == Type::Bool || type == Type::Int || type == Type::Float; }
    bool isReference() const { return type == Type::Object || type == Type::Component || type == Type::Asset; }
    double number() const { return type == Type::Float ? f : type == Type::Int ? static_cast<double>(i) : (b ? 1 : 0); }
    // The object a reference stands for (a component's object), or null.
    GameObject* referencedObject() const;
    std::string ToString() const;
};

// Equality as scenarios mean it: references by identity (a component equals its object when the
// other side is an object), numbers by value within tolerance, strings exactly.
bool ValuesEqual(const Value& a, const Value& b, double tolerance = 1e-4);

}  // namespace bus
