// The autopilot's upkeep: how the built-in driver answers the maintenance requests, uses the
// stations, buys fuel and gets a stranded bus going again.
//
// It takes a request when it can pay for it and declines otherwise; at a station it pays when it
// can (else skips) and waits for the work; it fills up at a fuel point ahead when the tank is
// below a quarter (as many units as the money buys); on an empty tank it pays for emergency fuel
// and starts the engine; a rescue or reset offer is paid for. Without the money for an offer it
// restarts the level. A bus that has not moved for 30 s while it should be driving asks for a
// rescue. Every press waits a moment, as a player would, and every payment is announced to the
// money book first.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/part_of.h"
#include "platform/core/math.h"

namespace bus {

class BusSetting;
class Collider;
class Engine;
class GameObject;
class LevelManager;
class MoneyBook;
class RoutePilot;
class Rigidbody;

class UpkeepPilot {
public:
    using Say = std::function<void(const std::string&)>;

    static constexpr double kPressDelay = 0.6;    // s a player takes to read a panel and answer
    static constexpr double kStuckSeconds = 30;   // s without moving before a rescue is asked for
    static constexpr float kLowFuelShare = 0.25f; // fill up below this share of the tank

    void Reset();  // a new level

    // Where the bus must go before anything else: a station the level shows for an accepted
    // request, or a fuel point ahead on the route when the tank is low. `along` gives a point's
    // distance along the driven route (m).
    std::optional<Vec3> Station(BusSetting& bs, const std::function<float(Vec3)>& along, float progress);

    // Answers what the screen shows. `driving`: the driver is on the way somewhere (for the
    // stuck watch). True when the bus was put somewhere else (rescued): the route must be found
    // again.
    bool Frame(BusSetting& bs, bool driving, MoneyBook& book, const Say& say);

private:
    bool Answer(BusSetting& bs, MoneyBook& book, const Say& say);
    bool Press(GameObject* panel, const char* button);
    void FindLevel(BusSetting& bs);

    LevelManager* manager_ = nullptr;  // the level's, found once
    std::vector<Collider*> fuelPoints_;
    Collider* fuelTarget_ = nullptr;   // the fuel point being driven to
    bool levelFound_ = false;
    const GameObject* answering_ = nullptr;  // the panel being read
    double shownAt_ = 0;
    Vec3 stillAt_{};
    double stillSince_ = -1;
    bool rescueAsked_ = false;
    PartOf<Rigidbody> busBody_;
};

}  // namespace bus
