/*
 * Enters each lights or weather component type in the registry under a string name. The strings
 * repeat the C++ class names by hand, so renaming a class does not change its registered name.
 */
#include "controls/lights_weather_classes.h"

#include "controls/active_lights.h"
#include "controls/light_active_deactive.h"
#include "controls/random_weather.h"
#include "controls/weather_change.h"
#include "controls/wiper_controller.h"
#include "platform/core/registry.h"
#include "rules/sky_readout.h"

namespace bus {

void DescribeLightsAndWeatherClasses() {
    Describe<ActiveLights>("ActiveLights");
    Describe<LightActiveDeactive>("LightActiveDeactive");
    Describe<WiperController>("WiperController");
    Describe<WeatherChange>("WeatherChange");
    Describe<RandomWeather>("RandomWeather");
    Describe<SkyReadout>("SkyReadout");
}

}  // namespace bus
