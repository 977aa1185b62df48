/*
 * Turns a bus standing in the trigger into a parked bus with a fuel panel open. Each stay step
 * grows the ring; the step that fills it sets isFuel, empties the ring, parks the bus and passes
 * this point's own panels to OpenFuelPanels. The point then hides itself, and being enabled again
 * is what clears isFuel for another visit.
 */
#include "economy/fuel_fill.h"

#include "economy/fuel_stop.h"
#include "level/bus_setting.h"
#include "level/stop_parking.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

void FuelFill::Describe(ClassBuilder<FuelFill>& b) {
    b.Field("controls", &FuelFill::controls)
        .Field("fuelPayPanel", &FuelFill::fuelPayPanel)
        .Field("fuelFillingPanel", &FuelFill::fuelFillingPanel)
        .Field("msgText", &FuelFill::msgText)
        .Field("fillingText", &FuelFill::fillingText)
        .Field("isFuel", &FuelFill::isFuel)
        .Field("fillImage", &FuelFill::fillImage);
}

// Without clearing isFuel here, a point that has served once would fill its ring again but never
// park the bus.
void FuelFill::OnEnabled() {
    isFuel = false;
    for (auto& c : gameObject().components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->isTrigger) collider->SetEnabled(true);
    if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) setting->ResetfuelAmout();
}

void FuelFill::OnTriggerStay(Collider& other) {
    float spare = 0;
    if (!stop::IsBus(other)) return;
    stop::ShowRing(fillImage, true);
    // GrowRing stands first in the test, so the ring grows even on steps where isFuel then stops
    // the parking.
    if (stop::GrowRing(fillImage, spare) < 1.0f || isFuel) return;
    isFuel = true;
    stop::EmptyRing(fillImage, spare);
    stop::ParkBus(other, gameObject());
    BusSetting* setting = engine().FindFirstActive<BusSetting>();
    Rigidbody* body = other.attachedRigidbody();
    // The vehicle is looked up on the rigidbody's object, since the collider that touched may sit
    // on another one. No body gives a null vehicle, which OpenFuelPanels treats as a tank without
    // room.
    const VehicleController* vehicle = body ? body->gameObject().GetComponent<VehicleController>() : nullptr;
    // Recorded as the point to bring back, so it hides itself rather than only its trigger: a
    // point shown again is armed again by its enable.
    OpenFuelPanels(setting, vehicle, {controls, fuelPayPanel, fuelFillingPanel, msgText, fillingText}, gameObject());
    gameObject().SetActive(false);
}

void FuelFill::OnTriggerLeave(Collider& other) {
    if (stop::IsBus(other)) stop::ShowRing(fillImage, false);
}

}  // namespace bus
