/*
 * Turns a bus waiting in a stop's trigger into a parked one. RingFilled takes one physics step at
 * a time and grows the fill; the step on which it returns true is the moment for ArriveParked,
 * which prompts and freezes the bus. The functions keep no state of their own: the caller holds
 * `spare` and `parked` between steps.
 */
#include "level/stop_parking.h"

#include <string>

#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus::stop {

bool IsBus(const Collider& other) { return other.gameObject().tag == "Bus"; }

void ShowRing(Image* ring, bool shown) {
    if (ring) ring->gameObject().SetActive(shown);
}

float GrowRing(Image* ring, float& spare) {
    // Single precision, as the image keeps it: from empty the 201st step is the first at 1.
    if (ring) {
        ring->SetFillAmount(ring->fillAmount() + kRingStep);
        return ring->fillAmount();
    }
    spare = Clamp01(spare + kRingStep);
    return spare;
}

// `spare` is cleared before the null test, so a stop without a ring image also starts again from
// empty.
void EmptyRing(Image* ring, float& spare) {
    spare = 0;
    if (!ring) return;
    ring->gameObject().SetActive(false);
    ring->SetFillAmount(0);
}

void ShowRingForBus(const Collider& other, Image* ring, bool shown) {
    if (IsBus(other)) ShowRing(ring, shown);
}

bool RingFilled(const Collider& other, Image* ring, float& spare, bool& parked) {
    if (!IsBus(other)) return false;
    // GrowRing is evaluated first, so the fill also advances after parking; `parked` then blocks a
    // second true.
    if (GrowRing(ring, spare) < 1.0f || parked) return false;
    EmptyRing(ring, spare);
    parked = true;
    return true;
}

void ArriveParked(Engine& engine, Text* prompt, Collider& other, const GameObject& stop) {
    SetPrompt(engine, prompt, messages::kOpenTheDoor);
    ParkBus(other, stop);
}

void DisableTriggers(GameObject& stop) {
    for (auto& c : stop.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->isTrigger)
            collider->SetEnabled(false);
}

void ParkBus(Collider& other, const GameObject& stop) {
    Rigidbody* body = other.attachedRigidbody();
    // The collider may sit on a part of the bus, so the body's object is the one moved.
    GameObject& bus = body ? body->gameObject() : other.gameObject();
    bus.SetPosition(stop.position());
    bus.SetRotation(stop.rotation());
    // Frozen after the move, so that the bus is held at the stop's pose and not where it came in.
    if (body) body->SetFrozen(true);
}

void SetPrompt(Engine& engine, Text* line, const CatalogueMessage& message) {
    if (!line) return;
    if (auto text = Localise(message, LevelStore(engine).ReadStringRef(keys::kLanguage))) line->text = *text;
}

}  // namespace bus::stop
