// The built-in driver: plays the loaded level the way a player would. It drives the bus along
// the route to the stop the level offers, waits in it until its ring fills, presses the door
// button whenever the game shows it, waits for the passengers, drives on to the drop stop and the
// final parking, and reports each event in one line.
//
// It lives on an object kept across scene loads and finds the level anew after each load, so one
// autopilot can play several levels in a row. It only presses what the screen offers and only
// moves the pedals and the wheel: the game's own rules decide what happens.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/autopilot/money_book.h"
#include "app/autopilot/part_of.h"
#include "app/autopilot/route_pilot.h"
#include "app/autopilot/upkeep_pilot.h"
#include "app/autopilot/traffic_rules.h"
#include "platform/core/component.h"

namespace bus {

class BusSetting;
class Button;
class Collider;
class DropPoint;
class Parking;
class PickUpPoint;
class Rigidbody;
struct LevelData;

class Autopilot : public Component {
public:
    using Report = std::function<void(const std::string&)>;
    Report report;  // one line per event; nothing when unset

    enum class Phase { Waiting, ToPickUp, ToDrop, ToParking, Complete, ToStation };
    Phase phase() const { return phase_; }
    bool levelComplete() const { return phase_ == Phase::Complete; }
    int completedLevels() const { return completed_; }
    int moneyAfter() const { return moneyAfter_; }
    int earnings() const { return earnings_; }
    double levelSeconds() const { return levelSeconds_; }  // game time since the level started

    // Drive at most this fast whatever the signs say, in town (km/h).
    float cruiseKmh = 45;

    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void Say(const std::string& line);
    void Reset();
    void PickTarget(BusSetting& bs);
    void DriveStep(BusSetting& bs);
    void PressDoorWhenShown(BusSetting& bs);
    void WatchEvents(BusSetting& bs);
    void ReportStop(const char* which);
    Vec3 CentreOf(const Component& stop);

    RoutePilot pilot_;
    UpkeepPilot upkeep_;  // requests, stations, fuel and recoveries
    MoneyBook book_;      // every money change, one line each, across levels
    TrafficRules rules_;
    std::vector<PickUpPoint*> picks_;
    std::vector<DropPoint*> drops_;
    std::vector<Parking*> parkings_;
    PartOf<Rigidbody> busBody_;
    PartOf<Button> doorButton_;
    PartOf<Collider> stopVolume_;  // of the stop driven to
    const BusSetting* level_ = nullptr;  // the level controller the pilot was set up for
    int levelScene_ = -1;                // the scene switch it came with
    const LevelData* route_ = nullptr;
    Phase phase_ = Phase::Waiting;
    double doorShownAt_ = -1;
    double levelStart_ = 0;
    double levelSeconds_ = 0;
    bool boarded_ = false;
    bool waitingSaid_ = false;
    bool offered_ = false;  // the level has offered a stop since it started
    bool resultsSeen_ = false;
    int lastMoney_ = 0;
    int completed_ = 0;
    int moneyAfter_ = 0;
    int earnings_ = 0;
};

}  // namespace bus
