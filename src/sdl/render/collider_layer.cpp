/*
 * Draws the scene's objects from a cache that runs parallel to the engine's object list. Draw
 * first lets Refresh classify the places whose object changed, then collects the visible entries,
 * sorts them by pass and paints them through PropPainter or VehiclePainter. State that changes
 * while driving, such as lamps, barriers and fill rings, is read at drawing time and not cached.
 * Items refer to entries by index, so the cache must not change between the collecting and the
 * painting.
 */
#include "sdl/render/collider_layer.h"
#include "sdl/name_and_hash.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_light.h"
#include "platform/ui/image.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/path_follower.h"
#include "sdl/render/bus_wheels.h"
#include "sdl/render/prop_painter.h"
#include "sdl/render/vehicle_painter.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

// FNV-1a over the name's bytes: the same name gives the same number in every run, so colours
// picked from it are repeatable.
std::uint32_t HashName(const std::string& s) {
    std::uint32_t h = 2166136261U;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    return h;
}

// The first run of digits in the object's name or its parent's: "SpeedLimit 40" reads "40".
std::string_view NumberIn(const GameObject& o) {
    for (const GameObject* g = &o; g; g = g->parent()) {
        const std::string& n = g->name;
        const auto b = std::find_if(n.begin(), n.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (b != n.end()) {
            const auto e = std::find_if(b, n.end(), [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
            // The view points into the object's own name, so it must be used before that name
            // changes.
            return std::string_view(&*b, static_cast<std::size_t>(e - b));
        }
        // The search ends after the parent; a number higher up would belong to something else.
        if (g != &o) break;
    }
    return {};
}

SignalLamp LampOf(SignalPhase phase) {
    switch (phase) {
        case SignalPhase::Green: return SignalLamp::Green;
        case SignalPhase::Yellow: return SignalLamp::Yellow;
        case SignalPhase::Red: return SignalLamp::Red;
        default: return SignalLamp::None;
    }
}

// A traffic signal's lamp facing its road; else an active child named for its colour, else red while a red-light volume
// under it is shown.
SignalLamp LitLamp(const GameObject& signal) {
    // A TrafficLight decides alone, even when its phase has no lamp; the children are then not
    // looked at.
    if (const auto* light = signal.GetComponent<TrafficLight>()) return LampOf(light->mainPhase());
    SignalLamp lit = SignalLamp::None;
    for (const GameObject* child : signal.children()) {
        if (!child->activeInHierarchy()) continue;
        if (NameHasWord(child->name, "green")) return SignalLamp::Green;
        if (NameHasWord(child->name, "yellow") || NameHasWord(child->name, "amber")) return SignalLamp::Yellow;
        // Red is only remembered, because a red child may be active together with a green or
        // yellow one further on, and those win.
        if (NameHasWord(child->name, "red")) lit = SignalLamp::Red;
    }
    return lit;
}

bool BarrierRaised(const GameObject& o) {
    const Animator* a = o.GetComponent<Animator>();
    // A barrier without an animator is drawn lowered.
    if (!a) return false;
    const std::string_view name = a->currentClipName();
    return NameHasWord(name, "tool") || NameHasWord(name, "up") || NameHasWord(name, "open") ||
           NameHasWord(name, "raise");
}

constexpr char kBusTag[] = "Bus";

// A bus's own parts: below a bus in the hierarchy, or a collider on a bus's body.
bool PartOfBus(const GameObject& o, const Rigidbody* body) {
    // The bus itself has to be drawn, so it is ruled out as a part before the checks below.
    if (o.tag == kBusTag) return false;
    // A collider can be attached to the bus's body without being below the bus in the hierarchy,
    // so the body is asked as well.
    if (body && &body->gameObject() != &o && body->gameObject().tag == kBusTag) return true;
    for (const GameObject* g = o.parent(); g; g = g->parent())
        if (g->tag == kBusTag) return true;
    return false;
}

constexpr SDL_Color kCarPaints[] = {{196, 52, 48, 255},  {46, 92, 168, 255},  {228, 228, 224, 255},
                                    {40, 42, 46, 255},   {150, 156, 162, 255}, {32, 120, 86, 255},
                                    {214, 150, 40, 255}, {110, 60, 140, 255}};

}  // namespace

float RingFillOf(const GameObject& object) {
    const Image* ring = object.GetComponentInChildren<Image>();
    // The -1 for no ring differs from a ring that is shown but still empty, which gives 0.
    if (!ring || !ring->isActiveAndEnabled() || ring->fillMethod == FillMethod::None) return -1;
    return ring->fillAmount();
}

// Searches the cache as the last Draw left it, so an object not seen by then gets the empty style.
LookStyle ColliderLayer::LookOf(const GameObject* object) const {
    for (const Entry& e : cache_)
        if (e.object == object) return e.style;
    return {};
}

void ColliderLayer::Refresh(const Engine& engine) {
    const auto& objects = engine.objects();
    const std::size_t known = std::min(cache_.size(), objects.size());
    cache_.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const GameObject* o = objects[i].get();
        // An unchanged place keeps its entry, component pointers included. A component added or a
        // name changed later has no effect on the look until Reclassify empties the cache.
        if (i < known && cache_[i].object == o) continue;
        Entry& e = cache_[i];
        e = Entry{};
        e.object = o;
        if (!o) continue;
        e.collider = o->GetComponent<Collider>();
        e.vehicle = o->GetComponent<VehicleController>();
        // An object without a collider is asked for a body of its own; one with a collider takes
        // the body the collider is attached to, which may sit on another object.
        e.body = e.collider ? e.collider->attachedRigidbody() : o->GetComponent<Rigidbody>();
        e.walker = o->GetComponent<PathFollower>();
        const bool dynamic = e.body && e.body->type == BodyType::Dynamic;
        // The order matters: a walker below a bus must count as part of the bus before the walker
        // test could make it a person.
        if (PartOfBus(*o, e.body) || o->GetComponent<TrafficCar>()) e.style = {};  // cars: the traffic layer
        else if (e.walker) e.style = {Look::Person, {90, 150, 220, 255}, IconKind::None};
        else e.style = looks_.Classify(*o, e.collider != nullptr, e.collider && e.collider->isTrigger, dynamic);
        // Adding the index gives objects of the same name different seeds, so a row of equally
        // named cars doesn't come out in one colour.
        e.seed = Hash(HashName(o->name) + static_cast<std::uint32_t>(i));
    }
}

void ColliderLayer::Draw(WorldDrawContext& ctx) {
    Refresh(ctx.engine);
    items_.clear();
    const auto& objects = ctx.engine.objects();
    for (std::size_t i = 0; i < cache_.size() && i < objects.size(); ++i) {
        const Entry& e = cache_[i];
        if (!e.object || e.style.look == Look::Hidden || e.object->destroyed() || !e.object->activeInHierarchy()) continue;
        // A disabled collider hides its object even while the object itself is active.
        if (e.collider && !e.collider->isActiveAndEnabled()) continue;
        Vec3 p = e.collider ? e.collider->worldCenter() : e.object->position();
        // The margin keeps a shape whose centre is just off the screen: a box 12 m long is still
        // drawn with its centre 18 m out.
        const float reach = e.collider ? std::max(e.collider->size.x, e.collider->size.z) + 6 : 6;
        if (!ctx.camera.Sees(p.x, p.z, reach)) continue;
        items_.push_back({static_cast<std::uint32_t>(i), DrawPass(e.style.look)});
    }
    // A stable sort keeps the list order within a pass, so overlapping objects don't swap places
    // from frame to frame.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.pass < b.pass; });
    for (const Item& item : items_) DrawEntry(ctx, cache_[item.entry]);
}

void ColliderLayer::DrawVehicle(WorldDrawContext& ctx, const Entry& e, float x, float z, float heading, float w, float l) {
    const Placed at = Placed::At(ctx.camera, x, z, heading);
    VehicleLamps lamps;
    const bool night = ctx.frame.night > 0.5f;
    if (const VehicleController* v = e.vehicle) {
        // Lit for the first 0.4 s of each 0.8 s. The clock is shared, so vehicles blink in step.
        const bool blinkOn = std::fmod(ctx.time, 0.8) < 0.4;
        lamps.lowBeam = v->lowBeam;
        lamps.highBeam = v->highBeam;
        // The brake threshold of 0.05 ignores a trace of pedal input; the handbrake counts from
        // above half.
        lamps.braking = v->brakeInput > 0.05f || v->handbrakeInput > 0.5f;
        lamps.reversing = v->gear < 0 && v->direction < 0;
        lamps.leftBlink = blinkOn && (v->indicator == Indicator::Left || v->indicator == Indicator::All);
        lamps.rightBlink = blinkOn && (v->indicator == Indicator::Right || v->indicator == Indicator::All);
    } else {
        // Without a controller there are no lamp switches to read, so the night alone decides.
        lamps.lowBeam = night;
    }
    if (e.style.look == Look::Bus) {
        const bool driven = e.object == ctx.frame.cameraTarget;
        // The frame's paint belongs to the driven bus; another bus keeps the colour of its look.
        const SDL_Color paint = driven && ctx.frame.hasPaint ? ToSdl(ctx.frame.busPaint) : e.style.colour;
        // The wheels go first because the body is painted over them. ReadShape is tried last, when
        // the bus is known to be the driven one and a wheel style is set.
        if (BusShape shape; driven && ctx.frame.hasWheel && ReadShape(*e.object, shape))
            DrawTopDownWheels(ctx.painter, at, shape, ctx.frame.busWheel);
        VehiclePainter::Bus(ctx.painter, at, l, w, paint, driven && ctx.frame.doorOpen, lamps);
    } else {
        // The seed stays with the entry, so a car keeps its paint from frame to frame. The look's
        // own colour is not used for cars.
        const SDL_Color paint = kCarPaints[e.seed % (sizeof(kCarPaints) / sizeof(kCarPaints[0]))];
        VehiclePainter::Car(ctx.painter, at, l, w, paint, lamps);
    }
}

void ColliderLayer::DrawEntry(WorldDrawContext& ctx, const Entry& e) {
    const GameObject& o = *e.object;
    const Vec3 p = e.collider ? e.collider->worldCenter() : o.position();
    const float heading = o.heading();
    float w = 1, l = 1;
    bool circle = false;
    if (e.collider) {
        circle = e.collider->shape == ColliderShape::Circle;
        w = std::max(e.collider->size.x, 0.1f);
        // A circle takes its diameter from size.x, which is why the discs below get w / 2 as their
        // radius.
        l = circle ? w : std::max(e.collider->size.z, 0.1f);
    }
    const Placed at = Placed::At(ctx.camera, p.x, p.z, heading);
    PropContext pc{ctx.painter, icons_, ctx.text, ctx.outputScale, ctx.time};
    const LookStyle& s = e.style;
    switch (s.look) {
        case Look::Hidden: break;
        case Look::Bus:
        case Look::Car:
            if (circle) {
                PropPainter::Disc(pc, at, w / 2, s.colour, false);
            } else {
                DrawVehicle(ctx, e, p.x, p.z, heading, w, l);
            }
            break;
        case Look::Zone:
            if (circle) PropPainter::Disc(pc, at, w / 2, s.colour, true);
            else PropPainter::Zone(pc, at, w, l, s.colour);
            break;
        case Look::Solid:
            if (circle) PropPainter::Disc(pc, at, w / 2, s.colour, false);
            else PropPainter::Solid(pc, at, w, l, s.colour);
            break;
        case Look::Wall: PropPainter::Wall(pc, at, w, l, s.colour); break;
        case Look::Building: PropPainter::Building(pc, at, w, l, s.colour); break;
        case Look::StopBay: PropPainter::StopBay(pc, at, w, l, s.colour, RingFillOf(o)); break;
        case Look::Parking: PropPainter::Parking(pc, at, w, l, s.colour, RingFillOf(o)); break;
        case Look::Station: PropPainter::Station(pc, at, w, l, s.colour, s.icon, RingFillOf(o)); break;
        case Look::SpeedSign: PropPainter::SpeedSign(pc, at, w, NumberIn(o)); break;
        case Look::SpeedCamera: PropPainter::SpeedCamera(pc, at, w, l); break;
        case Look::RedLight: PropPainter::RedLight(pc, at, w, l); break;
        case Look::Signal: PropPainter::Signal(pc, at, LitLamp(o)); break;
        case Look::TollPlaza: PropPainter::TollPlaza(pc, at, w, l, s.colour); break;
        // Without a collider there is no width to read, so the arm is drawn 6 m wide.
        case Look::Barrier: PropPainter::Barrier(pc, at, e.collider ? w : 6.0f, BarrierRaised(o)); break;
        case Look::Person: {
            // A walker steps while it walks; anyone else stands still.
            const bool walking = e.walker && e.walker->walking() && e.walker->isActiveAndEnabled();
            // The phase runs from 0 to 1, 1.8 times a second. The seed shifts it by up to 0.99, so
            // walkers don't step in unison: a seed of 250 starts half a cycle ahead.
            const float phase = static_cast<float>(std::fmod(ctx.time * 1.8 + (e.seed % 100) * 0.01, 1.0));
            // The 8 is the length of kCarPaints and must follow it, or a shorter table would be
            // read past its end. A phase of -1 stands for standing still.
            PropPainter::Person(pc, at, kCarPaints[e.seed % 8], walking ? phase : -1.0f);
            break;
        }
        case Look::StreetLight: PropPainter::StreetLight(pc, at); break;
    }
}

}  // namespace bus::sdl
