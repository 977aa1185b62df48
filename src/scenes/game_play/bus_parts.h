// The pieces of one drivable bus and of its garage display, built by BuildBus.
#pragma once
#include <cstddef>

namespace bus {

class BusSettingHelper;
class GameObject;
struct BusModel;
struct GamePlayBuild;

// Where a bus's parts sit, in its own frame (x right, z forward, origin at the body's centre).
struct BusFrame {
    float length = 0;
    float width = 0;
    float frontAxle = 0;  // z of the front axle
    float rearAxle = 0;   // z of the drive axle
};
BusFrame FrameOf(const BusModel& model);

// The body: one collider on the bus object (the one trigger volumes count), the rest on BusBody.
void BuildBusBody(GamePlayBuild& b, GameObject* bus, const BusModel& model);
// Headlights, seats, camera points, rain overlay, dashboard lamps, engine sound, wiper, wheels.
void BuildBusInterior(GamePlayBuild& b, GameObject* bus, const BusModel& model, BusSettingHelper& helper);
// The garage display model with its BusSelection record, paint and tyre swatches.
GameObject* BuildGarageDisplay(GamePlayBuild& b, const BusModel& model);

}  // namespace bus

namespace bus {

class MeshRenderer;
struct CustomStyle;
struct Material;
struct Sprite;

// What the renderer shows of a bus (scenes/game_play/bus_looks.cpp): the paint pictures by
// paint index, the bus's own paint material (made once per app run, so a chosen paint outlives
// scene loads) and its preview copy, the body's look and a tyre style's wheel look.
const Sprite* PaintSprite(const BusModel& model, std::size_t paint);
Material* PaintMaterial(const BusModel& model);
Material* PreviewMaterial(const BusModel& model);
MeshRenderer* AddBodyLook(GameObject* o, const BusModel& model, Material* paint);
void AddWheelLook(GameObject* style, const CustomStyle& tyre);

}  // namespace bus
