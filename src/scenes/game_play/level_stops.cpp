// The passenger stops and the final parking of a level. Each stop is a trigger volume at the kerb
// with its fill ring, its prompt panel and line, and the walkers that board or leave the bus
// there (a "SittingPoint" in the stop's group); its door button is the level controller's. Drop
// stops carry the tag "Drop Point" that the distance display looks for. The final parking has
// its own ring and the city it unlocks.
#include "content/content_set.h"
#include "level/bus_setting.h"
#include "level/drop_point.h"
#include "level/level_manager.h"
#include "level/parking.h"
#include "level/pick_up_point.h"
#include "level/stop_passengers.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/level_parts.h"
#include "scenes/game_play/placed_boxes.h"
#include "scenes/scene_art.h"

namespace bus {

namespace {

constexpr UiRect kRing{590, 330, 100, 100};
constexpr UiRect kPrompt{390, 176, 500, 60};
constexpr float kDoorFromFront = 2.0f;  // metres from a bus's front bumper to its front door

// A stop's parts, for its component to take.
struct StopParts {
    GameObject* stop = nullptr;
    Image* ring = nullptr;
    Text* line = nullptr;
    GameObject* panel = nullptr;
    GameObject* waiting = nullptr;
};

StopParts Stop(GamePlayBuild& b, GameObject* group, const char* name, const TriggerBox& box, const char* tag) {
    UiKit& ui = b.ui;
    StopParts p;
    p.stop = TriggerVolume(b.engine, group, name, box, tag);

    p.ring = ui.Bar(p.stop, "imagePark", kRing, 0, FillMethod::Radial, Art("stopRing")->color);
    p.ring->gameObject().SetActive(false);

    ui.order = ui::kDialogOrder;
    Image* panel = ui.Panel(p.stop, "msgPanel", kPrompt);
    p.panel = &panel->gameObject();
    p.line = ui.Label(p.panel, "msgText", "", UiKit::At(kPrompt, 16, 0, kPrompt.w - 32, kPrompt.h), 24);
    p.panel->SetActive(false);
    ui.order = ui::kScreenOrder;

    // The people waiting here are the stop's walkers, queueing on the pavement (see Walkers);
    // the stop's own group of them is the place they stand, shown with the stop.
    p.waiting = b.engine.CreateObject("WaitingPassengers", p.stop);
    p.waiting->SetLocalPosition({box.sizeX / 2 + 1.5f, 0, 0});
    return p;
}

// The walkers of a stop, for the bus in "SelectedBus": as many as it seats (no more than the
// seats shown inside it), with its front door where it will stand when parked on the stop.
void Walkers(GamePlayBuild& b, GameObject* group, const GameObject& stop, StopWalk walk) {
    const BusModel& model = b.content.buses[static_cast<std::size_t>(b.bus)];
    StopWalkLayout layout;
    layout.door = {model.physics.width / 2, 0, model.physics.length / 2 - kDoorFromFront};
    MakeStopPassengers(b.engine, group, stop, walk, model.selection.busPessengerCapcity, model.drivable.seats, layout);
}

template <class T>
void Attach(GamePlayBuild& b, const StopParts& p) {
    auto* c = p.stop->AddComponent<T>();
    c->imagePark = p.ring;
    c->doorButton = b.setting->DoorButton;
    c->msgText = p.line;
    c->msgPanel = p.panel;
    c->pessengersObject = p.waiting;
}

}  // namespace

void BuildStops(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager) {
    manager.levelPickupPoints = b.engine.CreateObject("levelPickupPoints", level);
    StopParts pickUp = Stop(b, manager.levelPickupPoints, "PickUpPoint", data.pickUpStop, "");
    Attach<PickUpPoint>(b, pickUp);
    Walkers(b, manager.levelPickupPoints, *pickUp.stop, StopWalk::Board);
    manager.levelPickupPoints->SetActive(false);

    manager.levelDropPoints = b.engine.CreateObject("levelDropPoints", level);
    StopParts drop = Stop(b, manager.levelDropPoints, "DropPoint", data.dropStop, "Drop Point");
    Attach<DropPoint>(b, drop);
    Walkers(b, manager.levelDropPoints, *drop.stop, StopWalk::Alight);
    manager.levelDropPoints->SetActive(false);

    manager.levelFinalPoints = b.engine.CreateObject("levelFinalPoints", level);
    GameObject* spot = TriggerVolume(b.engine, manager.levelFinalPoints, "FinalParking", data.finalParking.trigger);
    auto* parking = spot->AddComponent<Parking>();
    parking->parkingImage = b.ui.Bar(spot, "parkingImage", kRing, 0, FillMethod::Radial, Art("stopRing")->color);
    parking->parkingImage->gameObject().SetActive(false);
    parking->unlockedCityName = data.finalParking.unlockedCityName;
    manager.levelFinalPoints->SetActive(false);
}

}  // namespace bus
