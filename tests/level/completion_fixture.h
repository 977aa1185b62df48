// A tiny game-play scene for the completion tests: the level controller's scene (level_fixture.h)
// built as the "Game Play" scene, so restart and level choice really reload it, with a real
// physics world, a final parking spot with its ring, the results panel, the pause objects, every
// next-city panel (assigned through the registry, by field name), a route line and a traffic car.
// "Main Menu" is a second scene with one object.
//
// Layout (metres): the bus starts at the origin facing +z; the spot is a trigger at kSpot, the
// car waits at kCarPark; neither touches the start.
#pragma once
#include <cmath>
#include <map>
#include <string>

#include "level/level_fixture.h"
#include "level/parking.h"
#include "level/path_vizualizer.h"
#include "platform/anim/line_renderer.h"
#include "platform/core/build_steps.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "state/scene_names.h"

namespace bus::test {

class CompletionScene : public LevelScene {
protected:
    static constexpr Vec3 kSpot{0, 0, 60};
    static constexpr Vec3 kCarPark{40, 0, -60};
    static constexpr int kResultsFrames = 240;  // 4 s at 60 Hz: past the last line of the results
    static constexpr int kStartMoney = 1000;

    // Next-city panels by their field names; the last four are the ones the game added.
    static constexpr const char* kPanelFields[] = {"sanFrancisco", "losAngeles", "phoenix", "sanAntonio",
                                                   "newOrleans",   "miami",      "lasVegas", "denver",
                                                   "kansas",       "chicago",    "newYork"};

    PhysicsWorld world{engine};
    Parking* parking = nullptr;
    Image* ring = nullptr;
    PathVizualizer* line = nullptr;
    GameObject* car = nullptr;
    GameObject* pickups = nullptr;  // the level's pick-up group: shown when the level needs no maintenance
    std::map<std::string, GameObject*> panels;
    int builds = 0;  // how often "Game Play" was built

    CompletionScene() {
        Describe<BusSetting>("BusSetting");
        Describe<Parking>("Parking");
        save->WriteInt(keys::kMoney, kStartMoney);
        save->WriteInt(keys::kEnginePower, 100);
        engine.scenes().AddScene(kMainMenuScene, MakeBuilder([](Engine& e) { e.CreateObject("Main Menu"); }));
        gamePlay_ = engine.scenes().AddScene(kGamePlayScene, MakeBuilder([this](Engine& e) { Build(e); }));
    }

    // Loads "Game Play" and runs its first frame: the level start.
    void StartCompletion() {
        ASSERT_TRUE(engine.scenes().LoadNow(gamePlay_)) << engine.scenes().lastError();
        Frames(1);
    }

    // One physics step per frame.
    void Step(int steps = 1) { Frames(steps, Time::fixedDeltaTime); }
    // Frames of 1/60 s, counted rather than timed: game time stops once the results end.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    void RunResults() { Frames(kResultsFrames); }

    void PutBus(int bus, Vec3 at, float heading = 0) { buses[bus].body->Teleport(at, heading); }
    // Drives bus 0 into the spot and holds it there until the level completes (at most 3 s).
    void ParkUntilComplete() {
        PutBus(0, kSpot);
        for (int i = 0; i < 150 && !parking->isComplete; ++i) Step();
        ASSERT_TRUE(parking->isComplete);
    }

    bool Shown(const GameObject* o) const { return o && o->activeSelf(); }
    template <class T>
    bool Shown(const T* ui) const { return ui && ui->gameObject().activeSelf(); }

private:
    int gamePlay_ = -1;

    template <class T>
    T* HiddenUi(Engine& e, GameObject* parent, const char* name) {
        GameObject* o = e.CreateObject(name, parent);
        o->SetActive(false);
        return o->AddComponent<T>();
    }
    static GameObject* Hidden(Engine& e, GameObject* parent, const char* name) {
        GameObject* o = e.CreateObject(name, parent);
        o->SetActive(false);
        return o;
    }

    void Build(Engine& e) {
        ++builds;
        buses.clear();
        starts.clear();
        panels.clear();
        BuildScene();
        GameObject* root = setting->gameObject().parent();
        for (const LevelBus& b : buses) b.object->AddComponent<Collider>()->size = {2.5f, 1, 12};

        BusSetting& s = *setting;
        s.levelCompletePanel = Hidden(e, root, "levelCompletePanel");
        s.distanceLevelText = e.CreateObject("distanceLevelText", root)->AddComponent<Text>();
        s.totalScoreText = HiddenUi<Text>(e, root, "totalScoreText");
        s.fineText = HiddenUi<Text>(e, root, "fineText");
        s.happyLevelImage = HiddenUi<Image>(e, root, "happyLevelImage");
        s.busConditionImage = HiddenUi<Image>(e, root, "busConditionImage");
        s.youEarnText = HiddenUi<Text>(e, root, "youEarnText");
        s.buttonsComplete = Hidden(e, root, "buttonsComplete");
        s.pausePanel = Hidden(e, root, "pausePanel");
        s.driveCameraObject = e.CreateObject("driveCameraObject", root);
        s.busSelectionCamera = Hidden(e, root, "busSelectionCamera");

        const ClassInfo& info = Describe<BusSetting>("BusSetting");
        for (const char* field : kPanelFields) {
            GameObject* panel = Hidden(e, root, field);
            const FieldInfo* f = info.Field(field);
            if (!f || !f->set(setting, Value::Object(panel))) {
                ADD_FAILURE() << "BusSetting has no panel field " << field;
                continue;
            }
            panels[field] = panel;
        }

        GameObject* level = &manager->gameObject();
        manager->levelPickupPoints = pickups = Hidden(e, level, "levelPickupPoints");

        GameObject* spot = e.CreateObject("FinalParking", level);
        spot->SetPosition(kSpot);
        auto* trigger = spot->AddComponent<Collider>();
        trigger->size = {6, 1, 16};
        trigger->isTrigger = true;
        parking = spot->AddComponent<Parking>();
        ring = HiddenUi<Image>(e, spot, "parkingImage");
        ring->SetFillAmount(0);
        parking->parkingImage = ring;
        parking->unlockedCityName = "LasVegas";

        GameObject* lineObject = e.CreateObject("RouteLine", level);
        line = lineObject->AddComponent<PathVizualizer>();
        line->lineRenderer = lineObject->AddComponent<LineRenderer>();

        car = e.CreateObject("car", root);
        car->tag = "Car";
        car->SetPosition(kCarPark);
        car->AddComponent<Rigidbody>();
        car->AddComponent<Collider>()->size = {2, 1, 4};
    }
};

}  // namespace bus::test
