// The world layer of the scene's objects: every active collider drawn by what its object is
// (a stop, a station, a sign, a car, the bus...), plus the people and lamps the look table names.
#pragma once
#include <cstdint>
#include <vector>

#include "sdl/render/icon_painter.h"
#include "sdl/render/look_table.h"
#include "sdl/render/world_layer.h"

namespace bus {
class Collider;
class GameObject;
class Image;
class PathFollower;
class Rigidbody;
class VehicleController;
}  // namespace bus

namespace bus::sdl {

// Objects are classified once, when first seen at a place in the engine's object list, and
// again only when another object takes that place (scene loads, destroys), so a steady frame
// matches no names. Vehicles are drawn after everything on the ground, the bus last.
//
// Two things come before the look table: anything that belongs to a bus (a collider on the
// bus's body, such as a mirror, or any object below the bus in the hierarchy) is drawn by the
// bus picture itself, never on its own; and a walker (an object with a PathFollower) is a person
// whatever its name.
class ColliderLayer : public WorldLayer {
public:
    explicit ColliderLayer(IconPainter* icons = nullptr) : icons_(icons), looks_(LookTable::Defaults()) {}

    LookTable& looks() { return looks_; }
    void Reclassify() { cache_.clear(); }  // after changing the look table

    void Draw(WorldDrawContext& ctx) override;

    // For tests and the minimap: how an object is drawn now.
    LookStyle LookOf(const GameObject* object) const;

private:
    struct Entry {
        const GameObject* object = nullptr;
        const Collider* collider = nullptr;
        const Rigidbody* body = nullptr;
        const VehicleController* vehicle = nullptr;
        const PathFollower* walker = nullptr;
        LookStyle style;
        std::uint32_t seed = 0;
    };
    struct Item {
        std::uint32_t entry;
        int pass;
    };
    void Refresh(const Engine& engine);
    void DrawEntry(WorldDrawContext& ctx, const Entry& e);
    void DrawVehicle(WorldDrawContext& ctx, const Entry& e, float x, float z, float heading, float w, float l);

    IconPainter* icons_;
    LookTable looks_;
    std::vector<Entry> cache_;  // parallel to the engine's object list
    std::vector<Item> items_;
};

// The radial fill image a stop or station shows for the bus parked in it, if one is shown on the
// object or below it; its fill amount, or -1 without one.
float RingFillOf(const GameObject& object);

}  // namespace bus::sdl
