/*
 * Hands this zone's preset index to the active sky when a bus enters; other colliders, or having
 * no active sky, change nothing.
 */
#include "controls/weather_change.h"

#include "level/route_trigger.h"
#include "platform/core/engine.h"
#include "platform/sky/sky_system.h"

namespace bus {

void WeatherChange::OnTriggerEnter(Collider& other) {
    if (!route::IsBus(other)) return;
    if (SkySystem* sky = engine().FindFirstActive<SkySystem>()) sky->ChangeWeather(weatherIndex);
}

void WeatherChange::Describe(ClassBuilder<WeatherChange>& b) { b.Field("weatherIndex", &WeatherChange::weatherIndex); }

}  // namespace bus
