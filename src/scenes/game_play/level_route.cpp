// A level's route: its route points in driving order as small trigger volumes (passing one trims
// the route line; a save point also saves), and the route line drawn through the ones ahead.
#include <string>

#include "content/level_data.h"
#include "level/path_helper.h"
#include "level/path_vizualizer.h"
#include "platform/anim/line_renderer.h"
#include "platform/core/engine.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/level_parts.h"
#include "scenes/game_play/placed_boxes.h"

namespace bus {

void BuildRoute(GamePlayBuild& b, GameObject* level, const LevelData& data) {
    GameObject* lineObject = b.engine.CreateObject("PathVizualizer", level);
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->width = 3;
    line->color = {0.25f, 0.65f, 1.0f, 0.85f};
    auto* path = lineObject->AddComponent<PathVizualizer>();
    path->lineRenderer = line;

    GameObject* route = b.engine.CreateObject("Route", level);
    for (std::size_t i = 0; i < data.routePoints.size(); ++i) {
        const RoutePoint& point = data.routePoints[i];
        GameObject* o =
            TriggerVolume(b.engine, route, (point.save ? "SavePoint " : "RoutePoint ") + std::to_string(i), point.trigger);
        o->AddComponent<PathHelper>()->isSaveGame = point.save;
        path->pathMain.push_back(o);
    }
}

}  // namespace bus
