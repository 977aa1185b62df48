// Registers the lights and weather components by name, for scenes and scenarios.
#pragma once

namespace bus {

void DescribeLightsAndWeatherClasses();

}  // namespace bus
