// A small city for the traffic tests: two 9 m roads crossing at the origin (one along x, one
// along z, 200 m each way), a signal at the crossing facing along z, and optionally a 14 m
// four-lane avenue off to the side. Cars on layer 8; the bus, when placed, on layer 9.
#pragma once
#include <memory>
#include <vector>

#include "common/engine_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_system.h"

namespace bus::test {

class TrafficWorld {
public:
    static constexpr int kCarLayer = 8;
    static constexpr int kBusLayer = 9;

    Engine engine;
    PhysicsWorld world{engine};
    TrafficSystem* system = nullptr;
    TrafficLight* light = nullptr;
    GameObject* group = nullptr;

    static std::vector<TrafficRoad> Roads(bool avenue) {
        std::vector<TrafficRoad> roads = {{{{-200, 0, 0}, {200, 0, 0}}, 9, 2}, {{{0, 0, -200}, {0, 0, 200}}, 9, 2}};
        if (avenue) roads.push_back({{{300, 0, -200}, {300, 0, 200}}, 14, 4});
        return roads;
    }

    explicit TrafficWorld(int cars, std::uint64_t seed = 7, bool avenue = false, std::vector<int> onRoads = {0, 1}) {
        GameObject* root = engine.CreateObject("Traffic");
        system = root->AddComponent<TrafficSystem>();
        system->carLayer = kCarLayer;
        system->busMask = 1u << kBusLayer;
        system->carTag = "Player";
        system->Configure(Roads(avenue), seed);
        GameObject* pole = engine.CreateObject("Signal", root);
        pole->SetPosition({6, 0, -6});
        light = pole->AddComponent<TrafficLight>();
        light->greenSeconds = 12;
        light->yellowSeconds = 3;
        light->redSeconds = 10;
        system->AddSignal(light);
        group = engine.CreateObject("Group", root);
        system->AddGroup(group, onRoads, cars);
        engine.FlushCreated();
    }

    // A standing box tagged "Bus" across the road at `at`.
    GameObject* PlaceBus(Vec3 at, float heading, Vec3 size) {
        GameObject* bus = engine.CreateObject("Bus");
        bus->tag = "Bus";
        bus->SetLayer(kBusLayer);
        bus->SetPosition(at);
        bus->SetRotation(Quat::Heading(heading));
        auto* body = bus->AddComponent<Rigidbody>();
        body->type = BodyType::Static;
        bus->AddComponent<Collider>()->size = size;
        engine.FlushCreated();
        return bus;
    }

    void Advance(double seconds) {
        const double end = engine.time().gameTime + seconds - 1e-9;
        while (engine.time().gameTime < end) engine.Frame(1.0 / 60.0);
    }

    std::vector<Vec3> Positions() const {
        std::vector<Vec3> out;
        for (std::size_t i = 0; i < system->carCount(); ++i) out.push_back(system->carObject(i)->position());
        return out;
    }
};

// The car's footprint as a rectangle in the ground plane.
struct Footprint {
    Vec3 centre, forward;
    float halfWidth, halfLength;
    static Footprint Of(const GameObject& o, float width, float length) {
        return {o.position(), o.forward(), width / 2, length / 2};
    }
    static Footprint Of(const TrafficCar& c) { return Of(c.gameObject(), c.width, c.length); }
};

// Separating-axis test of two rectangles in the ground plane.
inline bool Overlap(const Footprint& a, const Footprint& b) {
    auto axes = [](const Footprint& f) {
        return std::pair<Vec3, Vec3>{{f.forward.x, 0, f.forward.z}, {f.forward.z, 0, -f.forward.x}};
    };
    auto radius = [](const Footprint& f, Vec3 axis) {
        auto [fw, rt] = std::pair<Vec3, Vec3>{{f.forward.x, 0, f.forward.z}, {f.forward.z, 0, -f.forward.x}};
        return std::fabs(Vec3::Dot(fw, axis)) * f.halfLength + std::fabs(Vec3::Dot(rt, axis)) * f.halfWidth;
    };
    const Vec3 d = b.centre - a.centre;
    for (const Footprint* f : {&a, &b}) {
        auto [u, v] = axes(*f);
        for (Vec3 axis : {u, v})
            if (std::fabs(Vec3::Dot(d, axis)) > radius(a, axis) + radius(b, axis)) return false;
    }
    return true;
}

}  // namespace bus::test
