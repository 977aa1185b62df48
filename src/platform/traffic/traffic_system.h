// The city's traffic: the cars on the lane graph, the signals and the traffic groups.
//
// The game reaches it as the first active TrafficSystem of the scene. The scene builder gives it
// the roads, its signals and its groups of cars (each group an object the scene shows and hides:
// a car follows its group's visibility, so a hidden group's cars have no bodies and cost nothing).
//
// Each physics step, for every shown car: the lane lists are rebuilt in arc order; the car finds
// what is ahead (the next car in its lane or the lanes it takes next, the stop line of a red or
// yellow signal or of a junction another stream is crossing, and the bus by two short rays) and
// takes the speed that stops it behind that with a gap, no faster than the lane, its bends and
// its driver's taste; then its body is given the velocity that puts it on its lane. Cars near the
// bus are dynamic bodies: the bus can push them, and they steer back; cars far from it have no
// body and are simply placed on their lanes. A car far from the bus looks ahead only every few
// steps, as a driver would, unless it is in a junction or could reach its stop line before its
// next look; every car moves every step. A car is counted in its junction from the step it chooses
// to cross its line, so a crossing stream waits for it. Same seed, same cars, same moves.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/traffic/lane_graph.h"

namespace bus {

class Collider;
class GameObject;
class Rigidbody;
class TrafficCar;
class TrafficLight;

class TrafficSystem : public Component {
public:
    // Set by the scene builder before Configure.
    int carLayer = 0;             // physics layer of the cars
    std::uint32_t busMask = 0;    // layers of the bus's colliders, for the cars' rays
    const char* carTag = "";      // tag of the cars' objects
    Vec3 keepClear;               // no car is placed within keepClearRadius of this point
    float keepClearRadius = 0;

    // Builds the lane graph from the roads; `seed` fixes every random choice.
    void Configure(const std::vector<TrafficRoad>& roads, std::uint64_t seed);
    // Binds a signal to the junction nearest to it (within 30 m). Returns false when none is near.
    bool AddSignal(TrafficLight* light);
    // Makes `count` cars under `group`, spread over the lanes of `roads` (indexes of Configure's).
    void AddGroup(GameObject* group, const std::vector<int>& roads, int count);

    // Switches every car's headlights; cars shown later take the current state too.
    void SetHeadlights(bool on);
    bool headlights() const { return headlights_; }

    // Asks the nearest car ahead of `from` (heading in degrees, as GameObject's eulerY), within
    // `rangeMetres` and roughly in front, to change lanes. Returns whether a car was asked and
    // had a lane beside it the same way to move into.
    bool RequestLaneChangeAhead(Vec3 from, float headingDegrees, float rangeMetres);

    const LaneGraph& graph() const { return graph_; }
    const std::vector<TrafficLight*>& signals() const { return signals_; }
    std::size_t carCount() const { return cars_.size(); }
    TrafficCar* car(std::size_t i) const { return cars_[i].look; }
    GameObject* carObject(std::size_t i) const { return cars_[i].object; }
    Rigidbody* carBody(std::size_t i) const { return cars_[i].body; }
    Collider* carCollider(std::size_t i) const { return cars_[i].collider; }
    GameObject* carGroup(std::size_t i) const { return cars_[i].group; }
    float carArc(std::size_t i) const { return cars_[i].s; }

    void OnPhysicsStep() override;
    void OnDisabled() override;

private:
    struct Car {
        GameObject* object = nullptr;
        GameObject* group = nullptr;
        Rigidbody* body = nullptr;
        Collider* collider = nullptr;
        TrafficCar* look = nullptr;
        int lane = -1;
        int next = -1;        // the lane it takes after this one
        int segment = 0;
        float s = 0;          // m along the lane, of its centre
        float speed = 0;      // m/s
        float taste = 1;      // share of the lane's cruise speed its driver likes
        float half = 2.2f;    // half its length
        float side = 0;       // m right of the lane while it moves over
        float still = 0;      // s standing without a red light to blame
        float indicatorFor = 0;
        float knocked = 0;       // s left while the physics has the car after a push
        float blockedByBus = 0;  // s standing with the bus in its way
        float want = 0;          // m/s it last chose to drive at
        float sinceThought = 0;  // s since it last looked ahead
        Vec3 placedDir;       // the lane direction its rotation was last set from, off the physics
        Quat placedRotation;  // and the rotation that gave
        bool wasShown = false;
        bool waitsAtLine = false;  // its stop line holds it: a red, a busy junction, no room beyond
        bool physical = true;  // has its body and collider: it is near the bus
    };

    std::uint32_t NextRandom();
    float RandomRange(float lo, float hi);
    int PickNext(int lane);
    bool Place(Car& car, const std::vector<int>& lanes, Vec3 avoid, float avoidRadius);
    void Teleport(Car& car);
    void Rebuild();
    int ClaimedConnector(const Car& c, const Lane& lane) const;
    void Claim(int connector);
    void FindBus();
    float GapAhead(std::size_t i, float look) const;
    float StopLineGap(std::size_t i, float look, bool& atRed) const;
    float BusGap(const Car& car, Vec3 position, Vec3 direction, float look) const;
    bool InFrontOfStandingBus(Vec3 p) const;
    void SetPhysical(Car& car, bool on);
    void Advance(Car& car, float dt);
    void LinePose(Car& car, float dt, Vec3& p, Vec3& d) const;
    void Drive(Car& car, float dt);
    bool ChangeLane(Car& car);

    LaneGraph graph_;
    std::vector<Car> cars_;
    std::vector<TrafficLight*> signals_;
    std::vector<int> regularLanes_;
    std::vector<Vec3> laneStartDir_;
    std::vector<float> laneEntrySpeed_;  // m/s: the slowest bend within kSpeedLook of each lane's start
    std::vector<int> laneHead_;    // first car on each lane, in arc order
    std::vector<int> carNext_;     // next car on the same lane
    std::vector<int> nodeCars_;    // cars inside each junction now
    std::vector<Vec3> nodeAxis_;   // the direction they came in; none when two streams are in it
    std::vector<int> mergeFrom_;   // per lane: the connector a car is joining it from, or -1
    std::vector<int> scratchLanes_;
    GameObject* bus_ = nullptr;
    Rigidbody* busBody_ = nullptr;
    Collider* busCollider_ = nullptr;
    Vec3 busAt_{1e9f, 0, 1e9f};
    int busLookup_ = 0;
    std::uint32_t step_ = 0;
    std::uint64_t rng_ = 1;
    bool headlights_ = false;
};

}  // namespace bus
