/*
 * Keeps one SceneItem for each slot of the engine's object list, holding what is needed to draw
 * that object: its kind, model, colour and the components that move it. Refresh compares the two
 * lists slot by slot and has Classify fill in the slots whose object changed. Classify takes
 * models from the shared ModelPool by a key made of the values they are built from, so like
 * objects share one. LitSignalLamp and BoomRaise read the state of signals and barriers from the
 * live objects.
 */
#include "sdl/render/world3d/render_list.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "economy/wash_point.h"
#include "platform/traffic/traffic_car.h"
#include "platform/ui/image.h"
#include "platform/traffic/traffic_light.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/path_follower.h"
#include "rules/toot_plaza_trigger.h"
#include "sdl/name_and_hash.h"
#include "sdl/render/world3d/model_pool.h"
#include "sdl/render/world3d/shapes.h"

namespace bus::sdl {

namespace {

constexpr char kBusTag[] = "Bus";

std::uint32_t HashName(const std::string& s) {
    // FNV-1a in 32 bits; the multiplication is meant to wrap. The cast keeps bytes above 127 from
    // being sign-extended into the upper bits.
    std::uint32_t h = 2166136261U;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    return h;
}

// A bus's own parts (a mirror's collider, anything below the bus) are drawn by the bus model.
bool PartOfBus(const GameObject& o, const Rigidbody* body) {
    if (o.tag == kBusTag) return false;
    // Catches a collider that belongs to the bus's rigidbody; the walk up the parents below
    // catches parts without one. The bus itself has already returned false, or it would not be
    // drawn.
    if (body && &body->gameObject() != &o && body->gameObject().tag == kBusTag) return true;
    for (const GameObject* g = o.parent(); g; g = g->parent())
        if (g->tag == kBusTag) return true;
    return false;
}

// The first run of digits in the object's name or its parent's: "SpeedLimit 40" reads 40.
int NumberIn(const GameObject& o) {
    for (const GameObject* g = &o; g; g = g->parent()) {
        const std::string& n = g->name;
        const auto b = std::find_if(n.begin(), n.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (b != n.end()) {
            int v = 0;
            // Stops once the value has six digits, so a long run of digits cannot overflow the
            // int.
            for (auto it = b; it != n.end() && std::isdigit(static_cast<unsigned char>(*it)) && v < 100000; ++it)
                v = v * 10 + (*it - '0');
            return v;
        }
        // Only the object and its direct parent are read; a number further up is not this
        // object's.
        if (g != &o) break;
    }
    return 0;
}

glm::vec3 SizeOf(const Collider* c) {
    if (!c) return {1, 1, 1};
    // A circle's x is used both across and along.
    if (c->shape == ColliderShape::Circle) return {c->size.x, c->size.y, c->size.x};
    return {c->size.x, c->size.y, c->size.z};
}

int PropModel(ModelPool& pool, Look look, int number, glm::vec3 size) {
    // Sizes to the half metre, so near-identical props share a model (and a draw).
    const glm::vec3 q = glm::max(glm::round(size * 2.0f) / 2.0f, glm::vec3(0.5f));
    // The key holds everything that differs between builds, and the model is built from the
    // rounded size, not the true one. Widths of 2.3 and 2.6 both become 2.5 and share a model.
    std::uint64_t key = KeyMix(KeyMix(0x5052UL, static_cast<std::uint64_t>(look)), static_cast<std::uint64_t>(number));
    key = KeyMix(KeyMix(KeyMix(key, q.x), q.y), q.z);
    return pool.Get(key, [&] { return BuildPropModel(look, number, q); });
}

// A box of 1 m from -0.5 to 0.5 across and along, 0 to 1 up, in the object's colour.
Model UnitBox() {
    Model m;
    m.parts.emplace_back();
    MeshWriter w(m.parts.back().mesh);
    w.Style({255, 255, 255, 255}, Material::Paint);
    w.Box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, true);
    m.boundsMin = {-0.5f, 0, -0.5f};
    m.boundsMax = {0.5f, 1, 0.5f};
    return m;
}

}  // namespace

int LitSignalLamp(const GameObject& signal) {
    // A TrafficLight decides alone, and a phase other than these three lights nothing. Without
    // one, the lamp is read from the names of the signal's active children.
    if (const auto* light = signal.GetComponent<TrafficLight>()) {
        switch (light->mainPhase()) {
            case SignalPhase::Red: return 1;
            case SignalPhase::Yellow: return 2;
            case SignalPhase::Green: return 3;
            default: return 0;
        }
    }
    int lit = 0;
    for (const GameObject* child : signal.children()) {
        if (!child->activeInHierarchy()) continue;
        if (NameHasWord(child->name, "green")) return 3;
        if (NameHasWord(child->name, "yellow") || NameHasWord(child->name, "amber")) return 2;
        // Red is only remembered while the search goes on, so an active green or amber child wins
        // whatever the order of the children.
        if (NameHasWord(child->name, "red")) lit = 1;
    }
    return lit;
}

float BoomRaise(const Animator* a) {
    if (!a) return 0;
    const std::string_view clip = a->currentClipName();
    // Clamped so that a clip run past its end holds the boom at its end position. A quarter of the
    // way through, "Raise" gives 0.25 and "Lower" 0.75.
    const float t = Clamp01(static_cast<float>(a->normalizedTime()));
    if (clip == "Raise") return t;
    if (clip == "Lower") return 1 - t;
    // Any other clip is taken as a pose held still: fully up if its name has one of these words,
    // otherwise down.
    return NameHasWord(clip, "tool") || NameHasWord(clip, "up") || NameHasWord(clip, "open") ? 1.0f : 0.0f;
}

RenderList::RenderList() : looks_(LookTable::Defaults()) {}

void RenderList::Clear() {
    // With no items left, the next Refresh classifies every object again.
    items_.clear();
    lights_.clear();
}

bool RenderList::Refresh(const Engine& engine, ModelPool& pool) {
    const auto& objects = engine.objects();
    const std::size_t known = std::min(items_.size(), objects.size());
    bool changed = items_.size() != objects.size();
    items_.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const GameObject* o = objects[i].get();
        // An item is kept as long as the same object stays in the same slot, so what Classify read
        // is not read again. Taking an object out of the middle shifts the later ones, and they
        // are all classified anew.
        if (i < known && items_[i].object == o) continue;
        changed = true;
        items_[i] = SceneItem{};
        items_[i].object = o;
        // An empty slot keeps a blank item, so that items and objects go on sharing their indices.
        if (o) Classify(items_[i], i, pool);
    }
    if (changed) {
        lights_.clear();
        for (const auto& o : objects)
            if (o && !o->destroyed())
                if (const Light* l = o->GetComponent<Light>()) lights_.push_back(l);
    }
    return changed;
}

void RenderList::Classify(SceneItem& e, std::size_t index, ModelPool& pool) {
    const GameObject& o = *e.object;
    e.collider = o.GetComponent<Collider>();
    e.vehicle = o.GetComponent<VehicleController>();
    e.car = o.GetComponent<TrafficCar>();
    e.walker = o.GetComponent<PathFollower>();
    e.plaza = o.GetComponent<TootPlazaTrigger>();
    e.animator = o.GetComponent<Animator>();
    e.wash = o.GetComponent<WashPoint>();
    // The index makes objects of the same name differ.
    e.seed = Hash(HashName(o.name) + static_cast<std::uint32_t>(index));
    const Rigidbody* body = e.collider ? e.collider->attachedRigidbody() : o.GetComponent<Rigidbody>();
    // The order of the tests matters from here on: bus parts first, then cars and walkers by their
    // component, and only then the look table. An early return leaves the item without a model.
    if (PartOfBus(o, body)) return;
    if (e.car) {
        e.kind = ItemKind::Car;
        // Width and length come from the car, the height from its kind alone.
        const glm::vec3 size{e.car->width, e.car->kind == CarKind::Van ? 2.1f : 1.5f, e.car->length};
        std::uint64_t key = KeyMix(KeyMix(0xCA5UL, static_cast<std::uint64_t>(e.car->kind)), size.x);
        key = KeyMix(KeyMix(key, size.y), size.z);
        e.model = pool.Get(key, [&] { return BuildCarModel(e.car->kind, size); });
        return;
    }
    if (e.walker) {
        e.kind = ItemKind::Person;
        e.look = Look::Person;
        e.model = pool.Get(0x9E250UL, [] { return BuildPersonModel(); });
        return;
    }
    const bool dynamic = body && body->type == BodyType::Dynamic;
    const LookStyle style = looks_.Classify(o, e.collider != nullptr, e.collider && e.collider->isTrigger, dynamic);
    e.look = style.look;
    e.colour = style.colour;
    switch (style.look) {
        case Look::Hidden:
        case Look::Zone:
        case Look::RedLight:  // a fine volume: nothing to see, the signal shows the red
        case Look::Building:  // the city mesh has it
            return;
        case Look::Wall:
        case Look::Solid: {
            const glm::vec3 size = SizeOf(e.collider);
            e.kind = ItemKind::Prop;
            // Walls and solids all share one box of 1 m, so the scale is simply the size in
            // metres. The lower limits keep a flat collider visible.
            e.scaled = true;
            e.scale = {std::max(size.x, 0.2f), style.look == Look::Wall ? 1.0f : std::clamp(size.y, 0.5f, 3.0f),
                       std::max(size.z, 0.2f)};
            e.model = pool.Get(0xB0CUL, [] { return UnitBox(); });
            return;
        }
        case Look::Bus:
            e.kind = ItemKind::Bus;
            // When no shape can be read, the collider gives at least the length and width.
            if (!ReadShape(o, e.shape) && e.collider) {
                e.shape.length = e.collider->size.z;
                e.shape.width = e.collider->size.x;
            }
            ReadPaint(o, e.colour);
            return;
        case Look::Person:
            e.kind = ItemKind::Person;
            e.model = pool.Get(0x9E250UL, [] { return BuildPersonModel(); });
            return;
        case Look::Car: {
            e.kind = ItemKind::Car;
            const glm::vec3 size = SizeOf(e.collider);
            // The leading number differs from that of the TrafficCar models above, which keeps the
            // two families of keys apart.
            e.model = pool.Get(KeyMix(KeyMix(0xCA6UL, size.x), size.z),
                               [&] { return BuildCarModel(CarKind::Sedan, {size.x, 1.5f, size.z}); });
            return;
        }
        default: break;
    }
    e.kind = ItemKind::Prop;
    if (style.look == Look::StopBay || style.look == Look::Station || style.look == Look::Parking) {
        // The radial one among its pictures, shown only while a bus stands there.
        std::vector<Image*> images;
        o.GetComponentsInChildren(images, true);
        for (const Image* image : images)
            if (image->fillMethod == FillMethod::Radial) {
                // The first radial image is taken; with none, the item has no ring.
                e.ring = image;
                break;
            }
    }
    // Names are searched for a number only for speed signs. Otherwise two stops with different
    // numbers in their names would get a model each.
    e.model = PropModel(pool, style.look, style.look == Look::SpeedSign ? NumberIn(o) : 0, SizeOf(e.collider));
    // A plaza gets a boom as wide as its trigger. Barrier uses only the width, so the other two
    // sizes just need to be the same each time for the model to be shared.
    if (e.plaza && e.collider) e.boomModel = PropModel(pool, Look::Barrier, 0, {e.collider->size.x, 1.2f, 0.4f});
}

}  // namespace bus::sdl
