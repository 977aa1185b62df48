// A tiny game-play scene for the route's tests: the level controller's scene (level_fixture.h)
// with a real physics world, three hidden level objects shown by a LevelActivator, and in level 0
// its stop groups and stations, six route points in a row along +z (2 and 4 are save points), the
// route line, a second-city trigger and a road patch trigger. Bus 0 gets a solid collider.
//
// Layout (metres): the bus starts at the origin facing +z; route point k stands at z = 20 (k + 1);
// the second-city trigger at x = 40 and the patch trigger at x = -40, both on z = 0. Templates
// count how often they are made.
#pragma once
#include <string>
#include <vector>

#include "level/active_next_city.h"
#include "level/active_next_patch.h"
#include "level/level_activator.h"
#include "level/level_fixture.h"
#include "level/path_helper.h"
#include "level/path_vizualizer.h"
#include "level/route_classes.h"
#include "platform/anim/line_renderer.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace bus::test {

class RouteScene : public LevelScene {
protected:
    static constexpr int kPoints = 6;
    static constexpr float kSpacing = 20;
    static constexpr Vec3 kCityTrigger{40, 0, 0};
    static constexpr Vec3 kPatchTrigger{-40, 0, 0};
    static constexpr Vec3 kOpenRoad{0, 0, -40};  // touches no trigger

    PhysicsWorld world{engine};

    LevelActivator* activator = nullptr;
    std::vector<LevelManager*> managers;  // by level index; managers[0] is LevelScene's manager
    GameObject* pickups = nullptr;
    GameObject* drops = nullptr;
    GameObject* finals = nullptr;
    GameObject* wash = nullptr;
    GameObject* oil = nullptr;
    GameObject* tire = nullptr;
    std::vector<GameObject*> points;  // route points of level 0, in driving order
    PathVizualizer* line = nullptr;
    LineRenderer* renderer = nullptr;
    ActiveNextCity* cityTrigger = nullptr;
    ActiveNextPatch* patchTrigger = nullptr;
    GameObject* homePatch = nullptr;
    GameObject* car = nullptr;  // a body tagged "Car": no trigger may react to it

    std::vector<int> homeBuilds = std::vector<int>(kLevels, 0);
    std::vector<GameObject*> nextCities;  // every second city made
    std::vector<GameObject*> nextPatches;  // every patch made
    bool level1HasNextCity = true;

    RouteScene() {
        DescribeRouteClasses();
        save->WriteInt(keys::kEnginePower, 100);  // a fresh level goes straight to its pick-up stops
    }

    static Vec3 PointAt(int k) { return {0, 0, kSpacing * static_cast<float>(k + 1)}; }
    GameObject* Bus() const { return buses[0].object; }

    // Builds the scene and runs its first frame (of firstFrame seconds).
    void StartRoute(double firstFrame = kFrame) {
        BuildRoute();
        Frames(1, firstFrame);
    }

    // A new load of the same scene, as after a restart of the app: the save and the class-wide
    // values stay, every object is new.
    void RestartScene(double firstFrame = kFrame) {
        engine.DestroyAllObjects();
        buses.clear();
        starts.clear();
        managers.clear();
        points.clear();
        nextCities.clear();
        nextPatches.clear();
        homeBuilds.assign(kLevels, 0);
        engine.log().Clear();
        StartRoute(firstFrame);
    }

    // Puts `body` with its centre at `at` and runs two physics steps, so that every trigger it
    // now touches has had its enter.
    void MoveTo(GameObject* body, Vec3 at, float heading = 0) {
        body->GetComponent<Rigidbody>()->Teleport(at, heading);
        Frames(2, Time::fixedDeltaTime);
    }
    void DriveTo(Vec3 at, float heading = 0) { MoveTo(Bus(), at, heading); }

    // The drop-leg sequences of the level controller were started: as a request line while that
    // feature is not built, as a running sequence once it is.
    bool DropLegStarted() {
        return Logged("DitanceCalculate requested") || setting->IsSequenceRunning(&BusSetting::DitanceCalculate);
    }

    void BuildRoute() {
        engine.Instantiate([this](Engine& e) {
            BuildScene();  // nested: its handlers wait for the end of this build as well
            GameObject* root = manager->gameObject().parent();
            auto* busCollider = Bus()->AddComponent<Collider>();
            busCollider->size = {2.5f, 1, 4};

            car = e.CreateObject("car", root);
            car->tag = "Car";
            car->SetPosition({0, 0, -80});
            car->AddComponent<Rigidbody>();
            car->AddComponent<Collider>()->size = {2, 1, 4};

            managers.push_back(manager);
            for (int i = 1; i < kLevels; ++i) {
                GameObject* level = e.CreateObject("Level " + std::to_string(i), root);
                level->tag = "Level";
                managers.push_back(level->AddComponent<LevelManager>());
            }
            for (int i = 0; i < kLevels; ++i) {
                LevelManager* m = managers[i];
                m->gameObject().SetActive(false);
                m->totalDistance = 100 * (i + 1);
                m->homeCity = [this, i](Engine& en) {
                    ++homeBuilds[i];
                    return en.CreateObject("home city " + std::to_string(i));
                };
            }
            manager->nextCity = [this](Engine& en) {
                nextCities.push_back(en.CreateObject("second city"));
                return nextCities.back();
            };
            if (level1HasNextCity)
                managers[1]->nextCity = [](Engine& en) { return en.CreateObject("second city 1"); };

            BuildLevelZero(e, &manager->gameObject());

            GameObject* a = e.CreateObject("LevelActivator", root);
            activator = a->AddComponent<LevelActivator>();
            for (LevelManager* m : managers) activator->Levels.push_back(&m->gameObject());
            return root;
        });
    }

private:
    static GameObject* Trigger(Engine& e, const std::string& name, GameObject* parent, Vec3 at, Vec3 size) {
        GameObject* o = e.CreateObject(name, parent);
        o->SetPosition(at);
        auto* c = o->AddComponent<Collider>();
        c->size = size;
        c->isTrigger = true;
        return o;
    }

    void BuildLevelZero(Engine& e, GameObject* level) {
        auto hidden = [&](const char* name) {
            GameObject* o = e.CreateObject(name, level);
            o->SetActive(false);
            return o;
        };
        manager->levelPickupPoints = pickups = hidden("PickupPoints");
        manager->levelDropPoints = drops = hidden("DropPoints");
        manager->levelFinalPoints = finals = hidden("FinalPoints");
        manager->washActive = wash = hidden("WashPoint");
        manager->OilChange = oil = hidden("OilChange");
        manager->tireChange = tire = hidden("TireChange");

        GameObject* group = e.CreateObject("RoutePoints", level);
        for (int k = 0; k < kPoints; ++k) {
            GameObject* p = Trigger(e, "RoutePoint" + std::to_string(k), group, PointAt(k), {10, 1, 2});
            p->AddComponent<PathHelper>()->isSaveGame = k == 2 || k == 4;
            points.push_back(p);
        }
        GameObject* lineObject = e.CreateObject("RouteLine", level);
        renderer = lineObject->AddComponent<LineRenderer>();
        line = lineObject->AddComponent<PathVizualizer>();
        line->lineRenderer = renderer;
        line->pathMain = points;

        cityTrigger = Trigger(e, "SecondCityTrigger", level, kCityTrigger, {2, 1, 10})->AddComponent<ActiveNextCity>();
        homePatch = e.CreateObject("roadworks", level);
        patchTrigger = Trigger(e, "RoadPatch0", level, kPatchTrigger, {2, 1, 10})->AddComponent<ActiveNextPatch>();
        patchTrigger->homePatch = homePatch;
        patchTrigger->nextPath = [this](Engine& en) {
            nextPatches.push_back(en.CreateObject("new block"));
            return nextPatches.back();
        };
    }
};

}  // namespace bus::test
