/*
 * Plays a level in two loops that share phase_ and pilot_. Each frame, OnFrame notices a new level
 * and sets everything up for it, picks the stop to drive to, presses the buttons on show and
 * watches the money and the results panel. Each physics step, DriveStep turns the chosen stop into
 * throttle, brake and steering, or holds the bus on the brake when there is nowhere to go. Setup
 * has to come first, so physics steps do nothing until OnFrame has taken up the level now loaded.
 */
#include "app/autopilot/autopilot.h"
#include "app/autopilot/cab_controls.h"

#include <cstdio>

#include "app/autopilot/comfort_driving.h"
#include "content/level_data.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "level/hidden_levels.h"
#include "level/parking.h"
#include "level/pick_up_point.h"
#include "platform/core/engine.h"
#include "platform/core/input_tap.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/level_geometry.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
constexpr double kDoorDelay = 0.6;  // s a player takes to see the door button and press it
const std::string kMoneyKey = keys::kMoney;  // read every frame: made once

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

template <class T>
T* FirstShown(const std::vector<T*>& list) {
    for (T* c : list)
        if (c->gameObject().activeInHierarchy()) return c;
    return nullptr;
}
}  // namespace

// The collider's centre is preferred because an object's own position need not lie in the middle
// of its stop volume. The lookup is cached per object, so asking again for the same stop is cheap.
Vec3 Autopilot::CentreOf(const Component& stop) {
    if (const Collider* volume = stopVolume_.Get(&stop.gameObject())) return volume->worldCenter();
    return stop.gameObject().position();
}

void Autopilot::Say(const std::string& line) {
    if (report) report(line);
}

// Clears what belongs to one level. book_, completed_, moneyAfter_ and earnings_ are left alone
// because they carry over from level to level.
void Autopilot::Reset() {
    phase_ = Phase::Waiting;
    doorShownAt_ = -1;
    boarded_ = false;
    waitingSaid_ = false;
    offered_ = false;
    resultsSeen_ = false;
    route_ = nullptr;
    pilot_ = RoutePilot{};
    upkeep_.Reset();
    busBody_ = {};
    doorButton_ = {};
    stopVolume_ = {};
}

void Autopilot::OnFrame() {
    DriverActs acts;  // what it presses is recorded for a replay
    BusSetting* bs = engine().FindFirstActive<BusSetting>();
    // Forgetting the level makes the next controller found count as new, even if it is the same
    // object.
    if (!bs) { level_ = nullptr; return; }
    // The pointer alone is not enough: a controller in a freshly loaded scene may get the old
    // one's address, and the switch count tells them apart.
    if (bs != level_ || engine().scenes().switchCount() != levelScene_) {
        Reset();
        level_ = bs;
        levelScene_ = engine().scenes().switchCount();
        levelStart_ = engine().time().gameTime;
        // The stops of every level, looked up once: each frame only asks which one is shown.
        picks_.clear();
        drops_.clear();
        parkings_.clear();
        const HiddenLevels hidden(engine());  // the other cities' stops are never shown
        hidden.FindAll(engine(), picks_);
        hidden.FindAll(engine(), drops_);
        hidden.FindAll(engine(), parkings_);
        rules_.Reset(engine());
        lastMoney_ = engine().store ? engine().store->ReadInt(keys::kMoney) : 0;
        if (const LevelGeometry* geo = engine().FindFirstActive<LevelGeometry>(); geo && geo->data) {
            route_ = geo->data;
            pilot_.SetPath(TrafficRules::RightLanePath(route_->routePoints));
            Say("level " + std::to_string(geo->levelIndex) + " " + route_->name + ": start, route " +
                std::to_string(static_cast<int>(pilot_.pathLength())) + " m");
        } else {
            Say("no level to drive");
        }
    }
    levelSeconds_ = engine().time().gameTime - levelStart_;
    // Results have been reported; nothing more is pressed until a new level resets the phase.
    if (phase_ == Phase::Complete) return;
    PickTarget(*bs);
    if (const char* done = MindTheCab(*bs)) Say(done);
    PressDoorWhenShown(*bs);
    if (const char* unit = ComfortSwitches(*bs)) Say(std::string("switched on the ") + unit);
    if (const char* done = WeatherSwitches(*bs)) Say(done);
    if (std::string toll = rules_.PayWhenAsked(engine(), *bs); !toll.empty()) Say(toll);
    WatchEvents(*bs);
    // WatchEvents may have just set Complete, so the phase is tested again here.
    const bool driving = phase_ != Phase::Waiting && phase_ != Phase::Complete;
    // The pilot's own progress never goes back and looks just 40 m ahead, so it has to be told
    // when the bus has been moved.
    if (upkeep_.Frame(*bs, driving, book_, [this](const std::string& l) { Say(l); }) && bs->Bus)
        pilot_.Relocate(bs->Bus->position());
}

// Chooses one target in order of priority: a station, then the pick-up, the drop and the final
// parking. A stop whose isPark or isComplete is set no longer counts, so when the pick-up ring
// fills and nothing else is on offer the phase falls to Waiting, which holds the bus while
// passengers board.
void Autopilot::PickTarget(BusSetting& bs) {
    Phase before = phase_;
    std::optional<Vec3> stop;
    PickUpPoint* pick = FirstShown(picks_);
    DropPoint* drop = FirstShown(drops_);
    Parking* park = FirstShown(parkings_);
    if (auto station = upkeep_.Station(bs, [this](Vec3 p) { return pilot_.ArcOf(p); }, pilot_.progress())) {
        phase_ = Phase::ToStation;
        stop = station;
    } else if (pick && !pick->isPark) {
        phase_ = Phase::ToPickUp;
        stop = CentreOf(*pick);
    } else if (drop && !DropPoint::isPark) {
        phase_ = Phase::ToDrop;
        stop = CentreOf(*drop);
    } else if (park && !park->isComplete) {
        phase_ = Phase::ToParking;
        stop = CentreOf(*park);
    } else {
        phase_ = Phase::Waiting;
        // A level that offers no stop waits for something the driver cannot do (a maintenance
        // request, say): say so once, so a stalled run explains itself.
        if (!waitingSaid_ && !offered_ && levelSeconds_ > 5 && !Shown(bs.levelCompletePanel)) {
            waitingSaid_ = true;
            Say("waiting: the level offers no stop to drive to");
        }
    }
    if (phase_ != Phase::Waiting) offered_ = true;
    if (phase_ != before) {
        // The stop we drove to took the bus: it parked there (its ring is full).
        if (before == Phase::ToPickUp && pick && pick->isPark) ReportStop("pick-up stop");
        if (before == Phase::ToDrop && DropPoint::isPark) ReportStop("drop stop");
        if (phase_ == Phase::ToStation) Say("driving to a station");
        if (phase_ == Phase::ToPickUp) Say("driving to the pick-up stop");
        if (phase_ == Phase::ToDrop) Say("driving to the drop stop");
        if (phase_ == Phase::ToParking) Say("driving to the final parking");
    }
    // Called each frame, but SetStop returns early unless the stop moved by 1 cm or more, so the
    // path is not rebuilt each time. An empty stop removes the bend towards the kerb.
    pilot_.SetStop(stop);
}

void Autopilot::PressDoorWhenShown(BusSetting& bs) {
    GameObject* door = bs.DoorButton;
    Button* button = doorButton_.Get(door);
    if (!button || !Shown(door) || !button->interactable) {
        // Hiding or disabling the button restarts the delay, so it must stay pressable for the
        // full time: shown at 12.0 s, it is clicked on the first frame from 12.6 s.
        doorShownAt_ = -1;
        return;
    }
    const double now = engine().time().gameTime;
    if (doorShownAt_ < 0) doorShownAt_ = now;
    if (now - doorShownAt_ < kDoorDelay) return;
    doorShownAt_ = -1;
    // Read before the click, which can change it; the old state tells opening from closing.
    const bool wasOpen = BusSetting::isdoorOpen;
    if (!button->Click()) return;
    if (!wasOpen) {
        Say("door opened");
        return;
    }
    int seated = 0;
    if (bs.busSettingHelper)
        for (GameObject* seat : bs.busSettingHelper->activeSetPessenger) seated += Shown(seat) ? 1 : 0;
    // The first closing in a level counts as boarding and later ones as alighting.
    if (!boarded_) {
        boarded_ = true;
        Say("passengers boarded: " + std::to_string(seated) + ", door closed");
    } else {
        Say("passengers alighted, " + std::to_string(seated) + " left on board, door closed");
    }
}

void Autopilot::ReportStop(const char* which) {
    char line[96];
    std::snprintf(line, sizeof line, "stop reached: %s at %.1f s", which, levelSeconds_);
    Say(line);
    // Compared as a std::string because == on two char pointers would compare addresses, not text.
    if (std::string(which) == "pick-up stop")
        Say("fare: " + std::to_string(BusSetting::pessengerCount) + " passengers paying");
}

void Autopilot::WatchEvents(BusSetting& bs) {
    const int money = engine().store ? engine().store->ReadInt(kMoneyKey) : 0;
    const bool results = Shown(bs.levelCompletePanel);
    // The -1 keeps a gain from being booked as earnings while the results are not shown.
    book_.Observe(money, results ? bs.earnScore : -1, [this](const std::string& l) { Say(l); });
    lastMoney_ = money;
    // The results end by stopping the game's time; the earnings are in "Money" by then.
    if (results && engine().time().timeScale == 0 && !resultsSeen_) {
        resultsSeen_ = true;
        phase_ = Phase::Complete;
        ++completed_;
        moneyAfter_ = money;
        earnings_ = bs.earnScore;
        char line[160];
        std::snprintf(line, sizeof line,
                      "level complete: ticket %d, total %d, fine %d, earnings %d, money after %d (%.1f s)",
                      BusSetting::ticketPrice, bs.totalScore, bs.fineScore, bs.earnScore, money, levelSeconds_);
        Say(line + HappinessNote());
    }
}

void Autopilot::OnPhysicsStep() {
    DriverActs acts;
    BusSetting* bs = engine().FindFirstActive<BusSetting>();
    // A physics step can run after a scene change but before OnFrame has reset the pilot; driving
    // then would follow the old level's path.
    if (!bs || bs != level_ || engine().scenes().switchCount() != levelScene_) return;
    DriveStep(*bs);
}

void Autopilot::DriveStep(BusSetting& bs) {
    VehicleController* vc = bs.controllerV3;
    if (!vc || !bs.Bus) return;
    Rigidbody* body = busBody_.Get(bs.Bus);
    // A frozen body is held too, so no throttle is applied while it can't move.
    const bool hold = phase_ == Phase::Waiting || phase_ == Phase::Complete || (body && body->frozen());
    if (hold) {
        vc->throttleInput = 0;
        vc->brakeInput = 1;
        vc->steerInput = 0;
        return;
    }
    pilot_.figures.wheelbase = vc->wheelbase;
    pilot_.figures.maxSteerDeg = vc->maxSteerAngle;
    bool mustStand = false;
    // The lower limit wins: with cruiseKmh at 45, a cap of 30 gives 30. CapKmh also reports
    // through mustStand whether the bus has to stand.
    float limit = std::min(cruiseKmh, rules_.CapKmh(bs, vc->speedKmh, mustStand));
    const float heading = &vc->gameObject() == bs.Bus ? vc->HeadingNow() : bs.Bus->heading();
    PilotState state{bs.Bus->position(), heading, vc->speedKmh, limit};
    PilotCommand c = pilot_.Step(state);
    // Full brake replaces the pilot's pedals, but its steering is kept so the wheel stays on the
    // path.
    if (mustStand) c = {0, 1, c.steer};
    vc->throttleInput = c.throttle;
    vc->brakeInput = ComfortBrake(*vc, c.brake);
    vc->steerInput = c.steer;
}

}  // namespace bus
