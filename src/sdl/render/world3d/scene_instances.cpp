#include "sdl/render/world3d/scene_instances.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/traffic/traffic_car.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/path_follower.h"
#include "rules/toot_plaza_trigger.h"
#include "sdl/render/world3d/instance_batches.h"
#include "sdl/render/world3d/model_pool.h"
#include "sdl/render/world3d/render_list.h"

namespace bus::sdl {

namespace {

glm::vec3 Linear(SDL_Color c) {
    auto f = [](std::uint8_t v) { return (v / 255.0f) * (v / 255.0f); };
    return {f(c.r), f(c.g), f(c.b)};
}
// Near enough sRGB to linear; the shaders square and root likewise.
glm::vec3 Linear(Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

constexpr SDL_Color kClothes[] = {{196, 52, 48, 255},  {46, 92, 168, 255},  {228, 228, 224, 255}, {40, 42, 46, 255},
                                  {150, 156, 162, 255}, {32, 120, 86, 255}, {214, 150, 40, 255},  {110, 60, 140, 255}};

glm::mat4 PoseOf(const GameObject& o, Vec3 at) {
    Vec3 p;
    Quat q;
    o.WorldPose(p, q);
    return glm::translate(glm::mat4(1), glm::vec3(at.x, p.y, at.z)) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
}

glm::mat4 TurnAbout(glm::vec3 pivot, glm::vec3 axis, float radians) {
    return glm::translate(glm::mat4(1), pivot) * glm::rotate(glm::mat4(1), radians, axis) *
           glm::translate(glm::mat4(1), -pivot);
}

// What a vehicle's lamps show now.
struct Lamps {
    float head = 0, tail = 0, brake = 0, left = 0, right = 0;
};

struct PartState {
    Lamps lamps;
    float wheelTurn = 0, steerRadians = 0, door = 0, boom = 0, stride = 0, steeringWheel = 0;
    int signal = 0;
    bool streetLampLit = false;
};

float GlowOf(PartRole role, const PartState& s) {
    switch (role) {
        case PartRole::HeadLight: return s.lamps.head;
        case PartRole::TailLight: return std::max(s.lamps.tail * 0.5f, s.lamps.brake);
        case PartRole::BrakeLight: return s.lamps.brake;
        case PartRole::IndicatorLeft: return s.lamps.left;
        case PartRole::IndicatorRight: return s.lamps.right;
        case PartRole::SignalRed: return s.signal == 1 ? 1.0f : 0.0f;
        case PartRole::SignalAmber: return s.signal == 2 ? 1.0f : 0.0f;
        case PartRole::SignalGreen: return s.signal == 3 ? 1.0f : 0.0f;
        case PartRole::StreetLamp: return s.streetLampLit ? 1.0f : 0.0f;
        default: return 0;
    }
}

glm::mat4 PartMatrix(const PooledPart& p, const PartState& s) {
    switch (p.role) {
        case PartRole::Wheel: {
            glm::mat4 m = TurnAbout(p.pivot, {1, 0, 0}, s.wheelTurn);
            if (p.steers) m = TurnAbout(p.pivot, {0, 1, 0}, s.steerRadians) * m;
            return m;
        }
        case PartRole::Door: {
            // Out from the side a hand's width, then along it towards the back.
            const float out = std::min(s.door * 3, 1.0f) * 0.12f, along = std::clamp(s.door * 1.5f - 0.5f, 0.0f, 1.0f);
            const float side = p.pivot.x < 0 ? -1.0f : 1.0f;
            return glm::translate(glm::mat4(1), {side * out, 0, -along * 1.1f});
        }
        case PartRole::Boom: return TurnAbout(p.pivot, p.axis, s.boom * 1.45f);
        case PartRole::SteeringWheel: return TurnAbout(p.pivot, p.axis, s.steeringWheel);
        case PartRole::LegLeft: return TurnAbout(p.pivot, {1, 0, 0}, s.stride * 0.5f);
        case PartRole::LegRight: return TurnAbout(p.pivot, {1, 0, 0}, -s.stride * 0.5f);
        case PartRole::ArmLeft: return TurnAbout(p.pivot, {1, 0, 0}, -s.stride * 0.4f);
        case PartRole::ArmRight: return TurnAbout(p.pivot, {1, 0, 0}, s.stride * 0.4f);
        default: return glm::mat4(1);
    }
}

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

bool Visible(const SceneFrame& f, glm::vec3 centre, float radius) {
    const glm::vec3 d = centre - f.camera;
    const float reach = f.drawDistance + radius;
    if (d.x * d.x + d.z * d.z > reach * reach) return false;
    return f.frustum.Sees(centre, radius);
}

std::uint64_t BusKey(const BusShape& s, const WheelStyle& w) {
    std::uint64_t k = KeyMix(KeyMix(KeyMix(0xB05UL, s.length), s.width), s.height);
    k = KeyMix(KeyMix(KeyMix(k, static_cast<std::uint64_t>(s.decks)), static_cast<std::uint64_t>(s.doors)), s.jointFromFront);
    k = KeyMix(KeyMix(k, s.wheelRadius), static_cast<std::uint64_t>(s.axleCount));
    for (int i = 0; i < s.axleCount && i < BusShape::kMaxAxles; ++i) k = KeyMix(k, s.axles[i]);
    k = KeyMix(k, static_cast<std::uint64_t>(w.tyre.r | w.tyre.g << 8 | w.tyre.b << 16));
    k = KeyMix(k, static_cast<std::uint64_t>(w.rim.r | w.rim.g << 8 | w.rim.b << 16));
    return KeyMix(KeyMix(k, w.rimSize), static_cast<std::uint64_t>(w.tread));
}

char GearLetter(const FrameView& frame, const VehicleController* v) {
    if (frame.gear) return frame.gear;
    if (!v) return 'N';
    if (v->neutral || v->gearChanging) return 'N';
    return v->gear < 0 ? 'R' : 'D';
}

void EmitVehicle(SceneItem& e, ModelPool& pool, InstanceBatches& batches, const SceneFrame& f) {
    const GameObject& o = *e.object;
    const FrameView& frame = *f.frame;
    const bool driven = &o == frame.cameraTarget;
    const Vec3 at = o.position();
    const glm::mat4 pose = PoseOf(o, at);
    const bool blink = std::fmod(f.time, 0.8) < 0.4;
    PartState s;
    float speed = 0;  // m/s
    if (const VehicleController* v = e.vehicle) {
        speed = v->speedKmh / 3.6f * (v->direction < 0 ? -1.0f : 1.0f);
        s.steerRadians = v->steerAngle() * kDeg2Rad;
        s.lamps.head = v->lowBeam || v->highBeam ? 1.0f : 0.0f;
        s.lamps.brake = v->brakeInput > 0.05f || v->handbrakeInput > 0.5f ? 1.0f : 0.0f;
        s.lamps.left = blink && (v->indicator == Indicator::Left || v->indicator == Indicator::All) ? 1.0f : 0.0f;
        s.lamps.right = blink && (v->indicator == Indicator::Right || v->indicator == Indicator::All) ? 1.0f : 0.0f;
        s.steeringWheel = -(v->steerAngle() / std::max(v->maxSteerAngle, 1.0f)) * 4.7f;
    } else if (const TrafficCar* c = e.car) {
        speed = c->speed;
        s.lamps.head = c->headlights || frame.night > 0.5f ? 1.0f : 0.0f;
        s.lamps.brake = c->braking ? 1.0f : 0.0f;
        s.lamps.left = blink && c->indicator < 0 ? 1.0f : 0.0f;
        s.lamps.right = blink && c->indicator > 0 ? 1.0f : 0.0f;
    } else {
        s.lamps.head = frame.night > 0.5f ? 1.0f : 0.0f;
    }
    s.lamps.tail = s.lamps.head;
    const float radius = e.kind == ItemKind::Bus ? std::max(e.shape.wheelRadius, 0.2f) : 0.33f;
    e.wheelTurn = std::fmod(e.wheelTurn + speed * f.dt / radius, 2 * kPi);
    s.wheelTurn = e.wheelTurn;
    const float doorGoal = driven && frame.doorOpen ? 1.0f : 0.0f;
    e.door += std::clamp(doorGoal - e.door, -f.dt * 1.2f, f.dt * 1.2f);
    s.door = e.door;

    if (e.kind == ItemKind::Car) {
        const glm::vec3 paint = e.car ? Linear(e.car->paint) : Linear(kClothes[e.seed % 8]);
        EmitModel(batches, pool, e.model, pose, paint, static_cast<float>(e.seed % 1000) / 1000.0f, s);
        return;
    }
    const bool cab = driven && frame.cameraView == CameraView::FirstPerson;
    if (cab) {
        const char gear = GearLetter(frame, e.vehicle);
        // The cab is built round the driver's eye, in the bus's frame, to the 5 cm.
        Vec3 busAt;
        Quat busTurn;
        o.WorldPose(busAt, busTurn);
        const Vec3 local = busTurn.Inverse() * (frame.cameraPosition - busAt);
        const glm::vec3 eye = glm::round(glm::vec3(local.x, local.y, local.z) * 20.0f) / 20.0f;
        std::uint64_t key = KeyMix(BusKey(e.shape, WheelStyle{}), static_cast<std::uint64_t>(static_cast<unsigned char>(gear)) + 0xCAB0000UL);
        key = KeyMix(KeyMix(KeyMix(key, eye.x), eye.y), eye.z);
        const int model = pool.Get(key, [&] { return BuildCabModel(e.shape, gear, eye); });
        EmitModel(batches, pool, model, pose, glm::vec3(1), 0, s);
        return;
    }
    const WheelStyle wheel = driven && frame.hasWheel ? frame.busWheel : WheelStyle{};
    const int model = pool.Get(BusKey(e.shape, wheel), [&] { return BuildBusModel(e.shape, wheel); });
    const glm::vec3 paint = driven && frame.hasPaint ? Linear(frame.busPaint) : Linear(e.colour);
    EmitModel(batches, pool, model, pose, paint, 0, s);
}

}  // namespace

void EmitScene(RenderList& list, ModelPool& pool, InstanceBatches& batches, const CityMesh& city, int treeModel,
               const SceneFrame& f) {
    const FrameView& frame = *f.frame;
    for (SceneItem& e : list.items()) {
        if (e.kind == ItemKind::None || !e.object) continue;
        const GameObject& o = *e.object;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        if (e.collider && !e.collider->isActiveAndEnabled() && e.kind == ItemKind::Prop) continue;
        const Vec3 at = e.collider ? e.collider->worldCenter() : o.position();
        float reach = e.kind == ItemKind::Bus ? e.shape.length : (e.model >= 0 ? pool.model(e.model).radius : 10);
        if (e.scaled) reach = std::max(e.scale.x, e.scale.z);
        if (!Visible(f, {at.x, o.position().y + 1, at.z}, reach + 2)) continue;
        switch (e.kind) {
            case ItemKind::Bus:
            case ItemKind::Car: EmitVehicle(e, pool, batches, f); break;
            case ItemKind::Person: {
                PartState s;
                const bool walking = e.walker && e.walker->walking() && e.walker->isActiveAndEnabled();
                if (walking) e.walkPhase = std::fmod(e.walkPhase + f.dt * 0.9f, 1.0f);
                s.stride = walking ? std::sin(e.walkPhase * 2 * kPi) : 0.0f;
                EmitModel(batches, pool, e.model, PoseOf(o, o.position()), Linear(kClothes[e.seed % 8]),
                          static_cast<float>(e.seed % 1000) / 1000.0f, s);
                break;
            }
            case ItemKind::Prop: {
                PartState s;
                s.streetLampLit = frame.night > 0.3f;
                if (e.look == Look::Signal) s.signal = LitSignalLamp(o);
                if (e.look == Look::Barrier) s.boom = BoomRaise(e.animator);
                glm::mat4 pose = PoseOf(o, at);
                if (e.scaled) pose = glm::scale(pose, e.scale);
                EmitModel(batches, pool, e.model, pose, Linear(e.colour), 0, s);
                if (e.boomModel >= 0) {
                    s.boom = e.plaza ? BoomRaise(e.plaza->toolPlazaAnimator) : 0;
                    EmitModel(batches, pool, e.boomModel, pose, glm::vec3(1), 0, s);
                }
                break;
            }
            case ItemKind::None: break;
        }
    }
    if (treeModel < 0) return;
    const PooledModel& tree = pool.model(treeModel);
    for (const TreeInstance& t : city.trees) {
        if (t.part >= 0 && f.partShown && (static_cast<std::size_t>(t.part) >= f.partShown->size() ||
                                           !(*f.partShown)[static_cast<std::size_t>(t.part)]))
            continue;
        if (!Visible(f, t.position + glm::vec3(0, 3 * t.scale, 0), tree.radius * t.scale)) continue;
        const glm::mat4 m = glm::scale(glm::rotate(glm::translate(glm::mat4(1), t.position), t.yawDegrees * kDeg2Rad,
                                                   glm::vec3(0, 1, 0)),
                                       glm::vec3(t.scale));
        EmitModel(batches, pool, treeModel, m, glm::vec3(1), t.scale, PartState{});
    }
}

}  // namespace bus::sdl
