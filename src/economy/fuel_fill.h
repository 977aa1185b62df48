// A fuel point that does its own parking (tagged "Fuel Station"): while the bus stands in it the
// ring fills; when it is full the bus is snapped onto the point and held, the point goes away and
// the level controller's fuel panels take over, as at a bus-side "Fuel Point". The point comes
// back 10 s after OK, armed again.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;
class Image;

class FuelFill : public Component {
public:
    GameObject* controls = nullptr;          // (scene) the driving controls overlay
    GameObject* fuelPayPanel = nullptr;      // (scene) the amount panel
    GameObject* fuelFillingPanel = nullptr;  // (scene) the filling panel
    GameObject* msgText = nullptr;           // (scene) its nearly-full line
    GameObject* fillingText = nullptr;       // (scene) its filling line
    bool isFuel = false;                     // (code) the bus has parked here
    Image* fillImage = nullptr;              // (scene) the parking ring

    static void Describe(ClassBuilder<FuelFill>& b);

    void OnEnabled() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
};

}  // namespace bus
