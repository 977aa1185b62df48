// The pieces of one level object, built by BuildLevel in this order.
#pragma once

namespace bus {

class GameObject;
class LevelManager;
struct GamePlayBuild;
struct LevelData;

// Pick-up stops, drop stops and the final parking, each group hidden until the route shows it.
void BuildStops(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager);
// Route points and save points along the way, and the route line drawn through them.
void BuildRoute(GamePlayBuild& b, GameObject* level, const LevelData& data);
// Fuel points (shown), the service, tyre and wash stations (hidden until a request is accepted).
void BuildStations(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager);
// Speed signs and cameras, signals, toll plazas, traffic, weather, rescue walls, city swaps.
// The traffic controller with its lanes, signals and groups (cars only when withCars), and the
// traffic activation volumes.
void BuildTraffic(GamePlayBuild& b, GameObject* level, const LevelData& data, bool withCars);
void BuildRoadFeatures(GamePlayBuild& b, GameObject* level, const LevelData& data, LevelManager& manager);

}  // namespace bus
