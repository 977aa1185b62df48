// The scene's lights component: bound to the sky's night, day and weather-change events, it
// switches the automatic night lighting and tells the driven bus whether it rains.
//
// It rains when the sky's preset is `rainWeather`, or any preset with rain in it (a storm).
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class BusSetting;

class ActiveLights : public Component {
public:
    BusSetting* busSetting = nullptr;  // (code) found when needed
    int rainWeather = 2;               // the sky's rain preset

    void OnLights();
    void OffLights();
    void WeatherChange();

    static void Describe(ClassBuilder<ActiveLights>& b);
};

}  // namespace bus
