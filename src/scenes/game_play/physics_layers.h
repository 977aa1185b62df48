// The physics layers of the game-play scene and which of them touch.
//
// A bus is one dynamic body with exactly one collider on the Bus layer (on the object tagged
// "Bus"): that is the collider trigger volumes count. The rest of its body (mirrors, the rear
// section of an articulated bus) sits on BusBody, which is solid against the world but does not
// touch triggers, so a stop's ring gets one stay per physics step, not one per collider.
#pragma once

namespace bus {

class PhysicsWorld;

namespace layers {

inline constexpr int kDefault = 0;
inline constexpr int kTriggers = 2;   // every trigger volume: stops, stations, signs, route points
inline constexpr int kPlazas = 3;     // toll plaza volumes: the bus and the traffic cars pass them
inline constexpr int kTraffic = 8;    // traffic cars: the horn's ray looks for them here
inline constexpr int kBus = 9;        // the one collider of a bus that trigger volumes count
inline constexpr int kBusBody = 10;   // the rest of a bus's body: solid, no trigger events
inline constexpr int kBuildings = 11; // city blocks
inline constexpr int kObstacles = 12; // rescue walls and water off the road

// The world's layer matrix for the game: everything touches except BusBody with Triggers and
// Plazas, and Traffic with Triggers.
void ConfigureLayers(PhysicsWorld& world);

}  // namespace layers
}  // namespace bus
