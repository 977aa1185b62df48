#include "app/autopilot/traffic_rules.h"

#include <algorithm>
#include <cmath>

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/store/key_value_store.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_car.h"
#include <cstdio>
#include "platform/ui/button.h"
#include "rules/speed_limit.h"
#include "rules/toot_plaza_trigger.h"
#include "scenes/game_play/physics_layers.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr float kBrake = 1.3f;          // m/s^2 the pilot plans with
constexpr float kSignalMargin = 2.0f;   // m between the bus's front and a red volume
constexpr float kCarGap = 5.0f;         // m kept behind a car
constexpr float kPlazaCrawlKmh = 12.0f;
constexpr double kPressDelay = 0.6;     // s a player takes to see the panel and press pay
constexpr int kToll = 50;

float Kmh(float metres) { return metres <= 0 ? 0 : std::sqrt(2 * kBrake * metres) * 3.6f; }

struct Ahead {
    float along = 0;   // m ahead of the bus's centre
    float across = 0;  // m to the side
};

Ahead Locate(Vec3 from, Vec3 forward, Vec3 p) {
    Vec3 r = p - from;
    return {r.x * forward.x + r.z * forward.z, std::fabs(r.x * forward.z - r.z * forward.x)};
}

Vec3 CentreOf(const GameObject& o) {
    if (auto* c = o.GetComponent<Collider>()) return c->worldCenter();
    return o.position();
}

float HalfDepth(const GameObject& o) {
    auto* c = o.GetComponent<Collider>();
    return c ? c->size.z * 0.5f : 1.5f;
}
}  // namespace

void TrafficRules::Reset(Engine& engine) {
    signals_.clear();
    signs_.clear();
    plazas_.clear();
    paid_.clear();
    panelSince_ = -1;
    engine.FindAll(signals_);
    engine.FindAll(signs_);
    engine.FindAll(plazas_);
}

float TrafficRules::CapKmh(Engine& engine, BusSetting& bs, float speedKmh, bool& hold) {
    hold = false;
    float cap = 1e9f;
    if (BusSetting::speedLimit > 0) cap = static_cast<float>(BusSetting::speedLimit);
    if (!bs.Bus) return cap;
    const Vec3 at = bs.Bus->position();
    const Vec3 fwd = bs.Bus->forward();
    auto* busCollider = bs.Bus->GetComponent<Collider>();
    const float half = busCollider ? busCollider->size.z * 0.5f : 6.0f;
    const float v = speedKmh / 3.6f;

    for (TrafficLight* light : signals_) {
        if (!light->fineVolume || !light->isActiveAndEnabled()) continue;
        SignalPhase phase = light->PhaseFor(fwd);
        if (phase != SignalPhase::Red && phase != SignalPhase::Yellow) continue;
        const GameObject& volume = *light->fineVolume;
        Ahead a = Locate(at, fwd, CentreOf(volume));
        if (a.across > 8.0f || a.along < 0 || a.along > 90.0f) continue;
        const float room = a.along - HalfDepth(volume) - half - kSignalMargin;
        // A yellow the bus cannot stop for comfortably is crossed; so is a volume it is already in.
        if (phase == SignalPhase::Yellow && room < v * v / (2 * 2.5f)) continue;
        if (room < -HalfDepth(volume)) continue;
        cap = std::min(cap, Kmh(room));
        if (room < 0.5f) hold = true;
        static double lastS = 0;
        if (speedKmh < 1 && engine.time().gameTime - lastS > 5) { lastS = engine.time().gameTime; fprintf(stderr, "DBG signal t=%.0f room %.1f phase %d held %d\n", lastS, room, (int)phase, light->held()); }
    }
    for (SpeedLimit* sign : signs_) {
        if (!sign->startLimitSpeed || !sign->armed() || !sign->gameObject().activeInHierarchy()) continue;
        Ahead a = Locate(at, fwd, CentreOf(sign->gameObject()));
        if (a.across > 8.0f || a.along < 0 || a.along > 80.0f) continue;
        const float room = a.along - half;
        float lower = static_cast<float>(sign->speedLimit);
        cap = std::min(cap, std::sqrt(lower * lower / (3.6f * 3.6f) + 2 * kBrake * std::max(0.0f, room)) * 3.6f);
    }
    for (TootPlazaTrigger* plaza : plazas_) {
        if (!plaza->gameObject().activeInHierarchy()) continue;
        if (std::find(paid_.begin(), paid_.end(), plaza) != paid_.end()) continue;
        Ahead a = Locate(at, fwd, CentreOf(plaza->gameObject()));
        if (a.across > 8.0f || a.along < -half || a.along > 70.0f) continue;
        const float room = a.along - half;
        cap = std::min(cap, std::max(kPlazaCrawlKmh, Kmh(room) + kPlazaCrawlKmh));
        if (bs.tollPlazaPanel && bs.tollPlazaPanel->activeInHierarchy()) hold = true;
        static double lastP = 0;
        if (speedKmh < 1 && engine.time().gameTime - lastP > 5) { lastP = engine.time().gameTime; fprintf(stderr, "DBG plaza t=%.0f room %.1f cap %.1f\n", lastP, room, cap); }
    }
    if (PhysicsWorld* world = PhysicsWorld::Of(engine)) {
        const Vec3 right = bs.Bus->right();
        const std::uint32_t cars = 1u << layers::kTraffic;
        const float look = 10.0f + v * v / (2 * kBrake) + 2 * v;
        for (float side : {-1.1f, 0.0f, 1.1f}) {
            RaycastHit hit;
            // Oncoming cars a ray catches on a bend are in their own lane.
            if (world->Raycast(at + fwd * (half - 0.5f) + right * side, fwd, look, cars, hit) &&
                Vec3::Dot(hit.collider->gameObject().forward(), fwd) > -0.5f) {
                cap = std::min(cap, Kmh(hit.distance - kCarGap));
                static double lastT = 0;
                if (speedKmh < 1 && engine.time().gameTime - lastT > 5) {
                    lastT = engine.time().gameTime;
                    auto* tc = hit.collider->gameObject().GetComponent<TrafficCar>();
                    Vec3 cp = hit.collider->gameObject().position();
                    fprintf(stderr, "DBG t=%.0f bus (%.1f,%.1f) car %s at (%.1f,%.1f) d=%.1f lane %d speed %.2f brake %d\n", engine.time().gameTime, at.x, at.z, hit.collider->gameObject().name.c_str(), cp.x, cp.z, hit.distance, tc?tc->lane:-9, tc?tc->speed:-1, tc?tc->braking:0);
                }
            }
        }
    }
    return cap;
}

std::string TrafficRules::PayWhenAsked(Engine& engine, BusSetting& bs) {
    GameObject* panel = bs.tollPlazaPanel;
    if (!panel || !panel->activeInHierarchy()) {
        panelSince_ = -1;
        return {};
    }
    const double now = engine.time().gameTime;
    if (panelSince_ < 0) panelSince_ = now;
    if (now - panelSince_ < kPressDelay) return {};
    panelSince_ = now;
    GameObject* payObject = panel->FindChild("PayButton");
    Button* pay = payObject ? payObject->GetComponent<Button>() : nullptr;
    if (!pay) return {};
    TootPlazaTrigger* plaza = bs.plazaTrigger;
    if (std::find(paid_.begin(), paid_.end(), plaza) != paid_.end()) return {};
    const int money = engine.store ? engine.store->ReadInt(keys::kMoney) : 0;
    pay->Click();
    paid_.push_back(plaza);
    // Too little money: the low-money panel opens and the bus drives on rather than stand at the
    // barrier for ever.
    if (money <= kToll) return "toll refused: " + std::to_string(money) + " money is not more than the toll";
    return "toll paid";
}

}  // namespace bus
