// What the 3D world draws of the scene's objects, kept per place in the engine's object list:
// an object is classified once, when first seen at its place (a stop, a sign, a car, a walker,
// the bus...), and again only when another object takes that place (scene loads, destroys), so a
// steady frame matches no names and builds no models. Each item also keeps what it animates
// (wheel roll, door opening, walk cycle).
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "sdl/render/look_table.h"
#include "sdl/render/bus_look.h"
#include "sdl/render/world3d/trailer_follow.h"

namespace bus {
class Animator;
class Collider;
class Engine;
class GameObject;
class Image;
class Light;
class PathFollower;
class TootPlazaTrigger;
class TrafficCar;
class VehicleController;
class WashPoint;
}  // namespace bus

namespace bus::sdl {

class ModelPool;

enum class ItemKind : std::uint8_t { None, Prop, Bus, Car, Person };

struct SceneItem {
    const GameObject* object = nullptr;
    const Collider* collider = nullptr;
    const VehicleController* vehicle = nullptr;
    const TrafficCar* car = nullptr;
    const PathFollower* walker = nullptr;
    const TootPlazaTrigger* plaza = nullptr;
    const Animator* animator = nullptr;
    const Image* ring = nullptr;      // a stop's or station's fill ring
    const WashPoint* wash = nullptr;
    ItemKind kind = ItemKind::None;
    Look look = Look::Hidden;
    SDL_Color colour{255, 255, 255, 255};
    BusShape shape;
    int model = -1;      // the pooled model; buses pick theirs each frame (paint and tyres change)
    int drawnModel = -1; // the model a vehicle was drawn with this frame (-1: not drawn)
    int boomModel = -1;  // a toll plaza's barrier
    bool scaled = false; // a unit box stretched to the collider (walls and obstacles)
    glm::vec3 scale{1};
    std::uint32_t seed = 0;
    int safeModel = -1;  // a signal in the safe palette, built when first needed
    int ringModel = -1, ringStep = -1;
    bool ringSafe = false;
    TrailerFollow rear;  // an articulated bus's rear section
    float lampYaw = 0;   // a street lamp's arm, found once
    bool lampPlaced = false;
    // Animation state, advanced by the frame.
    float wheelTurn = 0;  // radians rolled
    float door = 0;       // 0 shut .. 1 open
    float walkPhase = 0;  // 0..1 through a stride
};

class RenderList {
public:
    RenderList();
    // Classifies objects that took a new place since the last call; true when anything changed.
    bool Refresh(const Engine& engine, ModelPool& pool);
    void Clear();

    std::vector<SceneItem>& items() { return items_; }
    const std::vector<const Light*>& lights() const { return lights_; }
    LookTable& looks() { return looks_; }

private:
    void Classify(SceneItem& item, std::size_t index, ModelPool& pool);

    LookTable looks_;
    std::vector<SceneItem> items_;  // parallel to the engine's object list
    std::vector<const Light*> lights_;
};

// A signal's lamp now: 0 none, 1 red, 2 amber, 3 green.
int LitSignalLamp(const GameObject& signal);
// How far a barrier's boom is up, 0 down .. 1 up, from its animator.
float BoomRaise(const Animator* animator);

}  // namespace bus::sdl
