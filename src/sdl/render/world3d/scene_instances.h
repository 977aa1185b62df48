// Turns the render list into the frame's instances: each shown object within the draw distance
// and the view gives one instance per part of its model, with its parts moved (wheels rolling
// and steering, doors sliding, booms lifting, limbs swinging) and its lamps lit from the
// object's own state.
#pragma once
#include <glm/vec3.hpp>

#include "sdl/frame_view.h"
#include "sdl/render/city_geometry.h"
#include "sdl/render/world3d/city_mesh.h"
#include "sdl/render/world3d/frustum.h"

namespace bus::sdl {

class InstanceBatches;
class ModelPool;
class RenderList;

struct SceneFrame {
    const FrameView* frame = nullptr;
    glm::vec3 camera{0};
    float drawDistance = 400;  // metres
    Frustum frustum;
    float dt = 0;     // seconds the animations advance
    double time = 0;  // seconds, for blinking
    const std::vector<char>* partShown = nullptr;  // city parts shown now
    const CityGeometry* roads = nullptr;            // street lamps turn their arms to the nearest
};

// Which way (a heading in radians, 0 along +z, growing towards +x) a street lamp at `at` should
// hold its arm: towards the nearest point of a road's centre line within 30 m, else `fallback`.
float ArmTowardsRoad(const CityGeometry* roads, glm::vec3 at, float fallback);

// Adds every object's instances and the trees'. The cab replaces the driven bus in the
// first-person view.
void EmitScene(RenderList& list, ModelPool& pool, InstanceBatches& batches, const CityMesh& city, int treeModel,
               const SceneFrame& f);

}  // namespace bus::sdl
