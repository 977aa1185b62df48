// The 3D models of everything that is not the static city, built from content: a bus from its
// shape, each kind of car, a walking person, the trees, the props (stops, stations, signs,
// signals, cameras, toll plazas and barriers, street lamps) and the cab the driver sees.
//
// A model is a few parts. Each part is drawn with its own transform on top of the object's, so
// wheels roll and steer, doors open, a boom swings, limbs swing and lamps light independently.
// Models sit in their object's frame: origin on the ground under the object's position, x right,
// y up, z forward.
#pragma once
#include <vector>

#include "platform/traffic/traffic_car.h"
#include "sdl/render/bus_look.h"
#include "sdl/render/scene_look.h"
#include "sdl/render/world3d/mesh_data.h"

namespace bus::sdl {

enum class PartRole : std::uint8_t {
    Body,            // fixed to the object
    Rear,            // an articulated bus's rear section, turning about `pivot`
    Wheel,           // rolls about x through `pivot`; front wheels (steers) also turn about y
    Door,            // slides out and along by the door's opening (0 shut .. 1 open)
    HeadLight,       // Lamp surfaces, lit with the headlights
    TailLight,       // lit with the headlights, brighter when braking
    BrakeLight,
    IndicatorLeft,
    IndicatorRight,
    SteeringWheel,   // turns about its own axis through `pivot` (axis: `axis`)
    Boom,            // a barrier's arm, lifting about z through `pivot`
    SignalRed,       // a signal head's lamps
    SignalAmber,
    SignalGreen,
    StreetLamp,      // a street lamp's head, lit at night
    SignalRing,      // the safe palette's white ring round the lit lamp (`slot`: 1 red, 2 amber, 3 green)
    FillRing,        // a stop's or station's fill ring, always lit
    Head,            // a person's parts: the legs and arms swing about x through `pivot`
    Torso,
    LegLeft,
    LegRight,
    ArmLeft,
    ArmRight,
};

struct ModelPart {
    PartRole role = PartRole::Body;
    MeshData mesh;
    glm::vec3 pivot{0};        // in the model's frame
    glm::vec3 axis{1, 0, 0};   // turning axis where the role turns
    int slot = 0;              // which wheel (front axle first, left before right) or door (front first)
    bool steers = false;       // a wheel on a steering axle
    bool onRear = false;       // rides on the articulated rear section: turns with the Rear part
};

struct Model {
    std::vector<ModelPart> parts;
    glm::vec3 boundsMin{0}, boundsMax{0};
};

// A bus from its content shape: body in paint (Material::Paint), windows, bumpers, wheels,
// doors on the right side, head/tail/brake lights and indicators, a second deck and an
// articulation where the shape has them. The model's origin is where the 2D picture puts the
// object's position.
Model BuildBusModel(const BusShape& shape, const WheelStyle& wheel);
// A traffic car of a kind and size (metres: width, height, length), body in paint.
Model BuildCarModel(CarKind kind, glm::vec3 size);
// A person about 1.75 m tall, facing +z, standing on the origin; coloured through the tint.
Model BuildPersonModel();
Model BuildTreeModel();
// A prop for a scene object's look: a stop's shelter, sign and bay; a station's pump or bay with
// its sign; a speed sign showing `number` (0: no number); a camera; a signal with its three
// lamps; a toll plaza's booth and canopy; a barrier with its boom; a street lamp. `size` is the
// object's collider size (width, height, length) where the prop should fit it. Looks without a
// prop of their own (Hidden, Zone) give an empty model. With `safePalette` a signal's lamps are
// shaped by their meaning (stop square, wait bar, go round), in the safe colours, at half their
// colour so an unlit lamp shows darker (the renderer lights them twice as bright), with a white
// ring for the lit one.
Model BuildPropModel(Look look, int number, glm::vec3 size, bool safePalette = false);
// A fill ring lying flat, centred on the origin: a dark track and, filled clockwise (seen from
// above) from straight ahead (+z) to `fill` (0..1) of the turn, the ring in `colour`. With
// `safePalette` the fill is cut into twelfths with gaps, in the safe colour, and a white tick
// marks where it ends. Seen from above and below alike.
Model BuildFillRingModel(float inner, float outer, float fill, SDL_Color colour, bool safePalette);
// What the driver sees of the cab from the seat: the dashboard, the steering wheel
// (SteeringWheel part), the windscreen pillars and the gear letter shown by `gear` ('D', 'N',
// 'R' or 'P'), for a bus of this shape, seen from the driver's eye at `eye` in the bus's frame
// (the camera fits the seat to each bus): the dashboard and the wheel sit just before and below
// it, the windscreen 0.7 m ahead of it.
Model BuildCabModel(const BusShape& shape, char gear, glm::vec3 eye);

}  // namespace bus::sdl
