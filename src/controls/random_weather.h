// The weather a level starts in: at scene start one entry of `weather`, drawn uniformly with the
// game's seeded random numbers, is shown, and the sky changes to it at once (the entry's own
// WeatherChange names the preset; an entry without one only shows).
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;

class RandomWeather : public Component {
public:
    std::vector<GameObject*> weather;

    void OnSceneStart() override;
    static void Describe(ClassBuilder<RandomWeather>& b);
};

}  // namespace bus
