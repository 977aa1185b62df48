// A weather zone on the road: a bus entering its volume changes the sky's weather to
// `weatherIndex`. RandomWeather's choices carry one as well, naming the weather they stand for.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class WeatherChange : public Component {
public:
    int weatherIndex = 0;  // a preset of the sky system (content)

    void OnTriggerEnter(Collider& other) override;
    static void Describe(ClassBuilder<WeatherChange>& b);
};

}  // namespace bus
