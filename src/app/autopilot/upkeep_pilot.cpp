/*
 * Keeps the bus running between stops: chooses the service or fuel point to pull in at, starts a
 * dead engine, answers the money panels and asks for a rescue when the bus has not moved. Station
 * hands the driver a target point; Frame does the rest and reports when a paid rescue has moved
 * the bus. Frame runs Answer before the stuck watch, since a rescue must restart that watch. The
 * pointers found for a level are kept between calls, so Reset has to come before another level is
 * driven.
 */
#include "app/autopilot/upkeep_pilot.h"
#include "app/replay/replay_recorder.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot/money_book.h"
#include "economy/payment.h"
#include "level/bus_setting.h"
#include "level/level_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
// The prices are only compared with the stored money to choose a button; nothing here deducts
// them.
constexpr int kWashPrice = 100;
constexpr int kServicePrice = 1000;
constexpr int kTyrePrice = 5000;
constexpr int kOfferPrice = 100;  // emergency fuel, rescue, reset
constexpr float kFuelAhead = 25;  // m: a fuel point nearer than this is too close to stop at
constexpr float kMovedMetres = 1.0f;

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// Depth first and including the root itself, so with duplicate names the first one met on the way
// down wins.
GameObject* FindChild(GameObject* root, const char* name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (GameObject* child : root->children())
        if (GameObject* found = FindChild(child, name)) return found;
    return nullptr;
}

// With no store the money reads as 0, so priced offers are declined or skipped.
int Money(const BusSetting& bs) { return bs.engine().store ? bs.engine().store->ReadInt(keys::kMoney) : 0; }

// The trigger of a station the bus has not used yet, or none.
Collider* OpenStation(GameObject* station) {
    if (!Shown(station)) return nullptr;
    Collider* c = station->GetComponent<Collider>();
    // A collider that is disabled or no longer a trigger means the station is not a target, even
    // while its object is still shown.
    return c && c->enabled() && c->isTrigger ? c : nullptr;
}
}  // namespace

// Also drops the raw pointers to the level's manager and fuel points, so the next Station call
// searches afresh.
void UpkeepPilot::Reset() { *this = UpkeepPilot{}; }

// False when the panel, the named child or its Button is missing, or when the click itself reports
// false.
bool UpkeepPilot::Press(GameObject* panel, const char* button) {
    GameObject* o = FindChild(panel, button);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->Click();
}

void UpkeepPilot::FindLevel(BusSetting& bs) {
    // Set before the search can fail, so a level without a manager is not searched every call. A
    // second run would also add each fuel point twice, as the list is not cleared here.
    levelFound_ = true;
    manager_ = bs.engine().FindFirstActive<LevelManager>();
    if (!manager_) return;
    std::vector<Collider*> all;
    manager_->gameObject().GetComponentsInChildren(all, true);
    for (Collider* c : all)
        if (c->gameObject().tag == "Fuel Point" || c->gameObject().tag == "Fuel Station") fuelPoints_.push_back(c);
}

// An open wash, oil or tyre station comes first, in that order, and leaves a chosen fuel point
// remembered for later. `along` turns a world point into metres on the path, the same measure as
// `progress`.
std::optional<Vec3> UpkeepPilot::Station(BusSetting& bs, const std::function<float(Vec3)>& along, float progress) {
    if (!levelFound_) FindLevel(bs);
    if (manager_)
        for (GameObject* station : {manager_->washActive, manager_->OilChange, manager_->tireChange})
            if (Collider* c = OpenStation(station)) return c->worldCenter();

    // A fuel point once chosen stays the target until the bus has parked on it (it goes away)
    // or has passed it.
    if (fuelTarget_) {
        // The margin works backwards here: a point at 130 m is kept until progress reaches 155 m,
        // so stopping slightly beyond it does not lose the target.
        if (Shown(&fuelTarget_->gameObject()) && along(fuelTarget_->worldCenter()) > progress - kFuelAhead)
            return fuelTarget_->worldCenter();
        fuelTarget_ = nullptr;
    }
    VehicleController* vc = bs.controllerV3;
    if (!vc || vc->fuelCapacity <= 0 || vc->fuelLevel >= vc->fuelCapacity * kLowFuelShare) return std::nullopt;
    float bestAt = 0;
    for (Collider* c : fuelPoints_) {
        if (!Shown(&c->gameObject())) continue;
        const float at = along(c->worldCenter());
        // Takes the nearest point at least 25 m ahead. At progress 100, points at 120, 180 and 140
        // give 140: the first is too close, the second is taken, then the third replaces it.
        if (at < progress + kFuelAhead || (fuelTarget_ && at >= bestAt)) continue;
        fuelTarget_ = c;
        bestAt = at;
    }
    if (fuelTarget_) return fuelTarget_->worldCenter();
    return std::nullopt;
}

bool UpkeepPilot::Frame(BusSetting& bs, bool driving, MoneyBook& book, const Say& say) {
    Engine& engine = bs.engine();
    VehicleController* vc = bs.controllerV3;
    // Emergency fuel leaves the engine off: turn the key, as the reminder says.
    if (vc && !vc->engineRunning && vc->fuelLevel > 0 && engine.time().timeScale > 0) {
        ReplayRecorder::Op(ReplayOp::StartEngine);
        vc->StartEngine();
        // Read again after the call, so a start that failed is not reported.
        if (vc->engineRunning) say("engine started");
    }

    const bool relocated = Answer(bs, book, say);

    // The stuck watch counts game time while the driver means to move and nothing holds the bus.
    Rigidbody* body = busBody_.Get(bs.Bus);
    const double now = engine.time().gameTime;
    const bool free = body && !body->frozen() && engine.time().timeScale > 0;
    // Standing at a station, frozen or with the clock stopped is not being stuck, so the count
    // starts over afterwards.
    if (!driving || !free || relocated) {
        stillSince_ = -1;
        return relocated;
    }
    const Vec3 at = bs.Bus->position();
    // Measured from where the count began, not from the last frame, so a slow crawl still clears
    // it once it adds up to more than a metre.
    if (stillSince_ < 0 || std::hypot(at.x - stillAt_.x, at.z - stillAt_.z) > kMovedMetres) {
        stillAt_ = at;
        stillSince_ = now;
    } else if (now - stillSince_ >= kStuckSeconds && !Shown(bs.rescuePanel)) {
        say("stuck for 30 s: asking for a rescue");
        ReplayRecorder::Op(ReplayOp::Rescue);
        bs.RescuePanelActive();
        // Starts a new count, so the request is not repeated every frame.
        stillSince_ = -1;
    }
    return relocated;
}

bool UpkeepPilot::Answer(BusSetting& bs, MoneyBook& book, const Say& say) {
    // The panels in the order they can stand over one another: the stopped-game offers first.
    GameObject* const panels[] = {bs.lowFuelPanel,       bs.ResetPanel,         bs.rescuePanel,
                                  bs.washRequestPanel,   bs.requestOilChangePanel, bs.requestTireChangePanel,
                                  bs.washPanel,          bs.servicePayPanel,    bs.tireChangePay,
                                  bs.fuelAmoutSelectionPanel, bs.okButtonFill};
    GameObject* panel = nullptr;
    for (GameObject* p : panels)
        if (Shown(p)) { panel = p; break; }
    Engine& engine = bs.engine();
    const double now = engine.time().realTime;  // the offers stop the game's clock
    // A newly shown panel only starts the wait; the press comes in a later frame, after
    // kPressDelay.
    if (panel != answering_) {
        answering_ = panel;
        shownAt_ = now;
        return false;
    }
    if (!panel || now - shownAt_ < kPressDelay) return false;
    // A panel that stays open after the press therefore gets another full delay before the next
    // try.
    answering_ = nullptr;  // read again next time, if it is still there

    const int money = Money(bs);
    // Pays `price` for `what` with the panel's PayButton when the money is there, else presses `otherwise`.
    auto payOr = [&](int price, const char* what, const char* otherwise) {
        if (money >= price) {
            // Noted before the press, so the book has the reason by the time the button acts.
            book.Expect(what);
            say(std::string("paying for ") + what);
            return Press(panel, "PayButton");
        }
        say(std::string("cannot pay for ") + what + ": " + otherwise);
        Press(panel, otherwise);
        return false;
    };
    auto yesIf = [&](bool yes, const char* what) {
        say(std::string(yes ? "accepting " : "declining ") + what);
        Press(panel, yes ? "YesButton" : "NoButton");
    };

    if (panel == bs.lowFuelPanel) {
        payOr(kOfferPrice, "emergency fuel", "RestartButton");
    } else if (panel == bs.ResetPanel) {
        payOr(kOfferPrice, "reset", "RestartButton");
    } else if (panel == bs.rescuePanel) {
        // The only answer passed back: true means the rescue was paid for and its button clicked,
        // which Frame reports as a relocation.
        return payOr(kOfferPrice, "rescue", "RestartButton");
    } else if (panel == bs.washRequestPanel) {
        // Agrees only if the money already covers the price asked later on the pay panel: 100
        // accepts, 99 declines.
        yesIf(money >= kWashPrice, "the wash");
    } else if (panel == bs.requestOilChangePanel) {
        yesIf(money >= kServicePrice, "the oil service");
    } else if (panel == bs.requestTireChangePanel) {
        yesIf(money >= kTyrePrice, "the tyre change");
    } else if (panel == bs.washPanel) {
        payOr(kWashPrice, "wash", "SkipButton");
    } else if (panel == bs.servicePayPanel) {
        payOr(kServicePrice, "oil service", "SkipButton");
    } else if (panel == bs.tireChangePay) {
        payOr(kTyrePrice, "tyre change", "SkipButton");
    } else if (panel == bs.fuelAmoutSelectionPanel) {
        // A full tank, or as many units as the money buys.
        VehicleController* vc = bs.controllerV3;
        Slider* slider = bs.fuelSlider;
        int units = 0;
        if (vc && slider) {
            // The cast drops the fraction: with a maximum of 100 and 37.6 in the tank, 62 units
            // are wanted and the slider goes to 99.6. The loop then lowers the count until the
            // price fits the money, possibly to 0.
            units = static_cast<int>(slider->maxValue() - vc->fuelLevel);
            while (units > 0 && FuelPrice(units) > money) --units;
            ReplayRecorder::Op(ReplayOp::FuelSlider, vc->fuelLevel + static_cast<float>(units));
            slider->SetValue(vc->fuelLevel + static_cast<float>(units));
        }
        // bs.fuelAmount is read after the slider has been set, and the label given to the book
        // uses it rather than `units`.
        if (units > 0 && bs.fuelAmount > 0) {
            const std::string what = "fuel, " + std::to_string(bs.fuelAmount) + " units";
            book.Expect(what);
            say("paying for " + what);
            Press(panel, "PayButton");
        } else {
            say("no fuel bought: skipping");
            Press(panel, "SkipButton");
        }
    } else if (panel == bs.okButtonFill) {
        say("fuel in, driving on");
        // This panel is itself the button, so it is clicked directly instead of through a named
        // child.
        if (Button* b = panel->GetComponent<Button>()) b->Click();
    }
    return false;
}

}  // namespace bus
