// A tiny game-play scene for the passenger stops' tests: the level controller's scene
// (level_fixture.h) with a real physics world, a pick-up stop and two drop stops with their
// rings, prompts and walkers (made by MakeStopPassengers), the door's screen parts, and on bus 0
// a solid collider (or three), its two cameras and a door animator. A body tagged "Car" parks
// far away, for the tests that need a body without the tag.
//
// Layout (metres): the bus starts at the origin facing +z. The pick-up stop stands at z = 40
// facing +z; the drop stop at x = 60, z = 40 facing +x; a second drop stop at x = 120. Each stop
// is a 6 x 14 trigger. Bus 0's model has 40 seats and the bus shows 3, so each stop has 3 walkers.
#pragma once
#include <string>
#include <vector>

#include "level/drop_point.h"
#include "level/ik_child_pick.h"
#include "level/level_fixture.h"
#include "level/parking.h"
#include "level/pick_up_point.h"
#include "level/sitting_handler.h"
#include "level/stop_classes.h"
#include "level/stop_passengers.h"
#include "level/walk_report.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/world/path_follower.h"

namespace bus::test {

class StopsScene : public LevelScene {
protected:
    static constexpr Vec3 kPickUp{0, 0, 40};
    static constexpr Vec3 kDrop{60, 0, 40};
    static constexpr Vec3 kDrop2{120, 0, 40};
    static constexpr Vec3 kOpenRoad{0, 0, -40};  // touches no trigger
    static constexpr Vec3 kStopSize{6, 1, 14};
    static constexpr int kModelSeats = 40;

    PhysicsWorld world{engine};
    int busColliders = 1;  // set before StartStops: 3 puts three boxes on the bus, one behind another

    GameObject* pickupGroup = nullptr;
    GameObject* dropGroup = nullptr;
    GameObject* finalGroup = nullptr;
    Parking* parking = nullptr;  // the final spot, shown with its group after the drop-off
    PickUpPoint* pickup = nullptr;
    DropPoint* drop = nullptr;
    DropPoint* drop2 = nullptr;
    SittingHandler* boarders = nullptr;
    SittingHandler* alighters = nullptr;
    GameObject* car = nullptr;
    Animator* door = nullptr;
    GameObject* chase = nullptr;
    GameObject* front = nullptr;
    AudioClip doorClip{"door", 0.4, 2};
    Sprite openSprite{"open", {}, {}};
    Sprite closeSprite{"close", {}, {}};

    StopsScene() {
        DropPoint::ResetShared();
        IkChildPick::ResetShared();
        DescribeStopClasses();
        save->WriteInt(keys::kEnginePower, 100);  // a fresh level goes straight to its pick-up stop
        save->WriteString(keys::kLanguage, "English");
    }

    GameObject* Bus() const { return buses[0].object; }
    Rigidbody* BusBody() const { return buses[0].body; }
    BusSettingHelper* Helper() const { return buses[0].helper; }

    // Builds the scene and runs its first frame.
    void StartStops() {
        engine.Instantiate([this](Engine& e) {
            BuildScene();  // nested: its handlers wait for the end of this build as well
            GameObject* root = manager->gameObject().parent();
            BuildBusParts(e);
            BuildDoorScreen(e, root);
            BuildStops(e, &manager->gameObject());
            car = e.CreateObject("car", root);
            car->tag = "Car";
            car->SetPosition({0, 0, -80});
            car->AddComponent<Rigidbody>();
            car->AddComponent<Collider>()->size = {2, 1, 4};
            return root;
        });
        Frames(1);
    }

    // Runs n frames of exactly one physics step each.
    void Steps(int n) { Frames(n, Time::fixedDeltaTime); }

    // Puts the bus (unfrozen) with its centre at `at`, without stepping.
    void PlaceBus(Vec3 at, float heading = 0) {
        BusBody()->SetFrozen(false);
        BusBody()->Teleport(at, heading);
    }
    void PlaceCar(Vec3 at) { car->GetComponent<Rigidbody>()->Teleport(at, 0); }

    // Steps until `done` holds, at most `limit` steps; returns the steps taken (limit + 1: never).
    template <class Done>
    int StepsUntil(Done done, int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            Steps(1);
            if (done()) return n;
        }
        return limit + 1;
    }

    // The fresh level's pick-up stop is up (1 s after the start); the bus then parks in it.
    void ParkAtPickUp() {
        Advance(1.05);
        PlaceBus(kPickUp);
        StepsUntil([this] { return pickup->isPark; });
    }
    void ParkAtDrop() {
        PlaceBus(kDrop, 90);
        StepsUntil([] { return DropPoint::isPark; });
    }

    int SeatsShown() const {
        int n = 0;
        for (GameObject* seat : Helper()->activeSetPessenger) n += seat->activeSelf() ? 1 : 0;
        return n;
    }
    int Count(std::string_view line) {
        int n = 0;
        for (const std::string& l : engine.log().lines()) n += l == line ? 1 : 0;
        return n;
    }
    int OneShots(const char* clip) { return AudioMixer::Of(engine).oneShotCount(clip); }

private:
    void BuildBusParts(Engine& e) {
        for (int k = 0; k < busColliders; ++k) {
            auto* c = Bus()->AddComponent<Collider>();
            c->size = {2.5f, 1, 4};
            c->offset = {0, 0, busColliders == 1 ? 0.0f : 4.0f * static_cast<float>(k - 1)};
        }
        chase = e.CreateObject("ChaseCamera", Bus());
        front = e.CreateObject("FrontCamera", Bus());
        front->SetActive(false);
        Helper()->chaseCamera = chase;
        Helper()->frontCamera = front;
        door = Bus()->AddComponent<Animator>();
        door->clips.push_back({"Open", 1.0, "DoorOpen", false, {}});
        door->clips.push_back({"Close", 1.0, "DoorClose", false, {}});
        buses[0].record->busPessengerCapcity = kModelSeats;
    }

    void BuildDoorScreen(Engine& e, GameObject* root) {
        BusSetting& s = *setting;
        s.DoorButton = e.CreateObject("DoorButton", root);
        s.DoorButton->SetActive(false);
        s.doorImage = e.CreateObject("doorImage", root)->AddComponent<Image>();
        s.openSprite = &openSprite;
        s.closeSprite = &closeSprite;
        s.doorAudioSource = e.CreateObject("doorAudio", root)->AddComponent<AudioSource>();
        s.doorOpenClip = &doorClip;
        s.msgPannelSpeedLimit = e.CreateObject("msgPannelSpeedLimit", root);
        s.msgPannelSpeedLimit->SetActive(false);
        s.msgTextSpeedLimit = e.CreateObject("msgTextSpeedLimit", s.msgPannelSpeedLimit)->AddComponent<Text>();
        s.msgTextSpeedLimit->text = "scene text";
        s.ticketPanel = e.CreateObject("ticketPanel", root);
        s.busCapacityText = e.CreateObject("busCapacityText", root)->AddComponent<Text>();
        s.busConditionImageForTicket = e.CreateObject("busConditionImageForTicket", root)->AddComponent<Image>();
        s.washarrow1 = e.CreateObject("washarrow1", root);
        s.washarrow2 = e.CreateObject("washarrow2", root);
        s.distanceText = e.CreateObject("distanceText", root)->AddComponent<Text>();
        s.fuelFillImage = e.CreateObject("fuelFillImage", root)->AddComponent<Image>();
        s.fuelTankImage = e.CreateObject("fuelTankImage", root)->AddComponent<Image>();
        s.fuelTankImage->gameObject().SetActive(false);
    }

    template <class Stop>
    Stop* MakeStop(Engine& e, GameObject* group, const std::string& name, Vec3 at, float heading) {
        GameObject* o = e.CreateObject(name, group);
        o->SetPosition(at);
        o->SetEulerAngles({0, heading, 0});
        auto* trigger = o->AddComponent<Collider>();
        trigger->size = kStopSize;
        trigger->isTrigger = true;
        Stop* stop = o->AddComponent<Stop>();
        stop->imagePark = e.CreateObject("imagePark", o)->AddComponent<Image>();
        stop->imagePark->SetFillAmount(0);
        stop->imagePark->gameObject().SetActive(false);
        stop->doorButton = setting->DoorButton;
        GameObject* panel = e.CreateObject("msgPanel", o);
        panel->SetActive(false);
        stop->msgPanel = panel;
        stop->msgText = e.CreateObject("msgText", panel)->AddComponent<Text>();
        stop->msgText->text = "stop text";
        stop->pessengersObject = e.CreateObject("pessengersObject", o);
        stop->pessengersObject->SetActive(false);
        return stop;
    }

    void BuildStops(Engine& e, GameObject* level) {
        const int seatsShown = static_cast<int>(Helper()->activeSetPessenger.size());
        manager->levelPickupPoints = pickupGroup = e.CreateObject("PickupPoints", level);
        pickup = MakeStop<PickUpPoint>(e, pickupGroup, "PickUpPoint", kPickUp, 0);
        boarders = MakeStopPassengers(e, pickupGroup, pickup->gameObject(), StopWalk::Board, kModelSeats, seatsShown);
        pickupGroup->SetActive(false);

        manager->levelDropPoints = dropGroup = e.CreateObject("DropPoints", level);
        drop = MakeStop<DropPoint>(e, dropGroup, "DropPoint", kDrop, 90);
        drop->gameObject().tag = "Drop Point";
        drop2 = MakeStop<DropPoint>(e, dropGroup, "DropPoint 2", kDrop2, 90);
        drop2->gameObject().tag = "Drop Point";
        alighters = MakeStopPassengers(e, dropGroup, drop->gameObject(), StopWalk::Alight, kModelSeats, seatsShown);
        dropGroup->SetActive(false);

        manager->levelFinalPoints = finalGroup = e.CreateObject("FinalPoints", level);
        parking = e.CreateObject("FinalParking", finalGroup)->AddComponent<Parking>();
        finalGroup->SetActive(false);
    }
};

}  // namespace bus::test
