/*
 * Brings traffic in by two steps that do not wait for each other: a timer set at scene start, and
 * the bus entering the volume.
 */
#include "rules/traffic_activator.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/physics/collider.h"

namespace bus {

void TrafficActivator::Describe(ClassBuilder<TrafficActivator>& b) {
    b.Field("trafficfirst", &TrafficActivator::trafficfirst)
        .Field("traffic", &TrafficActivator::traffic)
        .Op("wait", &TrafficActivator::wait);
}

void TrafficActivator::OnSceneStart() { Invoke(&TrafficActivator::wait, 2.0); }

void TrafficActivator::wait() {
    if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) setting->ActiveTrafficController();
    Show(trafficfirst, true);
}

void TrafficActivator::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Bus") return;
    engine().log().Write("Bus Trigger");
    // Later entries of the bus still write the log line but leave a group that is already showing
    // alone.
    if (traffic && !traffic->activeInHierarchy()) traffic->SetActive(true);
}

}  // namespace bus
