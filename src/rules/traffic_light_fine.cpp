#include "rules/traffic_light_fine.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace bus {

void TrafficLightFine::OnTriggerLeave(Collider& other) {
    if (other.gameObject().tag != "Bus") return;
    // A volume hidden while the bus stood in it reports the leave too; only a shown one fines.
    if (!gameObject().activeInHierarchy()) return;
    if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) setting->TrafficLightFine();
}

}  // namespace bus
