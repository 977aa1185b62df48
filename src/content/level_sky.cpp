/*
 * Fills a LevelSky from the "sky" object, holding each value to its range.
 */
#include "content/level_sky.h"

#include "content/json_field.h"

namespace bus {

LevelSky ParseLevelSky(const JsonField& sky) {
    LevelSky s;
    s.dayMinutes = sky["dayMinutes"].NumberIn(1, 1440);
    s.startHour = sky["startHour"].NumberIn(0, 24);
    s.meanTemperature = sky["meanTemperature"].NumberIn(-40, 50);
    const JsonField weathers = sky["randomWeather"];
    if (weathers.Size() == 0) weathers.Fail("a level needs at least one weather to start in");
    // With five presets the bounds are 0 and 4. The list replaces the default {0}; repeated
    // entries are not refused.
    s.randomWeather = weathers.Each([](const JsonField& f) { return f.IntIn(0, kWeatherPresetCount - 1); });
    return s;
}

}  // namespace bus
