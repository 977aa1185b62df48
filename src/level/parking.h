// The level's final parking spot: standing in it fills a ring, and a full ring completes the level.
//
// Level designers set: a trigger Collider on the same object, parkingImage (the ring, hidden and
// empty until the bus stands in the spot) and unlockedCityName, the store key of the city this
// level unlocks ("" for the last level). Reacts to bodies tagged "Bus" only. The door button
// after the drop-off completes the level through Complete() instead; either way it happens once.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class BusSetting;
class Image;
class Rigidbody;

class Parking : public Component {
public:
    static constexpr float kFillPerStep = 0.01f;  // of the ring, per physics step: full on the 101st

    Image* parkingImage = nullptr;    // (scene) the fill ring
    bool isComplete = false;          // (code) this level has been completed
    BusSetting* busSetting = nullptr; // (code) the scene's level controller, found at start
    std::string unlockedCityName;     // (scene) store key written "unlocked" at completion

    static void Describe(ClassBuilder<Parking>& b);

    void OnSceneStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
    // The door button after the drop-off: completes the level, freezing the controller's bus.
    void Complete();

    float fill() const { return fill_; }

private:
    void CompleteLevel(Rigidbody* bus);

    float fill_ = 0;  // the ring's fill, kept here too so a spot without a ring still completes
};

}  // namespace bus
