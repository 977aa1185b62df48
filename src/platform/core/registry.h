// The field and operation registry: each component class lists, in one place, its fields (value
// and reference fields, class-wide ones too) and its public operations by their names. Scene
// builders bind buttons through it; scenarios read, write and call through it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/checked_number.h"
#include "platform/core/game_object.h"
#include "platform/core/value.h"

namespace bus {

// A list field gets size and at, any other field get and set. The pair that does not apply stays
// empty, and calling an empty std::function throws, so look at isList first. Class-wide fields
// ignore the component pointer.
struct FieldInfo {
    std::string name;
    bool isStatic = false;
    bool isList = false;
    std::function<Value(Component*)> get;  // scalar fields
    std::function<bool(Component*, const Value&)> set;
    std::function<std::size_t(Component*)> size;  // list fields
    std::function<Value(Component*, std::size_t)> at;
};

// A call that returns true says only that the argument was accepted. For a sequence it does not
// tell whether the sequence is still running, because the result of StartSequence is dropped.
struct OpInfo {
    std::string name;
    bool takesArgument = false;
    bool isSequence = false;
    std::function<bool(Component*, const Value&)> call;  // false when the argument does not fit
};

struct ClassInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    // The result points into the fields vector, so it holds only while no further field is added;
    // the same goes for Op and the ops vector.
    const FieldInfo* Field(std::string_view n) const;
    const OpInfo* Op(std::string_view n) const;
    // Some classes have two operations of one name, with and without an argument.
    const OpInfo* Op(std::string_view n, bool takesArgument) const;
};

class Registry {
public:
    static Registry& Instance();
    const ClassInfo* Find(std::string_view className) const;
    const ClassInfo* ClassOf(const Component& c) const;
    ClassInfo& Add(std::string name, std::type_index type);
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
    // Held by pointer so that a ClassInfo stays at its address when the vector grows: Describe
    // keeps a reference to its entry while T::Describe runs, and that may register further
    // classes.
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

namespace reflect {

template <class X>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};

// Chooses the Value kind at compile time. bool is tested before the integral types because it is
// one of them and would otherwise become an Int. Enums travel as their number, component pointers
// as components, and any other pointer except GameObject* as an asset.
template <class F>
Value ToValue(const F& v) {
    if constexpr (std::is_same_v<F, bool>) {
        return Value::Bool(v);
    } else if constexpr (std::is_enum_v<F>) {
        return Value::Int(static_cast<long long>(v));
    } else if constexpr (std::is_integral_v<F>) {
        return Value::Int(static_cast<long long>(v));
    } else if constexpr (std::is_floating_point_v<F>) {
        return Value::Float(static_cast<double>(v));
    } else if constexpr (std::is_same_v<F, std::string>) {
        return Value::String(v);
    } else if constexpr (std::is_same_v<F, GameObject*>) {
        return Value::Object(v);
    } else if constexpr (std::is_pointer_v<F>) {
        using P = std::remove_cv_t<std::remove_pointer_t<F>>;
        if constexpr (std::is_base_of_v<Component, P>) {
            return Value::Of(const_cast<P*>(v));
        } else {
            return Value::Asset(v, v ? std::string(v->name) : std::string());
        }
    } else {
        static_assert(sizeof(F) == 0, "field type not supported by the registry");
    }
}

// Counterpart of ToValue, returning false when the value does not fit F. It is lenient in places:
// a bool takes any number, nonzero being true, and a component can be found through another
// reference to its object.
template <class F>
bool FromValue(const Value& v, F& out) {
    using T = Value::Type;
    if constexpr (std::is_same_v<F, bool>) {
        if (!v.isNumber()) return false;
        out = v.number() != 0;
    } else if constexpr (std::is_enum_v<F>) {
        std::underlying_type_t<F> raw{};
        // The number is checked against the range of the enum's underlying type, not against its
        // enumerators.
        if (!v.isNumber() || !CheckedIntegral(v.number(), raw)) return false;
        out = static_cast<F>(raw);
    } else if constexpr (std::is_integral_v<F>) {
        if (!v.isNumber()) return false;
        if (v.type == Value::Type::Int) {  // exact for every long long, unlike a trip through double
            // For a 32-bit int field, 3000000000 is refused here instead of wrapping to a negative
            // number in the cast.
            if (!std::in_range<F>(v.i)) return false;
            out = static_cast<F>(v.i);
            return true;
        }
        if (!CheckedIntegral(v.number(), out)) return false;
    } else if constexpr (std::is_floating_point_v<F>) {
        if (!v.isNumber() || !CheckedFloating(v.number(), out)) return false;
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (v.type != T::String) return false;
        out = v.s;
    } else if constexpr (std::is_same_v<F, GameObject*>) {
        if (v.type != T::None && !v.isReference()) return false;
        out = v.referencedObject();
    } else if constexpr (std::is_pointer_v<F>) {
        using P = std::remove_cv_t<std::remove_pointer_t<F>>;
        if constexpr (std::is_base_of_v<Component, P>) {
            if (v.type == T::None) { out = nullptr; return true; }
            if (v.type == T::Component) {
                // A component of the wanted class or a subclass is taken as it is. Otherwise the
                // search goes on with the object the value refers to, so a value holding one
                // component can fill a field of another class found on that object.
                out = dynamic_cast<P*>(v.component);
                if (out) return true;
            }
            GameObject* o = v.referencedObject();
            out = o ? o->GetComponent<P>() : nullptr;
            return out != nullptr;
        } else {
            if (v.type == T::None) { out = nullptr; return true; }
            if (v.type != T::Asset) return false;
            out = static_cast<F>(v.asset);
        }
    } else {
        static_assert(sizeof(F) == 0, "field type not supported by the registry");
    }
    return true;
}

// Operation arguments: values, strings, objects, and components by pointer or reference.
template <class A>
struct Arg {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    // A reference cannot be declared first and filled later, so a parameter P& for a component
    // class is held as P* and Pass dereferences it. Other parameters are held by value, const
    // std::string& as a std::string for example.
    static constexpr bool kComponentRef = std::is_reference_v<A> && std::is_base_of_v<Component, D>;
    using Stored = std::conditional_t<kComponentRef, D*, D>;
    static bool Read(const Value& v, Stored& out) { return FromValue(v, out); }
    static decltype(auto) Pass(Stored& s) {
        if constexpr (kComponentRef) return static_cast<D&>(*s); else return static_cast<Stored&>(s);
    }
};

}  // namespace reflect

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // B is T or one of its bases: a class may keep its fields in blocks it inherits.
    template <class F, class B>
    ClassBuilder& Field(const char* name, F B::*declared) {
        static_assert(std::is_base_of_v<B, T>);
        // A pointer to a member of a base converts implicitly to one of T, which lets the
        // accessors below start from T alone. They cast with an unchecked static_cast, so the
        // component handed in must be a T.
        F T::*member = declared;
        FieldInfo fi;
        fi.name = name;
        if constexpr (reflect::IsVector<F>::value) {
            fi.isList = true;
            fi.size = [member](Component* c) { return (static_cast<T*>(c)->*member).size(); };
            fi.at = [member](Component* c, std::size_t i) {
                auto& list = static_cast<T*>(c)->*member;
                return i < list.size() ? reflect::ToValue(list[i]) : Value{};
            };
        } else {
            fi.get = [member](Component* c) { return reflect::ToValue(static_cast<T*>(c)->*member); };
            fi.set = [member](Component* c, const Value& v) {
                return reflect::FromValue(v, static_cast<T*>(c)->*member);
            };
        }
        info_.fields.push_back(std::move(fi));
        return *this;
    }

    template <class F>
    ClassBuilder& Static(const char* name, F* variable) {
        FieldInfo fi;
        fi.name = name;
        fi.isStatic = true;
        // Captures the variable's address, not its value, so the variable must live as long as the
        // registry entry.
        fi.get = [variable](Component*) { return reflect::ToValue(*variable); };
        fi.set = [variable](Component*, const Value& v) { return reflect::FromValue(v, *variable); };
        info_.fields.push_back(std::move(fi));
        return *this;
    }

    ClassBuilder& Op(const char* name, void (T::*op)()) {
        Add(name, false, false, [op](Component* c, const Value&) {
            (static_cast<T*>(c)->*op)();
            return true;
        });
        // The scheduler knows a sequence or timer by its OpKey; this entry lets the key be turned
        // back into a name.
        RegisterOperationName(OpKey::Of(op), name);
        return *this;
    }
    template <class A>
    ClassBuilder& Op(const char* name, void (T::*op)(A)) {
        Add(name, true, false, [op](Component* c, const Value& v) {
            typename reflect::Arg<A>::Stored arg{};
            if (!reflect::Arg<A>::Read(v, arg)) return false;
            (static_cast<T*>(c)->*op)(reflect::Arg<A>::Pass(arg));
            return true;
        });
        RegisterOperationName(OpKey::Of(op), name);
        return *this;
    }
    ClassBuilder& Seq(const char* name, Sequence (T::*op)()) {
        Add(name, false, true, [op](Component* c, const Value&) {
            // Calling op directly would only create a coroutine suspended before its first
            // statement and destroy it with the returned Sequence. StartSequence gives it an owner
            // and runs it.
            static_cast<T*>(c)->StartSequence(op);
            return true;
        });
        RegisterOperationName(OpKey::Of(op), name);
        return *this;
    }
    template <class A>
    ClassBuilder& Seq(const char* name, Sequence (T::*op)(A)) {
        Add(name, true, true, [op](Component* c, const Value& v) {
            typename reflect::Arg<A>::Stored arg{};
            if (!reflect::Arg<A>::Read(v, arg)) return false;
            static_cast<T*>(c)->StartSequence(op, reflect::Arg<A>::Pass(arg));
            return true;
        });
        RegisterOperationName(OpKey::Of(op), name);
        return *this;
    }

private:
    void Add(const char* name, bool arg, bool seq, std::function<bool(Component*, const Value&)> call) {
        info_.ops.push_back({name, arg, seq, std::move(call)});
    }
    ClassInfo& info_;
};

// Registers T under its name, with the fields and operations its Describe lists. Idempotent.
template <class T>
const ClassInfo& Describe(const char* name) {
    Registry& r = Registry::Instance();
    // The name alone identifies a class here: a second call with it returns the first entry and
    // does not run T::Describe again.
    if (const ClassInfo* known = r.Find(name)) return *known;
    // The entry is in the list before T::Describe fills it, so a nested Describe with the same
    // name returns it instead of recursing.
    ClassInfo& info = r.Add(name, std::type_index(typeid(T)));
    ClassBuilder<T> builder(info);
    T::Describe(builder);
    return info;
}

}  // namespace bus
