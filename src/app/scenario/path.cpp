/*
 * Turns a dotted path into a Place and then reads or writes that Place, so one lookup serves both
 * directions. Resolve splits the text, picks a starting component or object from the first
 * segment, and walks the other segments by carrying a Value from step to step. A Place keeps raw
 * pointers to what it found, so it should be used before frames run or a scene loads. Read and
 * Write first deal with the kinds of Place that are not properties, then compare the property name
 * case by case. A failed call returns false with the reason in error.
 */
#include "app/scenario/path.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/core/checked_number.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace bus::scenario {

namespace {

// One dotted part of a path; index stays -1 when the part has no brackets.
struct Segment {
    std::string name;
    long index = -1;
};

// Cuts the path at each dot: PickUpPoint[1].imagePark.fill gives PickUpPoint with index 1, then
// imagePark and fill with index -1. On success out holds at least one segment, which lets Resolve
// take segs[0] unchecked.
bool Split(const std::string& path, std::vector<Segment>& out, std::string& error) {
    std::size_t start = 0;
    // The bound is <= so that a trailing dot or an empty path still yields one empty part, which
    // is then rejected as an empty segment.
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        Segment s;
        std::size_t open = part.find('[');
        if (open != std::string::npos) {
            std::size_t close = part.find(']', open);
            // The first closing bracket must end the part, so a[1]b and a[1][2] are both refused.
            if (close == std::string::npos || close != part.size() - 1) {
                error = "bad index in '" + part + "'";
                return false;
            }
            char* end = nullptr;
            std::string digits = part.substr(open + 1, close - open - 1);
            s.index = std::strtol(digits.c_str(), &end, 10);
            // strtol stops at the first character that is no digit, so 1x leaves *end at x; a[] is
            // caught by the empty check.
            if (digits.empty() || *end != '\0' || s.index < 0) {
                error = "bad index in '" + part + "'";
                return false;
            }
            part = part.substr(0, open);
        }
        if (part.empty()) {
            error = "empty segment in '" + path + "'";
            return false;
        }
        s.name = part;
        out.push_back(std::move(s));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return true;
}

constexpr std::array<const char*, 13> kProperties = {"text", "active", "fill", "value", "sprite",
                                                      "interactable", "opacity", "enabled", "x",
                                                      "y", "z", "heading", "roll"};

bool IsProperty(const std::string& s) {
    for (const char* p : kProperties)
        if (s == p) return true;
    return false;
}

// Finds a component on `o` whose class has a field called `name`.
Component* ComponentWithField(GameObject* o, const std::string& name, const FieldInfo*& field) {
    for (auto& c : o->components()) {
        const ClassInfo* info = Registry::Instance().ClassOf(*c);
        if (!info) continue;
        // The assignment in the condition hands the field to the caller along with its owner; the
        // first component in order wins when several have the name.
        if ((field = info->Field(name))) return c.get();
    }
    return nullptr;
}

// Folds angles above 180 to negative ones: 350 becomes -10, while 180 stays 180, so a small lean
// to either side reads as a small number.
float SignedDegrees(float d) { return d > 180.0f ? d - 360.0f : d; }

}  // namespace

bool PathResolver::Resolve(const std::string& path, Place& out, std::string& error) const {
    std::vector<Segment> segs;
    if (!Split(path, segs, error)) return false;
    const Segment& head = segs[0];
    // store and time are taken before the class and object lookups, so a class or object with such
    // a name cannot be reached as a first segment.
    if (head.name == "store") {
        if (segs.size() != 2) { error = "store paths are store.<Key>"; return false; }
        out.kind = Place::Kind::StoreKey;
        out.name = segs[1].name;
        return true;
    }
    if (head.name == "time") {
        if (segs.size() != 2 || segs[1].name != "scale") { error = "time paths are time.scale"; return false; }
        out.kind = Place::Kind::TimeScale;
        return true;
    }

    Value cur;
    if (const ClassInfo* cls = Registry::Instance().Find(head.name)) {
        std::vector<Component*> all;
        engine_.FindAll(all);
        std::vector<Component*> ofClass;
        // Exact type match: a component of a derived class does not count towards the index of its
        // base.
        for (Component* c : all)
            if (std::type_index(typeid(*c)) == cls->type) ofClass.push_back(c);
        Component* chosen = nullptr;
        if (head.index >= 0) {
            if (static_cast<std::size_t>(head.index) >= ofClass.size()) {
                error = head.name + "[" + std::to_string(head.index) + "]: only " +
                        std::to_string(ofClass.size()) + " in the scene";
                return false;
            }
            chosen = ofClass[head.index];
        } else {
            // Without an index an active component is preferred, but an inactive one is taken when
            // there is no other, so hidden objects can still be named.
            for (Component* c : ofClass)
                if (c->gameObject().activeInHierarchy()) { chosen = c; break; }
            if (!chosen && !ofClass.empty()) chosen = ofClass.front();
        }
        if (!chosen) { error = "no " + head.name + " in the scene"; return false; }
        cur = Value::Of(chosen);
    } else {
        GameObject* o = engine_.FindAny(head.name);
        if (!o) { error = "'" + head.name + "' is neither a component type nor an object"; return false; }
        cur = Value::Object(o);
    }

    // Each turn replaces cur with what the segment names. The order of the lookups decides between
    // equal names: a field of the component reached, then a property, then a field of another
    // component on the same object, then a child object. A field called text on the reached
    // component thus hides the property text, while the property hides such a field on a
    // neighbouring component.
    for (std::size_t i = 1; i < segs.size(); ++i) {
        const Segment& seg = segs[i];
        const bool last = i + 1 == segs.size();
        GameObject* obj = cur.referencedObject();
        if (!obj) {
            error = "'" + seg.name + "': the path before it names nothing";
            return false;
        }
        Component* comp = cur.type == Value::Type::Component ? cur.component : nullptr;
        const FieldInfo* field = nullptr;
        if (comp) {
            if (const ClassInfo* info = Registry::Instance().ClassOf(*comp)) field = info->Field(seg.name);
        }
        if (!field && IsProperty(seg.name)) {
            if (!last) { error = "property '" + seg.name + "' must end the path"; return false; }
            out.kind = Place::Kind::Property;
            out.object = obj;
            out.component = comp;
            out.name = seg.name;
            return true;
        }
        // Replaces comp as well, because get, at and size must be called with the component that
        // owns the field.
        if (!field) comp = ComponentWithField(obj, seg.name, field);
        if (!field) {
            if (GameObject* child = obj->FindChild(seg.name)) {
                cur = Value::Object(child);
                continue;
            }
            error = "no field '" + seg.name + "' on '" + obj->name + "'";
            return false;
        }
        if (field->isList) {
            if (seg.index < 0) { error = "list field '" + seg.name + "' needs an index"; return false; }
            std::size_t n = field->size(comp);
            // Checked against the length at this moment; a list that shrinks before Read would
            // make the stored index stale.
            if (static_cast<std::size_t>(seg.index) >= n) {
                error = seg.name + "[" + std::to_string(seg.index) + "]: the list has " + std::to_string(n);
                return false;
            }
            if (last) {
                out.kind = Place::Kind::ListItem;
                out.component = comp;
                out.field = field;
                out.index = static_cast<std::size_t>(seg.index);
                return true;
            }
            cur = field->at(comp, static_cast<std::size_t>(seg.index));
            continue;
        }
        if (seg.index >= 0) { error = "'" + seg.name + "' is not a list"; return false; }
        if (last) {
            out.kind = Place::Kind::Field;
            out.component = comp;
            out.field = field;
            return true;
        }
        cur = field->get(comp);
    }
    // Reached by a lone first segment or by a path that ends at a child object; fields and
    // properties have returned inside the loop.
    out.kind = Place::Kind::Reference;
    out.value = cur;
    return true;
}

bool PathResolver::Read(const Place& place, const Value* hint, Value& out, std::string& error) const {
    switch (place.kind) {
        case Place::Kind::Reference: out = place.value; return true;
        case Place::Kind::Field: out = place.field->get(place.component); return true;
        case Place::Kind::ListItem: out = place.field->at(place.component, place.index); return true;
        case Place::Kind::TimeScale: out = Value::Float(engine_.time().timeScale); return true;
        case Place::Kind::StoreKey: {
            if (!engine_.store) { error = "no store"; return false; }
            const KeyValueStore& s = *engine_.store;
            // A key is asked for in the type of the hint: expecting 5.0 reads a float, expecting 5
            // reads an int, and so does a missing hint or a true.
            if (hint && hint->type == Value::Type::String) out = Value::String(s.ReadString(place.name));
            else if (hint && hint->type == Value::Type::Float) out = Value::Float(s.ReadFloat(place.name));
            else out = Value::Int(s.ReadInt(place.name));
            return true;
        }
        case Place::Kind::Property: break;
    }
    GameObject* o = place.object;
    const std::string& p = place.name;
    auto need = [&](auto* c, const char* what) {
        if (!c) error = "'" + o->name + "' has no " + what;
        return c != nullptr;
    };
    // Asks about the hierarchy, so after active is written as 1 this can still read false when a
    // parent is inactive.
    if (p == "active") { out = Value::Bool(o->activeInHierarchy()); return true; }
    if (p == "x") { out = Value::Float(o->position().x); return true; }
    if (p == "y") { out = Value::Float(o->position().y); return true; }
    if (p == "z") { out = Value::Float(o->position().z); return true; }
    if (p == "heading") { out = Value::Float(o->eulerAngles().y); return true; }
    if (p == "roll") { out = Value::Float(SignedDegrees(o->eulerAngles().z)); return true; }
    if (p == "enabled") {
        if (!place.component) { error = ".enabled needs a path that names a component"; return false; }
        out = Value::Bool(place.component->enabled());
        return true;
    }
    if (p == "text") {
        auto* t = o->GetComponent<Text>();
        if (!need(t, "text")) return false;
        out = Value::String(t->text);
        return true;
    }
    if (p == "fill" || p == "sprite") {
        auto* img = o->GetComponent<Image>();
        if (!need(img, "image")) return false;
        out = p == "fill" ? Value::Float(img->fillAmount())
                          : Value::Asset(img->sprite, img->sprite ? img->sprite->name : "");
        return true;
    }
    if (p == "value") {
        auto* s = o->GetComponent<Slider>();
        if (!need(s, "slider")) return false;
        out = Value::Float(s->value());
        return true;
    }
    if (p == "interactable") {
        auto* b = o->GetComponent<Button>();
        if (!need(b, "button")) return false;
        out = Value::Bool(b->interactable);
        return true;
    }
    if (p == "opacity") {
        auto* ov = o->GetComponent<Overlay>();
        if (!need(ov, "overlay")) return false;
        out = Value::Float(ov->opacity());
        return true;
    }
    error = "unknown property '" + p + "'";
    return false;
}

bool PathResolver::Write(const Place& place, const Value& v, std::string& error) const {
    auto mismatch = [&](const char* what) {
        error = std::string("cannot write ") + v.ToString() + " as " + what;
        return false;
    };
    float f = 0;  // the value as a float, when it is a number a float can hold
    // Worked out once up front; f is meaningful only when fitsFloat is true, and a number beyond
    // float range such as 1e39 is treated as a mismatch.
    const bool fitsFloat = v.isNumber() && CheckedFloating(v.number(), f);
    switch (place.kind) {
        case Place::Kind::Reference: error = "a reference path cannot be written"; return false;
        case Place::Kind::ListItem: error = "list items cannot be written"; return false;
        case Place::Kind::Field:
            if (!place.field->set(place.component, v)) return mismatch(place.field->name.c_str());
            return true;
        case Place::Kind::TimeScale:
            if (!fitsFloat) return mismatch("a time scale");
            engine_.time().timeScale = v.number();
            return true;
        case Place::Kind::StoreKey:
            if (!engine_.store) { error = "no store"; return false; }
            // The type of the value picks the kind of the entry: 5 is written as an int, 5.0 as a
            // float. An Int outside int, such as 3000000000, falls through to the mismatch.
            if (v.type == Value::Type::String) engine_.store->WriteString(place.name, v.s);
            else if (v.type == Value::Type::Float && fitsFloat) engine_.store->WriteFloat(place.name, f);
            else if (v.type == Value::Type::Int && std::in_range<int>(v.i)) engine_.store->WriteInt(place.name, static_cast<int>(v.i));
            else return mismatch("a stored value");
            return true;
        case Place::Kind::Property: break;
    }
    GameObject* o = place.object;
    const std::string& p = place.name;
    if (p == "active") {
        if (!v.isNumber()) return mismatch(".active");
        o->SetActive(v.number() != 0);
        return true;
    }
    if (p == "enabled") {
        if (!place.component || !v.isNumber()) return mismatch(".enabled");
        place.component->SetEnabled(v.number() != 0);
        return true;
    }
    if (p == "x" || p == "y" || p == "z") {
        if (!fitsFloat) return mismatch(p.c_str());
        // Position is set as a whole, so the other two coordinates are read first and put back.
        Vec3 pos = o->position();
        (p == "x" ? pos.x : p == "y" ? pos.y : pos.z) = f;
        o->SetPosition(pos);
        return true;
    }
    if (p == "heading") {
        if (!fitsFloat) return mismatch(".heading");
        // x and z are kept, so turning the object does not level its roll.
        Vec3 e = o->eulerAngles();
        o->SetEulerAngles({e.x, f, e.z});
        return true;
    }
    if (p == "text") {
        // A missing component and a value of the wrong type give the same message here, unlike in
        // Read.
        auto* t = o->GetComponent<Text>();
        if (!t || v.type != Value::Type::String) return mismatch(".text");
        t->text = v.s;
        return true;
    }
    if (p == "fill") {
        auto* img = o->GetComponent<Image>();
        if (!img || !fitsFloat) return mismatch(".fill");
        img->SetFillAmount(f);
        return true;
    }
    if (p == "value") {
        auto* s = o->GetComponent<Slider>();
        if (!s || !fitsFloat) return mismatch(".value");
        s->SetValue(f);
        return true;
    }
    if (p == "interactable") {
        auto* b = o->GetComponent<Button>();
        if (!b || !v.isNumber()) return mismatch(".interactable");
        b->interactable = v.number() != 0;
        return true;
    }
    if (p == "opacity") {
        auto* ov = o->GetComponent<Overlay>();
        if (!ov || !fitsFloat) return mismatch(".opacity");
        ov->SetOpacity(f);
        return true;
    }
    // roll and sprite end here: Read knows them, Write does not.
    error = "property '" + p + "' cannot be written";
    return false;
}

}  // namespace bus::scenario
