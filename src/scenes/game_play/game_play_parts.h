// The parts of the game-play scene's builder, one file each, in the order the builder runs them.
// Each makes its objects under the scene's roots and wires them into the level controller.
#pragma once

namespace bus {

struct GamePlayBuild;
struct UiRect;

void BuildLevelController(GamePlayBuild& b);  // the BusSetting object and its sound sources
void BuildDrivingScreen(GamePlayBuild& b);    // HUD along the edges, message panels, loading overlay
void BuildDashboard(GamePlayBuild& b);        // the flat dashboard at the bottom
void BuildDrivingControls(GamePlayBuild& b);  // the game's own controls: gears, lights, horn, pause
void BuildTripPanels(GamePlayBuild& b);       // tickets, results, next city, toll, messages of money
void BuildServicePanels(GamePlayBuild& b);    // fuel, service, tyres, wash, rescue, reset
void BuildSettingsPanel(GamePlayBuild& b);
void BuildAccessPanel(GamePlayBuild& b, const UiRect& openButton);  // its way in sits on the settings panel
void BuildGaragePanel(GamePlayBuild& b);      // the pause screen: figures, browse, buy, select
void BuildLevel(GamePlayBuild& b, int levelIndex);
void BuildBus(GamePlayBuild& b, int busIndex);  // the drivable bus and its garage display
void BuildWorld(GamePlayBuild& b);            // cameras, minimap, traffic
void BuildSky(GamePlayBuild& b);              // sky and weather, street lamps, night lighting

}  // namespace bus
