/*
 * Turns the level's state into one line of text, refreshed about four times a second. The scene's
 * components are listed at its start; each refresh takes the first shown level, stop and route
 * from those lists, packs what it sees into a State and lets Choose rank that into an objective.
 * The objective's label id and the stored language then select the wording, to which a distance or
 * a passenger count may be added. The panel is hidden whenever the level, the text component, the
 * wording or the language is missing.
 */
#include "level/objective_line.h"

#include <cmath>
#include <cstdio>

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "level/hidden_levels.h"
#include "level/level_store.h"
#include "level/path_vizualizer.h"
#include "level/pick_up_point.h"
#include "level/sitting_handler.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/label_texts.h"
#include "state/language.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

constexpr double kRefreshSeconds = 0.25;  // real time: the line follows the bus, also when paused

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// The ring's visibility stands in for the bus's position, so a stop without a ring image never
// counts as reached here.
bool InRing(const Image* ring) { return ring && ring->gameObject().activeInHierarchy(); }

// The first one shown, in scene order, as the engine's find-first-active gives it.
template <class T>
T* FirstShown(const std::vector<T*>& list) {
    // The lists date from scene start, so an object destroyed since then has to be passed over.
    for (T* c : list)
        if (c->gameObject().activeInHierarchy() && !c->gameObject().destroyed()) return c;
    return nullptr;
}

}  // namespace

void ObjectiveLine::Describe(ClassBuilder<ObjectiveLine>& b) {
    b.Field("line", &ObjectiveLine::line).Field("panel", &ObjectiveLine::panel);
}

// The order of the tests is the rule: results silence everything, an open door outranks the stops,
// and so does a door button that is showing. With the door open and the button hidden, atDropStop
// alone separates getting off from boarding.
ObjectiveLine::Objective ObjectiveLine::Choose(const State& s) {
    if (s.resultsShown) return Objective::None;
    if (s.doorOpen) {
        // The walk is under way until the door button comes back to close the door.
        if (s.doorButtonShown) return Objective::CloseDoor;
        return s.atDropStop ? Objective::GettingOff : Objective::Boarding;
    }
    if (s.doorButtonShown) return Objective::OpenDoor;
    if (s.pickUpShown) return s.inRing ? Objective::WaitInStop : Objective::ToPickUp;
    if (s.dropShown) return s.inRing ? Objective::WaitInStop : Objective::ToDrop;
    return Objective::None;
}

const char* ObjectiveLine::LabelIdOf(Objective o) {
    switch (o) {
        case Objective::ToPickUp: return "objective.toPickUp";
        case Objective::WaitInStop: return "objective.waitInStop";
        case Objective::OpenDoor: return "objective.openDoor";
        case Objective::Boarding: return "objective.boarding";
        case Objective::CloseDoor: return "objective.closeDoor";
        case Objective::ToDrop: return "objective.toDrop";
        case Objective::GettingOff: return "objective.gettingOff";
        case Objective::None: break;
    }
    return nullptr;
}

float ObjectiveLine::MetresAlongRoute(const PathVizualizer* route, const GameObject& from, const GameObject& stop) {
    const Vec3 end = stop.position();
    if (!route || route->pathMain.empty()) return Vec3::Distance(from.position(), end);
    // The route point nearest the stop ends the walk along the route.
    std::size_t last = 0;
    // Stays infinite when every entry is null; `last` is then 0, the walk below skips that entry
    // too, and the result is the straight distance.
    float nearest = INFINITY;
    for (std::size_t i = 0; i < route->pathMain.size(); ++i) {
        if (!route->pathMain[i]) continue;
        const float d = Vec3::Distance(route->pathMain[i]->position(), end);
        // The strict comparison keeps the earlier of two equally near points, so the walk ends at
        // the first of them.
        if (d < nearest) nearest = d, last = i;
    }
    // Example on a straight road: bus at 0, points at 100 and 200, stop at 210. The nearest point
    // is index 1, and the sum is 100 + 100 + 10 = 210.
    float metres = 0;
    Vec3 at = from.position();
    for (std::size_t i = 0; i <= last; ++i) {
        if (!route->pathMain[i]) continue;
        const Vec3 next = route->pathMain[i]->position();
        metres += Vec3::Distance(at, next);
        at = next;
    }
    return metres + Vec3::Distance(at, end);
}

void ObjectiveLine::OnSceneStart() {
    engine().FindAll(levels_);
    const HiddenLevels hidden(engine());  // the other cities' stops are never shown
    hidden.FindAll(engine(), picks_);
    hidden.FindAll(engine(), drops_);
    engine().FindAll(routes_);
}

void ObjectiveLine::OnFrame() {
    sinceRefresh_ += engine().time().unscaledDeltaTime;
    // The counter starts at 1e9, so the first frame refreshes at once. It is reset to zero below
    // rather than reduced, so one long frame causes a single refresh.
    if (sinceRefresh_ < kRefreshSeconds) return;
    sinceRefresh_ = 0;
    Refresh();
}

void ObjectiveLine::Refresh() {
    Engine& e = engine();
    const BusSetting* level = FirstShown(levels_);
    if (!level || !line) return Show(panel, false);
    const PickUpPoint* pick = FirstShown(picks_);
    const DropPoint* drop = FirstShown(drops_);
    // A completed pick-up stop can stay shown until its prompt ends; dropping it here lets the
    // door state or the drop stop decide the objective.
    if (pick && pick->isPark) pick = nullptr;
    // This flag is static, shared by the drop stops, and stays set until something clears it, as
    // PickUpPoint does when its ring fills.
    if (drop && DropPoint::isPark) drop = nullptr;

    State s;
    s.resultsShown = Shown(level->levelCompletePanel);
    s.pickUpShown = pick != nullptr;
    // A pick-up stop wins when both are shown, so the flags, the ring and the distance target
    // below refer to the same stop.
    s.dropShown = !pick && drop != nullptr;
    s.inRing = pick ? InRing(pick->imagePark) : drop ? InRing(drop->imagePark) : false;
    s.doorButtonShown = Shown(level->DoorButton);
    s.doorOpen = BusSetting::isdoorOpen;
    s.atDropStop = DropPoint::isPark;
    const Objective objective = Choose(s);

    const LabelTexts::Wording* wording = nullptr;
    // Objective::None has no label id, so the wording stays null and the panel is hidden below.
    if (const char* id = LabelIdOf(objective)) wording = LabelTexts::Shared().Find(id);
    const auto language = MatchLanguage(LevelStore(e).ReadStringRef(keys::kLanguage));
    if (!wording || !language) return Show(panel, false);

    wanted_ = (*wording)[IndexOf(*language)];
    char extra[48] = "";
    const GameObject* target = pick ? &pick->gameObject() : drop ? &drop->gameObject() : nullptr;
    if ((objective == Objective::ToPickUp || objective == Objective::ToDrop) && target && level->Bus) {
        const float metres = MetresAlongRoute(FirstShown(routes_), *level->Bus, *target);
        // Rounds to the nearest ten metres: 347 becomes 34.7, then 35, and shows as 350 m. A
        // distance that is not finite leaves the wording without a number.
        if (std::isfinite(metres)) std::snprintf(extra, sizeof extra, "  %.0f m", std::round(metres / 10) * 10);
    } else if (objective == Objective::Boarding || objective == Objective::GettingOff) {
        const BusSettingHelper* bus = level->busSettingHelper;
        const GameObject* point = e.FindWithTag("SittingPoint");
        const SittingHandler* walkers = point ? point->GetComponent<SittingHandler>() : nullptr;
        if (bus && walkers && !walkers->characters.empty()) {
            const int all = static_cast<int>(walkers->characters.size());
            const int seated = bus->index - bus->deindex;
            // Boarding counts up the seated, getting off counts those no longer seated. With 20
            // characters, index 20 and deindex 5, seated is 15 and getting off shows 5/20. The
            // clamp below keeps the count between 0 and the total.
            const int shown = objective == Objective::Boarding ? seated : all - seated;
            std::snprintf(extra, sizeof extra, " %d/%d", shown < 0 ? 0 : shown > all ? all : shown, all);
        }
    }
    wanted_ += extra;
    if (line->text != wanted_) line->text = wanted_;
    Show(panel, true);
}

}  // namespace bus
