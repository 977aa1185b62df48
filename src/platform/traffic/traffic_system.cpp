#include "platform/traffic/traffic_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_light.h"

namespace bus {

namespace {

constexpr float kMinGap = 2.5f;        // m kept to whatever is ahead, at rest
constexpr float kAccel = 2.0f;         // m/s^2
constexpr float kBrake = 3.5f;         // m/s^2 planned braking
constexpr float kHardBrake = 8.0f;     // m/s^2 at most
constexpr float kStopLine = 0.8f;      // m before a lane's end that a waiting car's front stops
constexpr float kSpacing = 14.0f;      // m between cars placed on one lane
constexpr float kBusNear = 45.0f;      // m: only cars this close to the bus look for it
constexpr float kStuckSeconds = 40.0f; // standing this long with nothing to wait for: moved away
constexpr float kRespawnAway = 90.0f;  // m from the bus for a car moved away
constexpr float kLaneChangeRate = 1.6f;  // m/s sideways
constexpr float kKnockedOff = 0.6f;      // m off its line that means something pushed the car
constexpr float kKnockedSeconds = 2.0f;
constexpr float kBlockedSeconds = 4.0f;
constexpr float kBodyRange = 110.0f;   // m from the bus within which cars are physical bodies
constexpr float kBusJunction = 22.0f;  // m from a junction's edge within which the bus has it
constexpr float kSpeedLook = 12.0f;    // m ahead a car looks for bends to slow for
constexpr float kLineMargin = 1.0f;    // m before its stop line within which a car looks every step
constexpr float kPastLine = 0.5f;      // m about its stop line within which a going car's front is in the junction
constexpr std::uint32_t kFarThinkSteps = 4;  // steps between a far car's looks ahead mid-lane

struct Kind {
    CarKind kind;
    float width, length;
};
constexpr Kind kKinds[] = {{CarKind::Sedan, 1.8f, 4.6f},     {CarKind::Hatchback, 1.75f, 3.9f},
                           {CarKind::Taxi, 1.8f, 4.7f},      {CarKind::Van, 2.0f, 5.3f},
                           {CarKind::Pickup, 1.95f, 5.4f}};
constexpr Color kPaints[] = {{0.80f, 0.12f, 0.10f, 1}, {0.15f, 0.30f, 0.70f, 1}, {0.92f, 0.92f, 0.90f, 1},
                             {0.12f, 0.12f, 0.13f, 1}, {0.55f, 0.57f, 0.60f, 1}, {0.20f, 0.45f, 0.25f, 1},
                             {0.85f, 0.55f, 0.15f, 1}, {0.45f, 0.15f, 0.40f, 1}};
constexpr Color kTaxiPaint{0.98f, 0.78f, 0.10f, 1};

// Not std::hypot: its guard against overflow costs a tenth of the traffic step, and city
// distances are far from it.
float Flat(Vec3 a, Vec3 b) {
    const float x = a.x - b.x, z = a.z - b.z;
    return std::sqrt(x * x + z * z);
}
bool Within(Vec3 a, Vec3 b, float range) {
    const float x = a.x - b.x, z = a.z - b.z;
    return x * x + z * z < range * range;
}
Vec3 RightOf(Vec3 d) { return {d.z, 0, -d.x}; }
float HeadingOf(Vec3 d) { return WrapDegrees(std::atan2(d.x, d.z) * kRad2Deg); }
float StopSpeed(float gap) { return gap <= 0 ? 0 : std::sqrt(2 * kBrake * gap); }

}  // namespace

std::uint32_t TrafficSystem::NextRandom() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return static_cast<std::uint32_t>(rng_ >> 16);
}

float TrafficSystem::RandomRange(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(NextRandom() % 100000u) / 100000.0f;
}

void TrafficSystem::Configure(const std::vector<TrafficRoad>& roads, std::uint64_t seed) {
    rng_ = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
    if (rng_ == 0) rng_ = 1;
    graph_.Build(roads);
    const std::size_t lanes = graph_.lanes().size();
    regularLanes_.clear();
    laneStartDir_.assign(lanes, Vec3{});
    laneEntrySpeed_.assign(lanes, 0);
    for (std::size_t l = 0; l < lanes; ++l) {
        if (!graph_.lanes()[l].connector) regularLanes_.push_back(static_cast<int>(l));
        int seg = 0;
        Vec3 p;
        graph_.PoseAt(static_cast<int>(l), 0, seg, p, laneStartDir_[l]);
        // What a car coming up to the lane may enter it at: asked every step by every car near a lane's end.
        laneEntrySpeed_[l] = graph_.SpeedAhead(static_cast<int>(l), 0, kSpeedLook);
    }
    laneHead_.assign(lanes, -1);
    mergeFrom_.assign(lanes, -1);
    nodeCars_.assign(graph_.nodes().size(), 0);
    nodeAxis_.assign(graph_.nodes().size(), Vec3{});
    scratchLanes_.reserve(lanes);
}

bool TrafficSystem::AddSignal(TrafficLight* light) {
    if (!light) return false;
    int node = graph_.NearestNode(light->gameObject().position(), 30.0f);
    if (node < 0) return false;
    graph_.SetSignal(node, static_cast<int>(signals_.size()));
    signals_.push_back(light);
    return true;
}

int TrafficSystem::PickNext(int lane) {
    const Lane& l = graph_.lanes()[static_cast<std::size_t>(lane)];
    if (l.nextCount == 0) return -1;
    return graph_.next()[static_cast<std::size_t>(l.firstNext + static_cast<int>(NextRandom() % static_cast<std::uint32_t>(l.nextCount)))];
}

bool TrafficSystem::Place(Car& car, const std::vector<int>& lanes, Vec3 avoid, float avoidRadius) {
    if (lanes.empty()) return false;
    for (int attempt = 0; attempt < 40; ++attempt) {
        int lane = lanes[NextRandom() % static_cast<std::uint32_t>(lanes.size())];
        const Lane& l = graph_.lanes()[static_cast<std::size_t>(lane)];
        if (l.length < car.half * 2 + 4) continue;
        float s = RandomRange(car.half + 1, l.length - car.half - 1);
        bool free = true;
        for (const Car& other : cars_)
            if (&other != &car && other.lane == lane && std::fabs(other.s - s) < kSpacing) { free = false; break; }
        if (!free) continue;
        int seg = 0;
        Vec3 p, d;
        graph_.PoseAt(lane, s, seg, p, d);
        if (avoidRadius > 0 && Flat(p, avoid) < avoidRadius) continue;
        car.lane = lane;
        car.s = s;
        car.segment = seg;
        car.speed = 0;
        car.want = 0;
        car.side = 0;
        car.still = 0;
        car.knocked = 0;
        car.next = PickNext(lane);
        if (car.look) car.look->lane = lane;
        return true;
    }
    return false;
}

void TrafficSystem::Teleport(Car& car) {
    Vec3 p, d;
    graph_.PoseAt(car.lane, car.s, car.segment, p, d);
    if (car.body && car.body->body()) {
        car.body->Teleport(p, HeadingOf(d));
        car.body->SetVelocity({});
        car.body->SetAngularVelocity(0);
    } else {
        car.object->SetPosition(p);
        car.object->SetRotation(Quat::Facing(d));
    }
}

void TrafficSystem::AddGroup(GameObject* group, const std::vector<int>& roads, int count) {
    if (!group || count <= 0) return;
    scratchLanes_.clear();
    for (int lane : regularLanes_)
        if (std::find(roads.begin(), roads.end(), graph_.lanes()[static_cast<std::size_t>(lane)].road) != roads.end())
            scratchLanes_.push_back(lane);
    const std::vector<int>& lanes = scratchLanes_.empty() ? regularLanes_ : scratchLanes_;
    cars_.reserve(cars_.size() + static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const Kind& kind = kKinds[NextRandom() % std::size(kKinds)];
        Car car;
        car.half = kind.length * 0.5f;
        car.taste = RandomRange(0.8f, 1.08f);
        if (!Place(car, lanes, keepClear, keepClearRadius) && !Place(car, regularLanes_, keepClear, keepClearRadius)) break;
        // A car is a root object that follows its group's visibility: its pose then needs no walk
        // up a parent chain, which every physics step would pay for.
        GameObject* o = engine().CreateObject("Car " + std::to_string(cars_.size()));
        o->SetActive(group->activeInHierarchy());
        car.group = group;
        o->tag = carTag;
        o->SetLayer(carLayer);
        car.object = o;
        auto* look = o->AddComponent<TrafficCar>();
        look->kind = kind.kind;
        look->width = kind.width;
        look->length = kind.length;
        look->paint = kind.kind == CarKind::Taxi ? kTaxiPaint : kPaints[NextRandom() % std::size(kPaints)];
        look->headlights = headlights_;
        look->lane = car.lane;
        car.look = look;
        auto* body = o->AddComponent<Rigidbody>();
        body->mass = 1300;
        body->linearDamping = 1.5f;
        body->angularDamping = 2;
        car.body = body;
        auto* col = o->AddComponent<Collider>();
        col->size = {kind.width, 1.5f, kind.length};
        col->friction = 0.3f;
        car.collider = col;
        cars_.push_back(car);
        Teleport(cars_.back());
    }
    carNext_.assign(cars_.size(), -1);
}

void TrafficSystem::SetPhysical(Car& car, bool on) {
    car.physical = on;
    car.knocked = 0;
    // A collider without its body would get a static one of its own: the body goes last, comes first.
    if (on) {
        car.body->SetEnabled(true);
        car.collider->SetEnabled(true);
    } else {
        car.collider->SetEnabled(false);
        car.body->SetEnabled(false);
    }
}

void TrafficSystem::OnDisabled() {
    // Switched off: every car goes with it.
    for (Car& c : cars_) c.object->SetActive(false);
}

void TrafficSystem::SetHeadlights(bool on) {
    headlights_ = on;
    for (Car& c : cars_) c.look->headlights = on;
}

bool TrafficSystem::ChangeLane(Car& car) {
    const Lane& from = graph_.lanes()[static_cast<std::size_t>(car.lane)];
    if (from.connector) return false;
    for (int to : {from.left, from.right}) {
        if (to < 0) continue;
        const Lane& l = graph_.lanes()[static_cast<std::size_t>(to)];
        float s = from.length > 0 ? car.s * l.length / from.length : 0;
        if (s < car.half || s > l.length - car.half - 2) continue;
        bool free = true;
        for (const Car& other : cars_)
            if (other.lane == to && other.object->activeInHierarchy() && std::fabs(other.s - s) < car.half + other.half + 4) {
                free = false;
                break;
            }
        if (!free) continue;
        Vec3 oldP, oldD, newP, newD;
        int seg = car.segment;
        graph_.PoseAt(car.lane, car.s, seg, oldP, oldD);
        int newSeg = 0;
        graph_.PoseAt(to, s, newSeg, newP, newD);
        car.side = Vec3::Dot(oldP - newP, RightOf(newD));
        car.look->indicator = car.side > 0 ? -1 : 1;
        car.indicatorFor = 3;
        car.lane = to;
        car.s = s;
        car.segment = newSeg;
        car.next = PickNext(to);
        car.look->lane = to;
        return true;
    }
    return false;
}

bool TrafficSystem::RequestLaneChangeAhead(Vec3 from, float headingDegrees, float rangeMetres) {
    const Vec3 f{std::sin(headingDegrees * kDeg2Rad), 0, std::cos(headingDegrees * kDeg2Rad)};
    Car* best = nullptr;
    float bestAlong = rangeMetres;
    for (Car& c : cars_) {
        if (!c.object->activeInHierarchy()) continue;
        Vec3 rel = c.object->position() - from;
        float along = rel.x * f.x + rel.z * f.z;
        float across = std::fabs(rel.x * f.z - rel.z * f.x);
        if (along <= 0 || along > bestAlong || across > std::max(3.5f, along * 0.35f)) continue;
        best = &c;
        bestAlong = along;
    }
    return best && ChangeLane(*best);
}

void TrafficSystem::Rebuild() {
    std::fill(laneHead_.begin(), laneHead_.end(), -1);
    std::fill(nodeCars_.begin(), nodeCars_.end(), 0);
    std::fill(mergeFrom_.begin(), mergeFrom_.end(), -1);
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        Car& c = cars_[i];
        carNext_[i] = -1;
        if (!c.object->activeInHierarchy()) continue;
        int* link = &laneHead_[static_cast<std::size_t>(c.lane)];
        while (*link >= 0 && cars_[static_cast<std::size_t>(*link)].s <= c.s) link = &carNext_[static_cast<std::size_t>(*link)];
        carNext_[i] = *link;
        *link = static_cast<int>(i);
        if (int in = ClaimedConnector(c, graph_.lanes()[static_cast<std::size_t>(c.lane)]); in >= 0) Claim(in);
    }
}

// The junction lane a car is on, or is driving onto over its stop line (not one that waits on its
// line): the others must see it in the junction from the step it chose to go.
int TrafficSystem::ClaimedConnector(const Car& c, const Lane& l) const {
    if (l.connector) return c.lane;
    if (c.waitsAtLine || c.next < 0 || c.s + c.half <= l.length - kStopLine - kPastLine) return -1;
    return graph_.lanes()[static_cast<std::size_t>(c.next)].connector ? c.next : -1;
}

// Counts a car in its junction. Cars of two streams in one junction leave it no axis, so every
// other car waits until it has cleared.
void TrafficSystem::Claim(int connector) {
    const Lane& conn = graph_.lanes()[static_cast<std::size_t>(connector)];
    const std::size_t node = static_cast<std::size_t>(conn.toNode);
    const Vec3 axis = laneStartDir_[static_cast<std::size_t>(connector)];
    if (nodeCars_[node]++ == 0) nodeAxis_[node] = axis;
    else if (Vec3::Dot(nodeAxis_[node], axis) < 0.7f) nodeAxis_[node] = Vec3{};
    mergeFrom_[static_cast<std::size_t>(conn.target)] = connector;
}

void TrafficSystem::FindBus() {
    if (bus_ && bus_->activeInHierarchy() && ++busLookup_ < 50) return;
    busLookup_ = 0;
    bus_ = engine().FindWithTag("Bus");
    busBody_ = nullptr;
    busCollider_ = bus_ ? bus_->GetComponent<Collider>() : nullptr;
    for (GameObject* o = bus_; o && !busBody_; o = o->parent()) busBody_ = o->GetComponent<Rigidbody>();
}

// Free road ahead of the car's front to the back of the next car it will meet in its lanes.
float TrafficSystem::GapAhead(std::size_t i, float look) const {
    const Car& c = cars_[i];
    if (int j = carNext_[i]; j >= 0) {
        const Car& o = cars_[static_cast<std::size_t>(j)];
        return o.s - o.half - (c.s + c.half);
    }
    const auto& lanes = graph_.lanes();
    float dist = lanes[static_cast<std::size_t>(c.lane)].length - c.s - c.half;
    int lane = c.next;
    for (int hop = 0; hop < 3 && lane >= 0 && dist < look; ++hop) {
        if (int h = laneHead_[static_cast<std::size_t>(lane)]; h >= 0) {
            const Car& o = cars_[static_cast<std::size_t>(h)];
            return dist + o.s - o.half;
        }
        const Lane& l = lanes[static_cast<std::size_t>(lane)];
        dist += l.length;
        lane = l.connector ? l.target : -1;
    }
    return 1e9f;
}

// Free road to the stop line when the car must wait there: a red (or a yellow it can stop for),
// a junction another stream is crossing, a lane another car is joining, or no room beyond.
float TrafficSystem::StopLineGap(std::size_t i, float look, bool& atRed) const {
    atRed = false;
    const Car& c = cars_[i];
    const Lane& l = graph_.lanes()[static_cast<std::size_t>(c.lane)];
    if (l.connector || c.next < 0) return c.next < 0 ? l.length - c.s - c.half : 1e9f;
    const float gap = l.length - c.s - c.half - kStopLine;
    // Past its line it is in the junction, and the others wait for it: it clears the junction.
    if (gap > look || gap < -kPastLine) return 1e9f;
    const LaneNode& node = graph_.nodes()[static_cast<std::size_t>(l.toNode)];
    const Vec3 dir = graph_.EndDirection(c.lane);
    if (node.signal >= 0) {
        SignalPhase phase = signals_[static_cast<std::size_t>(node.signal)]->PhaseFor(dir);
        bool canStop = gap > c.speed * c.speed / (2 * kHardBrake * 0.6f);
        if (phase == SignalPhase::Red || (phase == SignalPhase::Yellow && canStop)) {
            atRed = true;
            return gap;
        }
    }
    if (gap > 12.0f) return 1e9f;  // the junction is judged when the car is near it
    // The bus cannot wait its turn the way cars do: a junction it is at is left to it.
    // A car ahead of the bus in its own lane goes on, or the two would wait for each other.
    Vec3 p, d;
    int seg = c.segment;
    graph_.PoseAt(c.lane, c.s, seg, p, d);
    const bool busAhead = Vec3::Dot(busAt_ - p, d) > 0;
    // Only a car that can still stop before its line gives way; one past it clears the junction.
    if (!node.deadEnd && busAhead && gap > 0.5f && Flat(busAt_, node.p) < node.clearance + kBusJunction) return gap;
    const std::size_t n = static_cast<std::size_t>(l.toNode);
    // One approach at a time: a left turn crosses the stream coming the other way.
    if (!node.deadEnd && nodeCars_[n] > 0 && Vec3::Dot(nodeAxis_[n], dir) < 0.7f) return gap;
    const Lane& conn = graph_.lanes()[static_cast<std::size_t>(c.next)];
    const int from = mergeFrom_[static_cast<std::size_t>(conn.target)];
    if (from >= 0 && from != c.next) return gap;
    if (int h = laneHead_[static_cast<std::size_t>(conn.target)]; h >= 0) {
        const Car& o = cars_[static_cast<std::size_t>(h)];
        if (o.s - o.half < c.half * 2 + kMinGap) return gap;
    }
    return 1e9f;
}

float TrafficSystem::BusGap(const Car& car, Vec3 position, Vec3 direction, float look) const {
    if (!bus_) return 1e9f;
    if (Flat(bus_->position(), position) > kBusNear) return 1e9f;
    float best = 1e9f;
    // The bus's own box, corner by corner and along its sides, so no ray can slip past it.
    if (busCollider_) {
        const Vec3 c = busCollider_->worldCenter();
        const Vec3 f = bus_->forward(), r = bus_->right();
        const float hx = busCollider_->size.x * 0.5f, hz = busCollider_->size.z * 0.5f;
        const float reach = car.look->width * 0.5f + 0.4f;
        for (float u : {-1.0f, 0.0f, 1.0f})
            for (float w : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                const Vec3 q = c + r * (u * hx) + f * (w * hz) - position;
                const float along = q.x * direction.x + q.z * direction.z;
                if (along > 0 && along < look && std::fabs(q.x * direction.z - q.z * direction.x) < reach)
                    best = std::min(best, along - car.half);
            }
    }
    PhysicsWorld* world = PhysicsWorld::Of(engine());
    if (!world) return best;
    const Vec3 side = RightOf(direction) * (car.look->width * 0.45f);
    const Vec3 front = position + direction * (car.half - 0.2f);
    for (float k : {-1.0f, 1.0f}) {
        RaycastHit hit;
        if (world->Raycast(front + side * k, direction, look, busMask, hit)) best = std::min(best, hit.distance - 0.2f);
    }
    return best;
}

bool TrafficSystem::InFrontOfStandingBus(Vec3 p) const {
    if (!busBody_ || busBody_->velocity().Length() > 0.5f) return false;
    const Vec3 f = bus_->forward();
    const Vec3 r = p - busAt_;
    const float along = r.x * f.x + r.z * f.z;
    return along > 0 && along < 18.0f && std::fabs(r.x * f.z - r.z * f.x) < 4.5f;
}

void TrafficSystem::Advance(Car& car, float dt) {
    car.s += car.speed * dt;
    const auto& lanes = graph_.lanes();
    while (car.s > lanes[static_cast<std::size_t>(car.lane)].length) {
        if (car.next < 0) {
            car.s = lanes[static_cast<std::size_t>(car.lane)].length;
            car.speed = 0;
            break;
        }
        car.s -= lanes[static_cast<std::size_t>(car.lane)].length;
        car.lane = car.next;
        car.segment = 0;
        car.next = PickNext(car.lane);
        car.look->lane = car.lane;
    }
}

// Where the car should be now: on its lane, or still moving over to it.
void TrafficSystem::LinePose(Car& car, float dt, Vec3& p, Vec3& d) const {
    graph_.PoseAt(car.lane, car.s, car.segment, p, d);
    if (car.side != 0) {
        float step = kLaneChangeRate * dt;
        car.side = std::fabs(car.side) <= step ? 0 : car.side - std::copysign(step, car.side);
        p = p + RightOf(d) * car.side;
    }
}

void TrafficSystem::Drive(Car& car, float dt) {
    Vec3 p, d;
    LinePose(car, dt, p, d);
    Vec3 now = car.object->position();
    Vec3 off{now.x - p.x, 0, now.z - p.z};
    if (car.knocked > 0) {
        // Pushed off its line: the physics has it for a moment, then it drives on from where it
        // ended up, easing back into its lane.
        car.speed = 0;
        if ((car.knocked -= dt) > 0) return;
        car.s = std::clamp(car.s + Vec3::Dot(off, d), 0.0f, graph_.lanes()[static_cast<std::size_t>(car.lane)].length);
        car.side = std::clamp(car.side + Vec3::Dot(off, RightOf(d)), -3.0f, 3.0f);
        return;
    }
    if (off.Length() > kKnockedOff) {
        car.knocked = kKnockedSeconds;
        return;
    }
    Vec3 v = (p - Vec3{now.x, 0, now.z}) / dt;
    const float cap = car.speed + 1.0f;
    if (float len = v.Length(); len > cap) v = v * (cap / len);
    car.body->SetVelocity(v);
    // The signed angle from where it faces to its lane, without two headings' trigonometry.
    const Vec3 f = car.object->forward();
    const float turn = std::atan2(d.x * f.z - d.z * f.x, d.x * f.x + d.z * f.z) * kRad2Deg;
    car.body->SetAngularVelocity(std::clamp(turn / dt, -150.0f, 150.0f));
}

void TrafficSystem::OnPhysicsStep() {
    if (cars_.empty()) return;
    const float dt = static_cast<float>(Time::fixedDeltaTime);
    FindBus();
    busAt_ = bus_ ? bus_->position() : Vec3{1e9f, 0, 1e9f};
    const Vec3 busAt = busAt_;
    // Cars of a group shown just now keep clear of the bus.
    for (Car& c : cars_) {
        const bool shown = c.group->activeInHierarchy();
        if (shown != c.object->activeSelf()) c.object->SetActive(shown);
        if (shown && !c.wasShown && bus_ && Flat(c.object->position(), busAt) < 35.0f &&
            Place(c, regularLanes_, busAt, kRespawnAway))
            Teleport(c);
        c.wasShown = shown;
    }
    Rebuild();
    ++step_;
    const auto& lanes = graph_.lanes();
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        Car& c = cars_[i];
        if (!c.wasShown) continue;
        // Only cars near the bus need bodies: the others only follow their lanes.
        const bool near = Within(c.object->position(), busAt, c.physical ? kBodyRange + 10.0f : kBodyRange);
        if (near != c.physical) SetPhysical(c, near);
        if (c.physical && !c.body->body()) continue;
        const Lane& lane = lanes[static_cast<std::size_t>(c.lane)];
        const int claimed = ClaimedConnector(c, lane);  // as the lane lists have it
        c.sinceThought += dt;
        // A car that could pass its stop line before its next look judges its junction every step:
        // another car may enter the junction at any one of them.
        const float toLine = lane.length - c.s - c.half - kStopLine;
        const bool thinks = c.physical || lane.connector || toLine < c.speed * dt * kFarThinkSteps + kLineMargin ||
                            (step_ + i) % kFarThinkSteps == 0;
        const float elapsed = c.sinceThought;
        bool atRed = false;
        float gap = 1e9f;
        Vec3 p, d;
        if (thinks) {
            c.sinceThought = 0;
            const float look = 6.0f + c.speed * c.speed / (2 * kBrake) + c.speed;
            const float lineGap = StopLineGap(i, look + 10, atRed);
            c.waitsAtLine = lineGap < 1e9f;
            gap = std::min(GapAhead(i, look + 10), lineGap);
            // Off the physics the car stands where its lane put it last step.
            int seg = c.segment;
            if (c.physical) graph_.PoseAt(c.lane, c.s, seg, p, d);
            else p = c.object->position(), d = c.placedDir;
            const Vec3 at = c.physical ? c.object->position() : p;
            float busGap = 1e9f;
            if (c.physical) {
                // The rays for the bus aim along the lane a little ahead, so a car in a turn does not
                // take the bus beside its curve for one in its way.
                Vec3 aim, aimDir;
                graph_.PoseAt(c.lane, std::min(c.s + 8.0f, lane.length), seg, aim, aimDir);
                Vec3 ray{aim.x - at.x, 0, aim.z - at.z};
                ray = ray.Length() > 1.0f ? ray.Normalized() : d;
                busGap = BusGap(c, at, ray, lane.connector ? std::min(look + 4, 14.0f) : look + 4);
            }
            // A car and the bus that wait for each other would wait for ever: the car leaves and
            // comes back far away. Pressed against the bus (pushed, or with the bus already at its
            // front, beside it in a turn) or facing across its way, it goes soon; standing in front
            // of the bus the same way, only when no red holds it. Behind the bus it waits.
            const bool pressed = (c.knocked > 0 || busGap < 0.5f) && Flat(at, busAt) < 15.0f;
            const bool across = pressed || (busGap < gap && Vec3::Dot(d, bus_->forward()) < 0.7f);
            const bool ahead = c.physical && InFrontOfStandingBus(at);
            if ((across || ahead) && c.speed < 0.2f) c.blockedByBus += elapsed;
            else c.blockedByBus = std::max(0.0f, c.blockedByBus - 0.5f * elapsed);
            if (c.blockedByBus > (across ? kBlockedSeconds : 2.5f * kBlockedSeconds) && (across || !atRed) &&
                Place(c, regularLanes_, busAt, kRespawnAway)) {
                c.blockedByBus = 0;
                Teleport(c);
                continue;
            }
            gap = std::min(gap, busGap);

            float want = lane.cruise * c.taste;
            want = std::min(want, graph_.SpeedAhead(c.lane, c.s, kSpeedLook));
            const float toEnd = lane.length - c.s;
            if (c.next >= 0 && toEnd < 30.0f) {
                float later = std::min(laneEntrySpeed_[static_cast<std::size_t>(c.next)], lanes[static_cast<std::size_t>(c.next)].cruise);
                want = std::min(want, std::sqrt(later * later + 2 * kBrake * toEnd));
            }
            c.want = std::min(want, StopSpeed(gap - kMinGap * (atRed ? 0.0f : 1.0f)));
        }
        if (c.want > c.speed) c.speed = std::min(c.want, c.speed + kAccel * dt);
        else c.speed = std::max(c.want, c.speed - kHardBrake * dt);
        if (thinks) {
            if (gap < 0.3f) c.speed = 0;
            c.look->braking = c.want < c.speed + 0.05f && c.speed < lane.cruise * c.taste - 0.5f;
            c.still = c.speed < 0.1f && !atRed ? c.still + elapsed : 0;
            if (c.still > kStuckSeconds && Flat(p, busAt) > kRespawnAway && Place(c, regularLanes_, busAt, kRespawnAway)) {
                Teleport(c);
                continue;
            }
        }
        c.look->speed = c.speed;
        if (c.indicatorFor > 0 && (c.indicatorFor -= dt) <= 0) c.look->indicator = 0;
        Advance(c, dt);
        // Into its junction this step: the cars after it in this step must see it there already.
        if (int in = ClaimedConnector(c, lanes[static_cast<std::size_t>(c.lane)]); in >= 0 && in != claimed) Claim(in);
        if (c.physical) {
            Drive(c, dt);
        } else {
            LinePose(c, dt, p, d);
            // Along a straight the direction stays the same, and so does the rotation.
            if (!(d == c.placedDir)) {
                c.placedDir = d;
                c.placedRotation = Quat::Facing(d);
            }
            c.object->SetPose(p, c.placedRotation);
        }
    }
}

}  // namespace bus
