// Boxes from content made into scene objects: trigger volumes on the Triggers layer and solid
// static boxes (buildings, rescue walls), posed from a ground box (x, z, heading, size).
#pragma once
#include <string>

#include "content/ground_geometry.h"

namespace bus {

class Engine;
class GameObject;

// Poses `o` at the box's centre, facing its heading, on the ground.
void PlaceOnGround(GameObject* o, const GroundBox& box);
void PlaceOnGround(GameObject* o, const Placement& at);

GameObject* TriggerVolume(Engine& engine, GameObject* parent, std::string name, const GroundBox& box,
                          const char* tag = "");
GameObject* SolidBox(Engine& engine, GameObject* parent, std::string name, const GroundBox& box, int layer);

}  // namespace bus
