// The world's watchers: the vehicle camera that follows the driven bus and the minimap centred on
// it. The traffic controller belongs to the level shown (level_traffic.cpp).
#include "controls/map_canvas_rule.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/world/minimap.h"
#include "platform/world/vehicle_camera.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"

namespace bus {

void BuildWorld(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    s.driveCameraObject = b.engine.CreateObject("DriveCamera");
    s.driveCamera = s.driveCameraObject->AddComponent<VehicleCamera>();
    s.driveCameraObject->AddComponent<MapCanvasRule>();
    s.miniMap = b.engine.CreateObject("MiniMap")->AddComponent<Minimap>();
}

}  // namespace bus
