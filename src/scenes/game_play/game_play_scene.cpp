// The "Game Play" scene, chunk by chunk, yielding its progress after each:
//   1. content read: the stored level and bus, made safe, the labels' wording and the physics layers;
//   2. the level controller with the driving screen, dashboard and controls;
//   3. the trip dialogs; 4. the upkeep dialogs; 5. the settings panel; 6. the garage;
//   7. one chunk per level object (all hidden: the level activator shows the one in "Level");
//   8. one chunk per bus with its garage display (the one in "SelectedBus" shown);
//   9. the cameras, minimap and traffic.
// Nothing here runs a handler: the objects' creation and enable handlers run when the build ends
// (at once for a load, at the switch for a background load), and the level starts at scene start.
#include "scenes/game_play/game_play_scene.h"

#include <string>

#include "content/content_loader.h"
#include "content/content_set.h"
#include "level/level_activator.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/game_play/physics_layers.h"
#include "scenes/scene_list.h"
#include "state/label_texts.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

// Every fixed label takes its wording from the texts.json of the content in use. Reading it
// before the first label is made lets a faulty file fail the load with its own message instead
// of when a label is first shown. The shipped file is read once for the whole run.
void LoadLabelWording(const ContentSet& content) {
    if (content.labels.size() > 0) {
        LabelTexts::InstallShared(content.labels);
        return;
    }
    const std::string path = (content.dir.empty() ? DefaultContentDir() : content.dir) + "/texts.json";
    if (path == LabelTexts::DefaultPath())
        LabelTexts::Shared();
    else
        LabelTexts::InstallShared(LoadLabelTexts(path));
}

}  // namespace

BuildSteps BuildGamePlay(Engine& engine, const ContentSet& content) {
    RegisterComponentClasses();  // buttons are bound through the registry
    GamePlayBuild b(engine, content);
    const int levels = static_cast<int>(content.levels.size());
    const int buses = static_cast<int>(content.buses.size());
    const float chunks = static_cast<float>(7 + levels + buses);
    float done = 0;
    auto progress = [&] { return ++done / chunks; };

    // A stored index that names no level or bus (a damaged save) plays index 0, with a log line.
    b.level = StoredIndex(engine, keys::kLevel, content.levels.size());
    b.bus = StoredIndex(engine, keys::kSelectedBus, content.buses.size());
    LoadLabelWording(content);
    if (PhysicsWorld* world = PhysicsWorld::Of(engine)) layers::ConfigureLayers(*world);
    co_yield progress();

    BuildLevelController(b);
    BuildDrivingScreen(b);
    BuildDashboard(b);
    BuildDrivingControls(b);
    co_yield progress();
    BuildTripPanels(b);
    co_yield progress();
    BuildServicePanels(b);
    co_yield progress();
    BuildSettingsPanel(b);
    co_yield progress();
    BuildGaragePanel(b);
    co_yield progress();

    b.levels = engine.CreateObject("Levels");
    b.activator = b.levels->AddComponent<LevelActivator>();
    for (int i = 0; i < levels; ++i) {
        BuildLevel(b, i);
        co_yield progress();
    }
    b.buses = engine.CreateObject("Buses");
    for (int i = 0; i < buses; ++i) {
        BuildBus(b, i);
        co_yield progress();
    }
    BuildWorld(b);
    BuildSky(b);
}

}  // namespace bus
