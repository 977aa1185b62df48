// One level object per level index, tagged "Level", with its level manager, its content for the
// renderer, the bus's start marker, and everything placed along its route. Every level object is
// made hidden; the level activator shows the one in "Level" when the scene loads, so the others'
// volumes stay out of the physics world.
#include <string>

#include "content/content_set.h"
#include "level/bus_setting.h"
#include "level/level_activator.h"
#include "level/level_manager.h"
#include "platform/core/engine.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/game_play/level_parts.h"
#include "scenes/level_geometry.h"

namespace bus {

void BuildLevel(GamePlayBuild& b, int index) {
    const LevelData& data = b.content.levels[static_cast<std::size_t>(index)];
    GameObject* level = b.engine.CreateObject("Level " + std::to_string(index), b.levels);
    level->tag = "Level";
    auto* manager = level->AddComponent<LevelManager>();
    manager->totalDistance = data.totalDistance;
    auto* geometry = level->AddComponent<LevelGeometry>();
    geometry->data = &data;
    geometry->levelIndex = index;

    GameObject* start = b.engine.CreateObject("StartPosition", level);
    start->SetPosition({data.start.x, data.start.y, data.start.z});
    start->SetRotation(Quat::Heading(data.start.heading));
    b.setting->startPosition.push_back(start);

    BuildStops(b, level, data, *manager);
    BuildRoute(b, level, data);
    BuildStations(b, level, data, *manager);
    BuildRoadFeatures(b, level, data, *manager);

    level->SetActive(false);
    b.activator->Levels.push_back(level);
}

}  // namespace bus
