// BusSettingHelper: the bus parking on a fuel point, the oil service, the tyre station and the
// wash. Every station fills the bus's one parking ring while the bus stands in it; when the ring
// is full the bus is snapped onto the station and held there, and the station's panel opens.
// The ring is shared, so a partly filled ring carries over to the next station entered.
#include <string_view>

#include "economy/fuel_stop.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/stop_parking.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"

namespace bus {

namespace {
// One physics step on a station: grows the ring (shown or not) and says whether it is full.
// A bus without a ring parks at once.
bool RingFull(Image* ring, bool shown) {
    if (!ring) return true;
    if (shown) stop::ShowRing(ring, true);
    float spare = 0;
    return stop::GrowRing(ring, spare) >= 1.0f;
}

void EmptyRing(Image* ring) {
    float spare = 0;
    stop::EmptyRing(ring, spare);
}

// Snaps the bus onto the station's pose and holds it there.
void ParkOn(GameObject& bus, const GameObject& station) {
    Rigidbody* body = bus.GetComponent<Rigidbody>();
    if (body) {
        body->Teleport(station.position(), station.heading());
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity(0);
    }
    bus.SetPosition(station.position());
    bus.SetRotation(station.rotation());
    if (body) body->SetFrozen(true);
}
}  // namespace

void BusSettingHelper::OnTriggerStay(Collider& other) {
    GameObject& station = other.gameObject();
    const std::string_view tag = station.tag;
    if (tag == "Fuel Point") {
        if (!RingFull(fillImage, true) || isFuel) return;
        isFuel = true;
        station.SetActive(false);
        ParkOn(gameObject(), station);
        EmptyRing(fillImage);
        OpenFuelPanels(busSetting, carControllerV3, {controls, fuelPayPanel, fuelFillingPanel, msgText, fillingText},
                       station);
    } else if (tag == "Service Point") {
        if (!RingFull(fillImage, true) || isServiceChagne) return;
        isServiceChagne = true;
        ParkOn(gameObject(), station);
        EmptyRing(fillImage);
        Show(servicePayPanel, true);
        Show(controls, false);
        station.SetActive(false);
    } else if (tag == "Tire Point") {
        if (!RingFull(fillImage, true) || isTireChagne) return;
        isTireChagne = true;
        ParkOn(gameObject(), station);
        EmptyRing(fillImage);
        Show(tirePayPanel, true);
        Show(controls, false);
        station.SetActive(false);
        engine().log().Write("Off Tire Collider");
    } else if (tag == "Wash Point") {
        if (!RingFull(fillImage, false) || wash) return;
        wash = true;
        stop::DisableTriggers(station);
        ParkOn(gameObject(), station);
        // Emptied, not left full: a full ring would snap the bus onto the next fuel point it grazes.
        EmptyRing(fillImage);
        Show(washPayPanel, true);
        Show(controls, false);
    }
}

void BusSettingHelper::OnTriggerLeave(Collider& other) {
    GameObject& station = other.gameObject();
    const std::string_view tag = station.tag;
    if (tag == "Fuel Point") {
        stop::ShowRing(fillImage, false);
        isFuel = false;
        // Parking hides the point, which also ends the stay: the panels it opened are still in use.
        if (station.activeInHierarchy() && busSetting) busSetting->ResetfuelAmout();
    } else if (tag == "Service Point") {
        stop::ShowRing(fillImage, false);
        isServiceChagne = false;
    }
}

}  // namespace bus
