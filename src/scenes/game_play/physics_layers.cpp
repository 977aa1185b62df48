/*
 * Switches off three layer pairs in the physics world and leaves the other pairs as the world has
 * them.
 */
#include "scenes/game_play/physics_layers.h"

#include "platform/physics/physics_world.h"

namespace bus::layers {

void ConfigureLayers(PhysicsWorld& world) {
    world.SetLayersCollide(kBusBody, kTriggers, false);
    world.SetLayersCollide(kBusBody, kPlazas, false);
    world.SetLayersCollide(kTraffic, kTriggers, false);
}

}  // namespace bus::layers
