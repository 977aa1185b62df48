#include "app/autopilot/traffic_rules.h"

#include <algorithm>
#include <cmath>

#include "content/level_data.h"
#include "level/bus_setting.h"
#include "level/hidden_levels.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/store/key_value_store.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_system.h"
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

}  // namespace

TrafficRules::Volume TrafficRules::VolumeOf(const GameObject& o) { return {&o, o.GetComponent<Collider>()}; }

Vec3 TrafficRules::Volume::Centre() const { return collider ? collider->worldCenter() : object->position(); }

float TrafficRules::Volume::HalfDepth() const { return collider ? collider->size.z * 0.5f : 1.5f; }

// The cars whose boxes could lie across rays cast from within `spread` of `base` along the flat
// unit `dir` for `look` metres. Only cars stand on the traffic layer, so the rays need look at no
// other fixture: the walk through the whole broad phase, static city and all, is what they save.
void TrafficRules::CarsThatMayBeAhead(Vec3 base, Vec3 dir, float look, float spread) {
    constexpr float kMargin = 0.5f;  // m: rounding
    carsAhead_.clear();
    for (const TrafficSystem* system : traffic_) {
        const std::size_t cars = system->carCount();
        for (std::size_t i = 0; i < cars; ++i) {
            Collider* collider = system->carCollider(i);
            Vec3 p;
            float radius = 0;
            if (!collider || !collider->FixtureCircle(p, radius)) continue;
            const float reach = radius + spread + kMargin;
            const float dx = p.x - base.x, dz = p.z - base.z;
            const float along = dx * dir.x + dz * dir.z;
            if (along < -reach || along > look + reach) continue;
            if (std::fabs(dx * dir.z - dz * dir.x) <= reach) carsAhead_.push_back(collider);
        }
    }
}

std::vector<Vec3> TrafficRules::RightLanePath(const std::vector<RoutePoint>& route) {
    std::vector<Vec3> path;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const GroundBox& p = route[i].trigger;
        // Its own lane: a quarter of the road's width right of the middle, and no further out in a
        // bend than on a two-lane street.
        auto turn = [&](std::size_t j) { return std::fabs(std::remainder(route[j].trigger.heading - p.heading, 360.0f)); };
        const bool bend = (i > 0 && turn(i - 1) > 5.0f) || (i + 1 < route.size() && turn(i + 1) > 5.0f);
        const float h = p.heading * kDeg2Rad;
        const float offset = std::min(p.sizeX * 0.25f, bend ? 1.2f : 3.0f);
        path.push_back({p.x + std::cos(h) * offset, 0, p.z - std::sin(h) * offset});
    }
    return path;
}

void TrafficRules::Reset(Engine& engine) {
    signals_.clear();
    signs_.clear();
    plazas_.clear();
    paid_.clear();
    stopping_.clear();
    panelSince_ = -1;
    signalVolumes_.clear();
    signVolumes_.clear();
    plazaVolumes_.clear();
    traffic_.clear();
    // The other cities' signals, signs, plazas and cars stay hidden while this level lasts.
    const HiddenLevels hidden(engine);
    hidden.FindAll(engine, signals_);
    hidden.FindAll(engine, signs_);
    hidden.FindAll(engine, plazas_);
    hidden.FindAll(engine, traffic_);
    busCollider_ = {};
    world_ = PhysicsWorld::Of(engine);
    std::size_t carCount = 0;
    for (const TrafficSystem* system : traffic_) carCount += system->carCount();
    carsAhead_.reserve(carCount);
    // Each volume's collider found once: a driving step only measures them.
    for (TrafficLight* light : signals_)
        signalVolumes_.push_back(light->fineVolume ? VolumeOf(*light->fineVolume) : Volume{});
    for (SpeedLimit* sign : signs_) signVolumes_.push_back(VolumeOf(sign->gameObject()));
    for (TootPlazaTrigger* plaza : plazas_) plazaVolumes_.push_back(VolumeOf(plaza->gameObject()));
    // Room for every light and plaza now, so a driving step never grows a list.
    stopping_.reserve(signals_.size());
    paid_.reserve(plazas_.size());
}

float TrafficRules::CapKmh(BusSetting& bs, float speedKmh, bool& hold) {
    hold = false;
    float cap = 1e9f;
    if (BusSetting::speedLimit > 0) cap = static_cast<float>(BusSetting::speedLimit);
    if (!bs.Bus) return cap;
    const Vec3 at = bs.Bus->position();
    const Vec3 fwd = bs.Bus->forward();
    const Collider* busCollider = busCollider_.Get(bs.Bus);
    const float half = busCollider ? busCollider->size.z * 0.5f : 6.0f;
    const float v = speedKmh / 3.6f;

    float carGap = 1e9f;
    if (PhysicsWorld* world = world_) {
        const Vec3 right = bs.Bus->right();
        const std::uint32_t cars = 1u << layers::kTraffic;
        const float look = 10.0f + v * v / (2 * kBrake) + 2 * v;
        const float width = busCollider ? busCollider->size.x : 2.5f;
        const Vec3 base = at + fwd * (half - 0.5f);
        const float flat = std::hypot(fwd.x, fwd.z);
        const Vec3 dir = flat > 1e-6f ? Vec3{fwd.x / flat, 0, fwd.z / flat} : Vec3{};
        CarsThatMayBeAhead(base, dir, look, 0.48f * width);
        for (float share : {-0.48f, -0.25f, 0.0f, 0.25f, 0.48f}) {
            if (carsAhead_.empty()) break;  // the rays would hit nothing
            const float side = share * width;
            RaycastHit hit;
            // Oncoming cars a ray catches on a bend are in their own lane.
            if (world->RaycastAmong(carsAhead_, base + right * side, fwd, look, cars, hit) &&
                Vec3::Dot(hit.collider->gameObject().forward(), fwd) > -0.5f)
                carGap = std::min(carGap, hit.distance);
        }
        if (carGap < 1e9f) cap = std::min(cap, Kmh(carGap - kCarGap));
    }
    for (std::size_t i = 0; i < signals_.size(); ++i) {
        TrafficLight* light = signals_[i];
        if (!light->fineVolume || !light->isActiveAndEnabled()) continue;
        if (signalVolumes_[i].object != light->fineVolume) signalVolumes_[i] = VolumeOf(*light->fineVolume);
        const Volume& volume = signalVolumes_[i];
        Ahead a = Locate(at, fwd, volume.Centre());
        if (a.across > 8.0f || a.along < 0 || a.along > 90.0f) continue;
        const float room = a.along - volume.HalfDepth() - half - kSignalMargin;
        if (room < -volume.HalfDepth()) {  // in it or past it: drive on out
            stopping_.erase(std::remove(stopping_.begin(), stopping_.end(), light), stopping_.end());
            continue;
        }
        // The bus goes in only if its rear will be out before the red: at about the speed it has,
        // and not behind a car that stands in the way.
        const float clear = a.along + volume.HalfDepth() + half + 1.0f;
        const float pace = std::max(v, 2.0f);
        const bool blocked = carGap < clear + 8.0f;
        const bool inTime = clear / pace + 1.0f < light->SecondsToRed() && !blocked;
        // Once the bus has chosen to stop for a light it keeps to that until the light is green,
        // whatever a push from behind does to its speed.
        const bool latched = std::find(stopping_.begin(), stopping_.end(), light) != stopping_.end();
        if (light->mainPhase() == SignalPhase::Green && inTime) {
            if (latched) stopping_.erase(std::find(stopping_.begin(), stopping_.end(), light));
            continue;
        }
        if (!latched) {
            if (inTime) continue;
            // Too close to stop comfortably: going on is the lesser fault.
            if (light->mainPhase() != SignalPhase::Red && room < v * v / (2 * 2.5f) && !blocked) continue;
            stopping_.push_back(light);
        }
        cap = std::min(cap, Kmh(room));
        if (room < 0.5f) hold = true;
    }
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        SpeedLimit* sign = signs_[i];
        if (!sign->startLimitSpeed || !sign->armed() || !sign->gameObject().activeInHierarchy()) continue;
        Ahead a = Locate(at, fwd, signVolumes_[i].Centre());
        if (a.across > 8.0f || a.along < 0 || a.along > 80.0f) continue;
        const float room = a.along - half;
        float lower = static_cast<float>(sign->speedLimit);
        cap = std::min(cap, std::sqrt(lower * lower / (3.6f * 3.6f) + 2 * kBrake * std::max(0.0f, room)) * 3.6f);
    }
    for (std::size_t i = 0; i < plazas_.size(); ++i) {
        TootPlazaTrigger* plaza = plazas_[i];
        if (!plaza->gameObject().activeInHierarchy()) continue;
        if (std::find(paid_.begin(), paid_.end(), plaza) != paid_.end()) continue;
        Ahead a = Locate(at, fwd, plazaVolumes_[i].Centre());
        if (a.across > 8.0f || a.along < -half || a.along > 70.0f) continue;
        const float room = a.along - half;
        cap = std::min(cap, std::max(kPlazaCrawlKmh, Kmh(room) + kPlazaCrawlKmh));
        if (bs.tollPlazaPanel && bs.tollPlazaPanel->activeInHierarchy()) hold = true;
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
