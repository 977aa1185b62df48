// What the pick-up and drop stops share: the bus test, the fill ring, the trigger switch-off, the
// snap-and-freeze of the parked bus and the localised door prompt.
#pragma once

namespace bus {

class Collider;
class Engine;
class GameObject;
class Image;
class Text;
struct CatalogueMessage;

namespace stop {

constexpr float kRingStep = 0.005f;  // fill added per physics step per staying "Bus" collider

// The staying or entering collider belongs to the bus (its own object is tagged "Bus").
bool IsBus(const Collider& other);

// Shows or hides the ring without touching its fill (a half-full ring is kept while the bus is out).
void ShowRing(Image* ring, bool shown);

// Adds one step to the ring and returns its fill. Without a ring image the fill is kept in
// `spare`, so a stop whose ring the scene left out still parks the bus.
float GrowRing(Image* ring, float& spare);

// The ring after the stop has acted: hidden and empty.
void EmptyRing(Image* ring, float& spare);

// A bus entering or leaving shows or hides the ring; any other collider changes nothing.
void ShowRingForBus(const Collider& other, Image* ring, bool shown);

// One physics step of `other` in the stop: true exactly once, in the step that fills the ring of
// a stop not parked yet; then the ring is hidden and empty and `parked` is set.
bool RingFilled(const Collider& other, Image* ring, float& spare, bool& parked);

// The end of parking: the door prompt in the stored language, the bus snapped and frozen.
void ArriveParked(Engine& engine, Text* prompt, Collider& other, const GameObject& stop);

// Disables the box trigger(s) on the stop's own object: no further events come from it.
void DisableTriggers(GameObject& stop);

// Moves the body the staying collider belongs to onto the stop's position and rotation and
// freezes it there. A collider without a body moves its own object.
void ParkBus(Collider& other, const GameObject& stop);

// Writes `message` in the stored language into `line`; a language outside the eleven, or no
// line, leaves it as it was.
void SetPrompt(Engine& engine, Text* line, const CatalogueMessage& message);

}  // namespace stop
}  // namespace bus
