/*
 * Passes the sky's events on to the bus, looking up the objects afresh on each call and doing
 * nothing for one that is not found.
 */
#include "controls/active_lights.h"

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "platform/core/engine.h"
#include "platform/sky/sky_system.h"

namespace bus {

void ActiveLights::OnLights() {
    busSetting = engine().FindFirstActive<BusSetting>();
    if (busSetting) busSetting->AutoLightOn();
}

void ActiveLights::OffLights() {
    busSetting = engine().FindFirstActive<BusSetting>();
    if (busSetting) busSetting->AutoLightOf();
}

void ActiveLights::WeatherChange() {
    const SkySystem* sky = engine().FindFirstActive<SkySystem>();
    if (!sky) return;
    const int now = sky->weather();
    // Set before the helper is looked up, so the shared flag is right even without one, and before
    // DropActive, whose loop adds drops only while it is true. Preset 2 counts as rain by default,
    // whatever its own rain figure.
    BusSettingHelper::isRain = now == rainWeather || kWeatherPresets[now].rain > 0;
    BusSettingHelper* bus = engine().FindFirstActive<BusSettingHelper>();
    if (!bus) return;
    if (BusSettingHelper::isRain) bus->DropActive();
    else bus->StopDropSequence();
}

void ActiveLights::Describe(ClassBuilder<ActiveLights>& b) {
    b.Field("rainWeather", &ActiveLights::rainWeather)
        .Op("OnLights", &ActiveLights::OnLights)
        .Op("OffLights", &ActiveLights::OffLights)
        .Op("WeatherChange", &ActiveLights::WeatherChange);
}

}  // namespace bus
