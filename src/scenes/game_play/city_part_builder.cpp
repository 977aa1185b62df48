/*
 * Turns a city part's data into a root object with a solid box for each building, either at once
 * or through a stored function that does the same work when called.
 */
#include "scenes/game_play/city_part_builder.h"

#include "content/level_data.h"
#include "platform/core/engine.h"
#include "scenes/game_play/physics_layers.h"
#include "scenes/game_play/placed_boxes.h"

namespace bus {

GameObject* BuildCityPart(Engine& engine, const CityPart& part, GameObject* parent) {
    GameObject* root = engine.CreateObject(part.name, parent);
    PlaceOnGround(root, part.placement);
    for (const Building& building : part.buildings) {
        // Footprints are given in the part's frame: place them locally under the part's root.
        GameObject* block = SolidBox(engine, root, "Building", building.footprint, layers::kBuildings);
        // Local placement makes each building move and turn with the root.
        block->SetLocalPosition({building.footprint.x, 0, building.footprint.z});
        block->SetLocalRotation(Quat::Heading(building.footprint.heading));
    }
    return root;
}

std::function<GameObject*(Engine&)> CityPartTemplate(const CityPart& part, GameObject* parent) {
    // The function keeps bare pointers, so both the part and the parent must still exist whenever
    // it is called.
    const CityPart* source = &part;
    return [source, parent](Engine& engine) { return BuildCityPart(engine, *source, parent); };
}

}  // namespace bus
