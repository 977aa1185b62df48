// The autopilot's rules of the road: the speed it may drive at for the signs, signals, cars and
// toll plazas ahead, and paying each toll when the panel asks.
//
// Signals: a red ahead, or a yellow the bus can still stop for, stops the bus with its front
// short of the signal's fine volume; a yellow it cannot stop for is crossed at the speed it has,
// so the bus is out of the volume before it turns red. Cars: two rays from the bus's front keep
// a gap to the car ahead. Limits: the limit in force, and a lower one on a sign just ahead.
// Tolls: the bus creeps into a plaza whose barrier is down, stops when the toll panel opens and
// presses its pay button.
#pragma once
#include <string>
#include <vector>

#include "app/autopilot/part_of.h"
#include "platform/core/math.h"

namespace bus {

class BusSetting;
class Collider;
class Engine;
class GameObject;
class PhysicsWorld;
struct RoutePoint;
class SpeedLimit;
class TootPlazaTrigger;
class TrafficLight;
class TrafficSystem;

class TrafficRules {
public:
    // The route to drive: through each route point (which spans its road) in the middle of the
    // right-hand lane, so oncoming cars have their own.
    static std::vector<Vec3> RightLanePath(const std::vector<RoutePoint>& route);

    // Finds the level's signals, signs and plazas; call when a level starts.
    void Reset(Engine& engine);
    // The fastest the bus may go now (km/h); `hold` says it must stand with the brake on.
    float CapKmh(BusSetting& bs, float speedKmh, bool& hold);
    // Presses the toll panel's pay button once it has been shown a moment. Returns a line to
    // report, or an empty string.
    std::string PayWhenAsked(Engine& engine, BusSetting& bs);

private:
    // A volume's centre and half depth along its own z, as the rules measure them.
    struct Volume {
        const GameObject* object = nullptr;
        const Collider* collider = nullptr;
        Vec3 Centre() const;
        float HalfDepth() const;
    };
    static Volume VolumeOf(const GameObject& o);
    void CarsThatMayBeAhead(Vec3 base, Vec3 dir, float look, float spread);

    std::vector<TrafficLight*> signals_;
    std::vector<Volume> signalVolumes_;  // beside signals_: their fine volumes
    std::vector<Volume> signVolumes_;    // beside signs_
    std::vector<Volume> plazaVolumes_;   // beside plazas_
    std::vector<TrafficSystem*> traffic_;
    std::vector<Collider*> carsAhead_;  // this step's candidates for the cars' rays
    std::vector<SpeedLimit*> signs_;
    std::vector<TootPlazaTrigger*> plazas_;
    std::vector<TootPlazaTrigger*> paid_;
    std::vector<TrafficLight*> stopping_;  // lights the bus has chosen to stop for
    PartOf<Collider> busCollider_;
    PhysicsWorld* world_ = nullptr;
    double panelSince_ = -1;
};

}  // namespace bus
