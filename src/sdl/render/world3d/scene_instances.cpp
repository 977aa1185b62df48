/*
 * Turns the scene's classified items and the city's trees into one instance per model part,
 * collected in batches. EmitScene walks the render list, drops what is gone, switched off or out
 * of sight, and hands the rest on by kind. Each path fills a PartState with this frame's lamps and
 * joint angles, and EmitModel combines it with the object's pose. Models come from the pool under
 * a key mixed from what shapes them. Wheel roll, door opening and walk phase are kept in the
 * SceneItem and advance by the frame's dt, so a second call in one frame would move them twice.
 */
#include "sdl/render/world3d/scene_instances.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "economy/wash_point.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/physics/collider.h"
#include "platform/traffic/traffic_car.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/path_follower.h"
#include "rules/toot_plaza_trigger.h"
#include "sdl/render/safe_palette.h"
#include "sdl/render/world3d/instance_batches.h"
#include "sdl/render/world3d/model_pool.h"
#include "sdl/render/world3d/render_list.h"
#include "sdl/render/world3d/shapes.h"
#include "sdl/render/world3d/wash_spray.h"

namespace bus::sdl {

namespace {

// Alpha is dropped. A channel of 128 is about 0.5, and squared comes out near 0.25.
glm::vec3 Linear(SDL_Color c) {
    auto f = [](std::uint8_t v) { return (v / 255.0f) * (v / 255.0f); };
    return {f(c.r), f(c.g), f(c.b)};
}
// Near enough sRGB to linear; the shaders square and root likewise.
glm::vec3 Linear(Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

// Also the paint of cars that have no TrafficCar. Both users pick with seed % 8, so the table must
// keep at least eight entries.
constexpr SDL_Color kClothes[] = {{196, 52, 48, 255},  {46, 92, 168, 255},  {228, 228, 224, 255}, {40, 42, 46, 255},
                                  {150, 156, 162, 255}, {32, 120, 86, 255}, {214, 150, 40, 255},  {110, 60, 140, 255}};

// Only x and z come from `at`; height and turn are the object's own. A prop can so stand under its
// collider's centre without being lifted to the collider's middle height. The object's scale is
// not applied.
glm::mat4 PoseOf(const GameObject& o, Vec3 at) {
    Vec3 p;
    Quat q;
    o.WorldPose(p, q);
    return glm::translate(glm::mat4(1), glm::vec3(at.x, p.y, at.z)) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
}

// Read from right to left: the pivot goes to the origin, the turn is made there, and the pivot
// goes back, so points on the axis stay put.
glm::mat4 TurnAbout(glm::vec3 pivot, glm::vec3 axis, float radians) {
    return glm::translate(glm::mat4(1), pivot) * glm::rotate(glm::mat4(1), radians, axis) *
           glm::translate(glm::mat4(1), -pivot);
}

// What a vehicle's lamps show now.
struct Lamps {
    // Set to 0 or 1 by EmitVehicle; the dimmer level of a tail lamp is worked out in GlowOf.
    float head = 0, tail = 0, brake = 0, left = 0, right = 0;
};

// The defaults are a model at rest with its vehicle and signal lamps out, so models without moving
// parts are emitted with a plain PartState{}. Door and boom run 0..1, stride -1..1, and the turns
// are in radians.
struct PartState {
    Lamps lamps;
    float wheelTurn = 0, steerRadians = 0, door = 0, boom = 0, stride = 0, steeringWheel = 0;
    int signal = 0;
    float signalGlow = 1;  // the safe palette's lamps are built at half colour and lit twice as bright
    bool streetLampLit = false;
    float rearTurn = 0;  // an articulated bus's rear section about the joint
    glm::vec3 joint{0};
};

// A tail lamp shares its glass with the brake: 0.5 with the lights on, 1 when braking, and the
// larger wins when both apply.
float GlowOf(PartRole role, const PartState& s) {
    switch (role) {
        case PartRole::HeadLight: return s.lamps.head;
        case PartRole::TailLight: return std::max(s.lamps.tail * 0.5f, s.lamps.brake);
        case PartRole::BrakeLight: return s.lamps.brake;
        case PartRole::IndicatorLeft: return s.lamps.left;
        case PartRole::IndicatorRight: return s.lamps.right;
        case PartRole::SignalRed: return s.signal == 1 ? s.signalGlow : 0.0f;
        case PartRole::SignalAmber: return s.signal == 2 ? s.signalGlow : 0.0f;
        case PartRole::SignalGreen: return s.signal == 3 ? s.signalGlow : 0.0f;
        case PartRole::SignalRing:
        case PartRole::FillRing: return 1;
        case PartRole::StreetLamp: return s.streetLampLit ? 1.0f : 0.0f;
        default: return 0;
    }
}

// The part's motion in the model's own space, before the object's pose. A part that must vanish is
// scaled to nothing, so each part still yields one instance.
glm::mat4 OwnMatrix(const PooledPart& p, const PartState& s) {
    switch (p.role) {
        case PartRole::Rear: return TurnAbout(p.pivot, {0, 1, 0}, s.rearTurn);
        // Only round the lit lamp.
        case PartRole::SignalRing: return p.slot == s.signal ? glm::mat4(1) : glm::scale(glm::mat4(1), glm::vec3(0));
        case PartRole::Wheel: {
            // The roll is applied first and the steering after it, so the axle swings with the
            // steered wheel. The other way round, a steered wheel would roll about the bus's cross
            // axis and wobble.
            glm::mat4 m = TurnAbout(p.pivot, {1, 0, 0}, s.wheelTurn);
            if (p.steers) m = TurnAbout(p.pivot, {0, 1, 0}, s.steerRadians) * m;
            return m;
        }
        // At a third open the panel is fully out, 0.12 m, and only then starts to slide: door 0.2
        // gives 0.072 m out and none along, door 1 gives 1.1 m along.
        case PartRole::Door: {
            // Out from the side a hand's width, then along it towards the back.
            const float out = std::min(s.door * 3, 1.0f) * 0.12f, along = std::clamp(s.door * 1.5f - 0.5f, 0.0f, 1.0f);
            // The pivot's side of the centre line decides which way is out, so doors on both
            // flanks move away from the body.
            const float side = p.pivot.x < 0 ? -1.0f : 1.0f;
            return glm::translate(glm::mat4(1), {side * out, 0, -along * 1.1f});
        }
        // Fully raised is 1.45 radians, about 83 degrees, a little short of upright.
        case PartRole::Boom: return TurnAbout(p.pivot, p.axis, s.boom * 1.45f);
        case PartRole::SteeringWheel: return TurnAbout(p.pivot, p.axis, s.steeringWheel);
        // Legs swing against each other and each arm against the leg on its own side: at stride 1
        // the left leg is at 0.5 radians and the left arm at -0.4.
        case PartRole::LegLeft: return TurnAbout(p.pivot, {1, 0, 0}, s.stride * 0.5f);
        case PartRole::LegRight: return TurnAbout(p.pivot, {1, 0, 0}, -s.stride * 0.5f);
        case PartRole::ArmLeft: return TurnAbout(p.pivot, {1, 0, 0}, -s.stride * 0.4f);
        case PartRole::ArmRight: return TurnAbout(p.pivot, {1, 0, 0}, s.stride * 0.4f);
        default: return glm::mat4(1);
    }
}

// Parts mounted on the rear section make their own motion first and are then carried round the
// joint, so a rear wheel rolls about its axle before the section swings it.
glm::mat4 PartMatrix(const PooledPart& p, const PartState& s) {
    const glm::mat4 own = OwnMatrix(p, s);
    return p.onRear ? TurnAbout(s.joint, {0, 1, 0}, s.rearTurn) * own : own;
}

// modelId must be a model already in the pool; it is not checked for -1 here. The tint is in
// linear colour, and `extra` carries the part's glow and the caller's seed.
void EmitModel(InstanceBatches& batches, const ModelPool& pool, int modelId, const glm::mat4& pose, glm::vec3 tint,
               float seed, const PartState& s) {
    const PooledModel& m = pool.model(modelId);
    for (int i = 0; i < m.partCount; ++i) {
        const PooledPart& p = pool.part(m.firstPart + i);
        Instance inst;
        inst.model = pose * PartMatrix(p, s);
        inst.tint = glm::vec4(tint, 1);
        inst.extra = {GlowOf(p.role, s), seed, 0, 0};
        batches.Add(p.batch, inst);
    }
}

// Distance is measured flat, so the camera's height does not shorten the view. The radius is added
// so that a large object stays until its near edge is out of reach, and the cheap test spares the
// frustum one.
bool Visible(const SceneFrame& f, glm::vec3 centre, float radius) {
    const glm::vec3 d = centre - f.camera;
    const float reach = f.drawDistance + radius;
    if (d.x * d.x + d.z * d.z > reach * reach) return false;
    return f.frustum.Sees(centre, radius);
}

// Whatever changes the built mesh has to be mixed in here, or the pool would hand back a model of
// another shape. Body paint stays out because it is given as the tint.
std::uint64_t BusKey(const BusShape& s, const WheelStyle& w) {
    std::uint64_t k = KeyMix(KeyMix(KeyMix(0xB05UL, s.length), s.width), s.height);
    k = KeyMix(KeyMix(KeyMix(k, static_cast<std::uint64_t>(s.decks)), static_cast<std::uint64_t>(s.doors)), s.jointFromFront);
    k = KeyMix(KeyMix(k, s.wheelRadius), static_cast<std::uint64_t>(s.axleCount));
    // The second bound keeps the read inside the axle array even if the count is larger.
    for (int i = 0; i < s.axleCount && i < BusShape::kMaxAxles; ++i) k = KeyMix(k, s.axles[i]);
    k = KeyMix(k, static_cast<std::uint64_t>(w.tyre.r | w.tyre.g << 8 | w.tyre.b << 16));
    k = KeyMix(k, static_cast<std::uint64_t>(w.rim.r | w.rim.g << 8 | w.rim.b << 16));
    return KeyMix(KeyMix(k, w.rimSize), static_cast<std::uint64_t>(w.tread));
}

// A letter set in the frame wins over the controller. Without one, a gear being changed shows as
// N, and any gear that is not negative shows as D.
char GearLetter(const FrameView& frame, const VehicleController* v) {
    if (frame.gear) return frame.gear;
    if (!v) return 'N';
    if (v->neutral || v->gearChanging) return 'N';
    return v->gear < 0 ? 'R' : 'D';
}

// Reached only for vehicles that passed the visibility test, so wheels and doors out of view stand
// still and go on from their kept values.
void EmitVehicle(SceneItem& e, ModelPool& pool, InstanceBatches& batches, const SceneFrame& f) {
    const GameObject& o = *e.object;
    const FrameView& frame = *f.frame;
    // The frame's door, paint, wheel and gear belong to the camera's target; other vehicles must
    // not take them.
    const bool driven = &o == frame.cameraTarget;
    const Vec3 at = o.position();
    const glm::mat4 pose = PoseOf(o, at);
    // Lit for the first 0.4 s of each 0.8 s. The clock is shared, so all indicators flash in step.
    const bool blink = std::fmod(f.time, 0.8) < 0.4;
    PartState s;
    float speed = 0;  // m/s
    if (const VehicleController* v = e.vehicle) {
        // The direction gives the sign, so the wheels roll backwards in reverse: 36 km/h becomes
        // 10 or -10 m/s.
        speed = v->speedKmh / 3.6f * (v->direction < 0 ? -1.0f : 1.0f);
        s.steerRadians = v->steerAngle() * kDeg2Rad;
        s.lamps.head = v->lowBeam || v->highBeam ? 1.0f : 0.0f;
        // The small threshold keeps a trace of pedal input from lighting the lamps.
        s.lamps.brake = v->brakeInput > 0.05f || v->handbrakeInput > 0.5f ? 1.0f : 0.0f;
        s.lamps.left = blink && (v->indicator == Indicator::Left || v->indicator == Indicator::All) ? 1.0f : 0.0f;
        s.lamps.right = blink && (v->indicator == Indicator::Right || v->indicator == Indicator::All) ? 1.0f : 0.0f;
        // The fraction of full lock times 4.7 radians: 20 degrees of a 40 degree lock gives -2.35.
        // The floor of 1 avoids dividing by zero.
        s.steeringWheel = -(v->steerAngle() / std::max(v->maxSteerAngle, 1.0f)) * 4.7f;
    } else if (const TrafficCar* c = e.car) {
        speed = c->speed;
        s.lamps.head = c->headlights || frame.night > 0.5f ? 1.0f : 0.0f;
        s.lamps.brake = c->braking ? 1.0f : 0.0f;
        s.lamps.left = blink && c->indicator < 0 ? 1.0f : 0.0f;
        s.lamps.right = blink && c->indicator > 0 ? 1.0f : 0.0f;
    } else {
        // With neither controller nor traffic car the vehicle stands still, and only the night
        // turns its lights on.
        s.lamps.head = frame.night > 0.5f ? 1.0f : 0.0f;
    }
    s.lamps.tail = s.lamps.head;
    const float radius = e.kind == ItemKind::Bus ? std::max(e.shape.wheelRadius, 0.2f) : 0.33f;
    // Angle is distance over radius: 10 m/s for 0.02 s on a 0.5 m wheel adds 0.4 radians. The wrap
    // keeps the number small, so that float steps stay fine on long drives.
    e.wheelTurn = std::fmod(e.wheelTurn + speed * f.dt / radius, 2 * kPi);
    s.wheelTurn = e.wheelTurn;
    const float doorGoal = driven && frame.doorOpen ? 1.0f : 0.0f;
    // The step is limited to 1.2 a second, so a full opening takes about 0.83 s, and the clamp
    // lands on the goal without passing it.
    e.door += std::clamp(doorGoal - e.door, -f.dt * 1.2f, f.dt * 1.2f);
    s.door = e.door;

    if (e.kind == ItemKind::Car) {
        const glm::vec3 paint = e.car ? Linear(e.car->paint) : Linear(kClothes[e.seed % 8]);
        e.drawnModel = e.model;
        EmitModel(batches, pool, e.model, pose, paint, static_cast<float>(e.seed % 1000) / 1000.0f, s);
        return;
    }
    // From the driver's seat the cab model replaces the whole outer body.
    const bool cab = driven && frame.cameraView == CameraView::FirstPerson;
    if (cab) {
        const char gear = GearLetter(frame, e.vehicle);
        // The cab is built round the driver's eye, in the bus's frame, to the 5 cm.
        Vec3 busAt;
        Quat busTurn;
        o.WorldPose(busAt, busTurn);
        const Vec3 local = busTurn.Inverse() * (frame.cameraPosition - busAt);
        // Rounding keeps the key steady: 1.337 and 1.352 both become 1.35. The raw position would
        // ask for a new cab model at each tiny shift of the eye.
        const glm::vec3 eye = glm::round(glm::vec3(local.x, local.y, local.z) * 20.0f) / 20.0f;
        // The default wheel style is used because the cab does not depend on the tyres. The gear
        // is in the key since its letter is built into the model; the cast stops a negative char
        // from spreading its sign bits.
        std::uint64_t key = KeyMix(BusKey(e.shape, WheelStyle{}), static_cast<std::uint64_t>(static_cast<unsigned char>(gear)) + 0xCAB0000UL);
        key = KeyMix(KeyMix(KeyMix(key, eye.x), eye.y), eye.z);
        const int model = pool.Get(key, [&] { return BuildCabModel(e.shape, gear, eye); });
        e.drawnModel = model;
        EmitModel(batches, pool, model, pose, glm::vec3(1), 0, s);
        return;
    }
    // A joint within a metre of either end, such as 0 from the front, counts as none.
    if (e.shape.jointFromFront > 1 && e.shape.jointFromFront < e.shape.length - 1) {
        // The rear axle is the last one behind the joint.
        const float jointZ = e.shape.length / 2 - e.shape.jointFromFront;
        // Front is +z, so the smallest z is the rearmost axle. With length 18 and the joint 10.5 m
        // from the front, jointZ is -1.5 and the search starts at -5.5; an axle at -6.2 makes the
        // distance 4.7 m. It is never under 4 m.
        float axleZ = jointZ - 4;
        for (int a = 0; a < e.shape.axleCount && a < BusShape::kMaxAxles; ++a) axleZ = std::min(axleZ, e.shape.axles[a]);
        // With w at 1 the joint is moved by the pose; with w at 0 the heading is only turned.
        const glm::vec4 j = pose * glm::vec4(0, 0, jointZ, 1), ahead = pose * glm::vec4(0, 0, 1, 0);
        const glm::vec2 forward{ahead.x, ahead.z};
        // A heading straight up or down has no flat direction to normalise, so the rear then stays
        // in line.
        if (glm::dot(forward, forward) > 1e-6f) {
            s.rearTurn = e.rear.Follow({j.x, j.z}, glm::normalize(forward), jointZ - axleZ);
            s.joint = {0, 0, jointZ};
        }
    }
    const WheelStyle wheel = driven && frame.hasWheel ? frame.busWheel : WheelStyle{};
    const int model = pool.Get(BusKey(e.shape, wheel), [&] { return BuildBusModel(e.shape, wheel); });
    const glm::vec3 paint = driven && frame.hasPaint ? Linear(frame.busPaint) : Linear(e.colour);
    e.drawnModel = model;
    EmitModel(batches, pool, model, pose, paint, 0, s);
}

// The fill ring stands upright over the bay, above a bus's roof, turned to face the camera.
void EmitFillRing(SceneItem& e, ModelPool& pool, InstanceBatches& batches, const SceneFrame& f, Vec3 at) {
    const Image& ring = *e.ring;
    if (!ring.isActiveAndEnabled() || ring.fillMethod == FillMethod::None) return;
    // A new model only when the fill moves by a visible step (a 48th of the turn).
    constexpr int kSteps = 48;
    // A fill of 0.51 gives 24.48 and so step 24; the clamp covers fills outside 0..1.
    const int step = std::clamp(static_cast<int>(std::lround(ring.fillAmount() * kSteps)), 0, kSteps);
    const bool safe = SafePaletteOn();
    // The radius follows the bay's shorter side: 3 m gives 1.35 m. A missing collider counts as 3
    // m.
    const float outer = std::clamp(std::min(e.collider ? e.collider->size.x : 3.0f, e.collider ? e.collider->size.z : 3.0f) * 0.45f,
                                   0.8f, 2.0f);
    if (step != e.ringStep || safe != e.ringSafe || e.ringModel < 0) {
        const SDL_Color colour = e.look == Look::Parking ? SDL_Color{60, 160, 255, 255} : e.colour;
        std::uint64_t key = KeyMix(KeyMix(0xF1117UL, static_cast<std::uint64_t>(step)), static_cast<std::uint64_t>(safe));
        key = KeyMix(KeyMix(key, outer), static_cast<std::uint64_t>(colour.r | colour.g << 8 | colour.b << 16));
        e.ringModel = pool.Get(key, [&] {
            return BuildFillRingModel(outer * 0.7f, outer, static_cast<float>(step) / kSteps, colour, safe);
        });
        e.ringStep = step;
        e.ringSafe = safe;
    }
    // Adding the radius keeps the ring's lower edge 3.9 m above the object whatever its size.
    const glm::vec3 centre{at.x, e.object->position().y + 3.9f + outer, at.z};
    const glm::vec3 toCamera = f.camera - centre;
    // The yaw that brings -z round to the camera. Height is left out, so the ring does not lean.
    const float yaw = std::atan2(-toCamera.x, -toCamera.z);
    // Flat ring up on its edge: its top face (clockwise from above) turns to -z, then to the camera.
    const glm::mat4 pose = glm::rotate(glm::rotate(glm::translate(glm::mat4(1), centre), yaw, {0, 1, 0}),
                                       -kPi / 2, {1, 0, 0});
    EmitModel(batches, pool, e.ringModel, pose, glm::vec3(1), 0, PartState{});
}

Model WashDropModel() {
    Model m;
    m.parts.emplace_back();
    MeshWriter w(m.parts.back().mesh);
    w.Style({190, 222, 245, 255}, Material::Water);
    w.Box({-0.05f, -0.14f, -0.05f}, {0.05f, 0.14f, 0.05f});  // a streak of falling water
    m.boundsMin = {-0.05f, -0.14f, -0.05f};
    m.boundsMax = {0.05f, 0.14f, 0.05f};
    return m;
}

// A disc of radius 1, so that EmitWash can scale it straight to a patch's radius in metres.
Model WashFoamModel() {
    Model m;
    m.parts.emplace_back();
    MeshWriter w(m.parts.back().mesh);
    w.Style({240, 244, 248, 255}, Material::Plain);
    w.Cylinder({0, 0.1f, 0}, {0, 1, 0}, 1, 0.03f, 10);  // above the road's surface
    m.boundsMin = {-1, 0.07f, -1};
    m.boundsMax = {1, 0.13f, 1};
    return m;
}

// One metre wide and high, to be stretched to the bay; the depth is already at full size.
Model WashGantryModel() {
    Model m;
    m.parts.emplace_back();
    MeshWriter w(m.parts.back().mesh);
    w.Style({70, 78, 90, 255}, Material::Plain);
    for (float x : {-0.5f, 0.5f}) w.Box({x - 0.04f, 0, -0.12f}, {x + 0.04f, 1, 0.12f});  // posts, across 1 m
    w.Box({-0.54f, 0.96f, -0.15f}, {0.54f, 1.04f, 0.15f});
    m.boundsMin = {-0.54f, 0, -0.15f};
    m.boundsMax = {0.54f, 1.04f, 0.15f};
    return m;
}

// Drawn only while the wash's water object is active. Positions from WashSprayAt are in the bay's
// own frame, so the bay's pose is applied to each piece.
void EmitWash(const SceneItem& e, ModelPool& pool, InstanceBatches& batches, const SceneFrame& f) {
    const WashPoint& wash = *e.wash;
    const bool running = wash.water && wash.water->activeInHierarchy();
    if (!running) return;
    const GameObject& o = *e.object;
    const Vec3 at = e.collider ? e.collider->worldCenter() : o.position();
    const float width = e.collider ? e.collider->size.x : 4.0f, length = e.collider ? e.collider->size.z : 12.0f;
    if (!Visible(f, {at.x, o.position().y + 1, at.z}, length)) return;
    WashSpray spray;  // on the stack: a frame allocates nothing
    WashSprayAt(running, f.time, width, length, spray);
    const glm::mat4 bay = PoseOf(o, at);
    const int drop = pool.Get(0xD20F5UL, WashDropModel), foam = pool.Get(0xF0A77UL, WashFoamModel),
              gantry = pool.Get(0x6A7721UL, WashGantryModel);
    // A 4 m bay gets a 4.8 m gantry, 0.4 m spare on each side; bays under 2 m are treated as 2 m.
    const float hx = std::max(width, 2.0f) / 2;
    EmitModel(batches, pool, gantry,
              glm::scale(glm::translate(bay, {0, 0, spray.gantryZ}), {2 * hx + 0.8f, 3.6f, 1}), glm::vec3(1), 0, PartState{});
    for (int i = 0; i < spray.drops; ++i)
        EmitModel(batches, pool, drop, glm::translate(bay, spray.drop[i]), glm::vec3(1), 0, PartState{});
    for (int i = 0; i < spray.foam; ++i) {
        // Here y holds the patch's radius, not a height; the patch itself lies at the bay's ground
        // level.
        const glm::vec3 p = spray.foamAt[i];
        EmitModel(batches, pool, foam, glm::scale(glm::translate(bay, {p.x, 0, p.z}), {p.y, 1, p.y}), glm::vec3(1), 0,
                  PartState{});
    }
}

}  // namespace

// Yaw towards the nearest point of any road within 30 m. The fallback is returned when there are
// no roads, none is near enough, or the lamp is within 0.1 m of the line, where the direction
// means little.
float ArmTowardsRoad(const CityGeometry* roads, glm::vec3 at, float fallback) {
    if (!roads) return fallback;
    constexpr float kReach = 30;
    float best = kReach * kReach;
    glm::vec2 to{0};
    const glm::vec2 p{at.x, at.z};
    for (const CityRoad& r : roads->roads)
        for (std::size_t i = 0; i + 1 < r.points.size(); ++i) {
            const glm::vec2 a{r.points[i].x, r.points[i].z}, b{r.points[i + 1].x, r.points[i + 1].z};
            const glm::vec2 ab = b - a;
            const float len2 = glm::dot(ab, ab);
            // The clamp keeps the nearest point on the segment. From (0,0) to (10,0) with the lamp
            // at (3,4), t is 0.3 and d is (0,-4). A segment of no length uses its start.
            const float t = len2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            const glm::vec2 d = a + ab * t - p;
            if (glm::dot(d, d) < best) {
                best = glm::dot(d, d);
                to = d;
            }
        }
    if (best >= kReach * kReach || glm::dot(to, to) < 0.01f) return fallback;
    // The vector's y holds world z, so yaw 0 faces +z, as in the caller's fallback.
    return std::atan2(to.x, to.y);
}

void EmitScene(RenderList& list, ModelPool& pool, InstanceBatches& batches, const CityMesh& city, int treeModel,
               const SceneFrame& f) {
    const FrameView& frame = *f.frame;
    for (SceneItem& e : list.items()) {
        if (!e.object) continue;
        const GameObject& o = *e.object;
        // Cleared before the early exits, so an item skipped this frame does not keep last frame's
        // model.
        e.drawnModel = -1;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        // Comes before the kind test, so a wash shows even on an item that draws nothing else.
        if (e.wash) EmitWash(e, pool, batches, f);
        if (e.kind == ItemKind::None) continue;
        // A switched-off volume is gone (a red light that turned green), but a stop's shelter or
        // a station stays where it stands once its trigger has done its work.
        const bool furniture = e.look == Look::StopBay || e.look == Look::Station || e.look == Look::Parking;
        if (e.collider && !e.collider->isActiveAndEnabled() && e.kind == ItemKind::Prop && !furniture) continue;
        const Vec3 at = e.collider ? e.collider->worldCenter() : o.position();
        // A bus's model is chosen later, so its full length stands in for the radius.
        float reach = e.kind == ItemKind::Bus ? e.shape.length : (e.model >= 0 ? pool.model(e.model).radius : 10);
        // A stretched unit box has outgrown its pooled radius, so the longer side is used.
        if (e.scaled) reach = std::max(e.scale.x, e.scale.z);
        if (!Visible(f, {at.x, o.position().y + 1, at.z}, reach + 2)) continue;
        switch (e.kind) {
            case ItemKind::Bus:
            case ItemKind::Car: EmitVehicle(e, pool, batches, f); break;
            case ItemKind::Person: {
                PartState s;
                const bool walking = e.walker && e.walker->walking() && e.walker->isActiveAndEnabled();
                // Nine tenths of a stride a second. On a halt the phase is kept, but the stride
                // drops to 0 and the limbs hang straight.
                if (walking) e.walkPhase = std::fmod(e.walkPhase + f.dt * 0.9f, 1.0f);
                s.stride = walking ? std::sin(e.walkPhase * 2 * kPi) : 0.0f;
                EmitModel(batches, pool, e.model, PoseOf(o, o.position()), Linear(kClothes[e.seed % 8]),
                          static_cast<float>(e.seed % 1000) / 1000.0f, s);
                break;
            }
            case ItemKind::Prop: {
                PartState s;
                s.streetLampLit = frame.night > 0.3f;
                int model = e.model;
                if (e.look == Look::Signal) {
                    s.signal = LitSignalLamp(o);
                    if (SafePaletteOn()) {
                        // Kept apart from e.model, so switching the palette back needs no rebuild;
                        // the fixed key lets all signals share one model.
                        if (e.safeModel < 0)
                            e.safeModel = pool.Get(KeyMix(0x5AFE516UL, static_cast<std::uint64_t>(Look::Signal)),
                                                   [] { return BuildPropModel(Look::Signal, 0, glm::vec3(1), true); });
                        model = e.safeModel;
                        s.signalGlow = 2;
                    }
                }
                if (e.look == Look::Barrier) s.boom = BoomRaise(e.animator);
                glm::mat4 pose = PoseOf(o, at);
                if (e.look == Look::StreetLight) {
                    // Upright on the ground whatever the object's own tilt (a lamp object hangs
                    // high and points down at the road), its arm out over the road.
                    if (!e.lampPlaced) {
                        const Vec3 fwd = o.rotation() * Vec3{0, 0, 1};
                        // Done once per item because it searches every road segment; the object's
                        // own forward direction is the fallback.
                        e.lampYaw = ArmTowardsRoad(f.roads, {at.x, 0, at.z}, std::atan2(fwd.x, fwd.z));
                        e.lampPlaced = true;
                    }
                    pose = glm::rotate(glm::translate(glm::mat4(1), {at.x, 0, at.z}), e.lampYaw, {0, 1, 0});
                }
                // Multiplied on the right, so the box is stretched along its own axes before it is
                // turned.
                if (e.scaled) pose = glm::scale(pose, e.scale);
                EmitModel(batches, pool, model, pose, Linear(e.colour), 0, s);
                if (e.ring) EmitFillRing(e, pool, batches, f, at);
                if (e.boomModel >= 0) {
                    s.boom = e.plaza ? BoomRaise(e.plaza->toolPlazaAnimator) : 0;
                    EmitModel(batches, pool, e.boomModel, pose, glm::vec3(1), 0, s);
                }
                break;
            }
            case ItemKind::None: break;
        }
    }
    // Trees come last, and a negative model id means there are none to draw.
    if (treeModel < 0) return;
    const PooledModel& tree = pool.model(treeModel);
    for (const TreeInstance& t : city.trees) {
        // A negative part belongs to no switchable area and is always considered. Without a
        // partShown list all parts count as shown; with one, an index past its end counts as
        // hidden.
        if (t.part >= 0 && f.partShown && (static_cast<std::size_t>(t.part) >= f.partShown->size() ||
                                           !(*f.partShown)[static_cast<std::size_t>(t.part)]))
            continue;
        // The test sphere is centred 3 m up at scale 1, and grows with the tree.
        if (!Visible(f, t.position + glm::vec3(0, 3 * t.scale, 0), tree.radius * t.scale)) continue;
        const glm::mat4 m = glm::scale(glm::rotate(glm::translate(glm::mat4(1), t.position), t.yawDegrees * kDeg2Rad,
                                                   glm::vec3(0, 1, 0)),
                                       glm::vec3(t.scale));
        EmitModel(batches, pool, treeModel, m, glm::vec3(1), t.scale, PartState{});
    }
}

}  // namespace bus::sdl
