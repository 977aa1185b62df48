// tests/scenarios/save_and_resume.scenario, run on a stand-in for the game-play scene: the level
// controller's test scene with San Francisco's route points, second-city trigger, road patch and
// stop groups from the content, wired as level/route_classes.h asks of the scene builder. Once the
// real builder is in, the same file runs on the real scene; this keeps the file honest until then.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/scenario/runner.h"
#include "content/content_loader.h"
#include "level/active_next_city.h"
#include "level/active_next_patch.h"
#include "level/level_activator.h"
#include "level/level_fixture.h"
#include "level/path_helper.h"
#include "level/path_vizualizer.h"
#include "level/route_classes.h"
#include "platform/anim/line_renderer.h"
#include "platform/core/build_steps.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

// Plays a scenario script against a scene made from the first level in the content. The
// constructor only registers a builder for the game-play scene; the engine calls it for each load,
// so a restart inside the script builds everything anew from the same data. Build first lets the
// base fixture make the buses and the manager, then hangs the stop groups, route triggers and
// patches under the manager's object. The fixture, its content and the save outlive each scene,
// while the objects do not.
class SavePointScenario : public LevelScene {
protected:
    PhysicsWorld world{engine};
    ContentSet content = LoadContent(DefaultContentDir());

    SavePointScenario() {
        DescribeRouteClasses();
        Describe<BusSetting>("BusSetting");
        Describe<LevelManager>("LevelManager");
        // The builder captures this fixture and fills its members, so it must not run after the
        // fixture is gone.
        engine.scenes().AddScene(kGamePlayScene, MakeBuilder([this](Engine& e) { Build(e); }));
    }

    static GameObject* Trigger(Engine& e, const std::string& name, GameObject* parent, const TriggerBox& box) {
        GameObject* o = e.CreateObject(name, parent);
        o->SetPosition({box.x, 0, box.z});
        o->SetRotation(Quat::Heading(box.heading));
        auto* c = o->AddComponent<Collider>();
        c->size = {box.sizeX, 1, box.sizeZ};
        c->isTrigger = true;
        return o;
    }

    // The bus and start lists belong to the fixture and survive a scene change. Clearing them
    // first keeps index 0 from naming an object of the scene before.
    void Build(Engine& e) {
        const LevelData& data = content.levels[0];
        buses.clear();
        starts.clear();
        BuildScene();
        GameObject* root = manager->gameObject().parent();
        starts[0]->SetPosition({data.start.x, data.start.y, data.start.z});
        starts[0]->SetRotation(Quat::Heading(data.start.heading));
        for (const LevelBus& b : buses) b.object->AddComponent<Collider>()->size = {2.5f, 1, 12};

        GameObject* level = &manager->gameObject();
        // The level is off while its parts are added. The activator that lists it hangs under the
        // root instead, so it is not switched off along with the level.
        level->SetActive(false);
        manager->totalDistance = data.totalDistance;
        // The factory keeps its own copy of the name, and the city object comes into being only
        // when the factory is called.
        manager->homeCity = [name = data.homeCity](Engine& en) { return en.CreateObject(name); };
        manager->nextCity = [name = data.nextCity](Engine& en) { return en.CreateObject(name); };
        auto hidden = [&](const char* name) {
            GameObject* o = e.CreateObject(name, level);
            o->SetActive(false);
            return o;
        };
        manager->levelPickupPoints = hidden("levelPickupPoints");
        manager->levelDropPoints = hidden("levelDropPoints");
        manager->levelFinalPoints = hidden("levelFinalPoints");
        manager->OilChange = hidden("ServiceStation");
        manager->tireChange = hidden("TyreStation");
        manager->washActive = hidden("WashStation");

        GameObject* route = e.CreateObject("Route", level);
        auto* line = e.CreateObject("PathVizualizer", level)->AddComponent<PathVizualizer>();
        line->lineRenderer = line->gameObject().AddComponent<LineRenderer>();
        // Points are appended in data order, so pathMain[k] is route point k. The name carries the
        // same index: point 4 becomes "SavePoint 4" if it saves and "RoutePoint 4" if not.
        for (std::size_t k = 0; k < data.routePoints.size(); ++k) {
            const RoutePoint& p = data.routePoints[k];
            GameObject* o = Trigger(e, (p.save ? "SavePoint " : "RoutePoint ") + std::to_string(k), route, p.trigger);
            o->AddComponent<PathHelper>()->isSaveGame = p.save;
            line->pathMain.push_back(o);
        }
        Trigger(e, "SecondCityTrigger", level, data.secondCityTrigger)->AddComponent<ActiveNextCity>();
        for (const RoadPatch& patch : data.roadPatches) {
            auto* swap = Trigger(e, "RoadPatch", level, patch.trigger)->AddComponent<ActiveNextPatch>();
            // The home patch exists from the start, but the next one is only a factory until it is
            // called.
            swap->homePatch = e.CreateObject(patch.homePatch, level);
            swap->nextPath = [name = patch.nextPatch](Engine& en) { return en.CreateObject(name); };
        }

        auto* activator = e.CreateObject("LevelActivator", root)->AddComponent<LevelActivator>();
        activator->Levels = {level};
    }
};

TEST_F(SavePointScenario, SaveAndResumeRunsToTheEnd) {
    // Two parent_path steps lead from tests/level/ up to tests/, so this source file must stay one
    // folder below it.
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path() / "scenarios" /
                      "save_and_resume.scenario";
    std::ostringstream out;
    scenario::Runner runner(engine, out);
    const int rc = runner.RunFile(file.string());
    EXPECT_EQ(rc, 0) << out.str();
    EXPECT_EQ(runner.failed(), 0);
    // Without this, a script that checked nothing could pass with no failures.
    EXPECT_GT(runner.passed(), 0);
}

}  // namespace
}  // namespace bus::test
