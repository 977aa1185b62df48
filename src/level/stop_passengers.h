// Builds a stop's walking passengers for the scene builder: a "SittingPoint" object with its
// SittingHandler, the walkers (each with a PathFollower) and the WalkReport that tells the level
// controller about their arrivals.
//
// How many: as many walkers as the driven bus has seats, but no more than the seats shown inside
// it, i.e. min(BusSelection::busPessengerCapcity of the bus in "SelectedBus",
// BusSettingHelper::activeSetPessenger.size() of that bus); below 0 counts as 0.
//
// Where: the bus parks on the stop's own position and rotation, so its door is a fixed point in
// the stop's frame (layout.door; x to the right of the bus, z forward). Boarding walkers queue on
// the pavement behind the door, then walk to the kerb in front of it, through the door and into
// the aisle. Alighting walkers start in the aisle, hidden, and walk out past the kerb to a spot
// of their own on the pavement, where they stay.
//
// Where to put it: `group` must not be the stop itself (a stop hides itself 2 s after its door
// prompt, before the walk starts); use the stop's group (levelPickupPoints / levelDropPoints), so
// that the drop's SittingPoint is hidden until the drop stops are shown. Call it while the scene
// is built, once per stop; the walkers' followers are created disabled.
#pragma once
#include "platform/core/math.h"

namespace bus {

class Engine;
class GameObject;
class SittingHandler;

struct StopWalkLayout {
    Vec3 door{1.3f, 0, 4.0f};  // the bus's front door in the stop's frame, metres
    float kerb = 1.5f;         // metres out from the door where a walker lines up to step in
    float queueLength = 12.0f; // metres of pavement the queue may take behind the door
    float spacing = 0.8f;      // metres between two walkers in the queue, at most
    float speed = 1.3f;        // walking pace, m/s
    bool shownWhileWaiting = true; // boarding walkers stand visibly at the stop until their turn
};

enum class StopWalk { Board, Alight };

// The number of walkers for a bus with `busSeats` seats of which `seatsShown` are shown inside.
int StopWalkerCount(int busSeats, int seatsShown);

// Creates the SittingPoint under `group` and returns its handler (never null). A count of 0
// makes an empty handler, which reports nothing: the bus would stay at the stop, so say so in
// the log.
SittingHandler* MakeStopPassengers(Engine& engine, GameObject* group, const GameObject& stop, StopWalk walk,
                                   int busSeats, int seatsShown, const StopWalkLayout& layout = {});

}  // namespace bus
