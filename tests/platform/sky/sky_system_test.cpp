// The sky and weather system: the clock and its night and day events, weather changes and their
// blend, the outside temperature, and the weather a level starts in.
#include <gtest/gtest.h>

#include <vector>

#include "common/engine_fixture.h"
#include "controls/random_weather.h"
#include "controls/weather_change.h"
#include "platform/sky/sky_system.h"

namespace bus::test {
namespace {

// Start gives a test one SkySystem at a chosen hour and day length, with callbacks that turn its
// three event lists into strings in `events`. Tests then run game time, jump the clock or ask for
// a weather, and compare those strings in order or read the sky's amounts and temperature. A test
// that cares about later events clears the list after Start, which has already recorded the
// opening reports. The last test builds its own engines instead, because it needs a fresh seeded
// draw for each run.
class Sky : public EngineTest {
protected:
    SkySystem* sky = nullptr;
    std::vector<std::string> events;

    // The callbacks are added after SetHour and before the first frame, so `events` begins with
    // what that frame reports.
    void Start(float hour, float dayMinutes = 24) {
        sky = engine.CreateObject("Sky")->AddComponent<SkySystem>();
        sky->dayMinutes = dayMinutes;
        sky->SetHour(hour);
        sky->nightFalls.push_back([this] { events.push_back("night"); });
        sky->dayBreaks.push_back([this] { events.push_back("day"); });
        sky->weatherChanged.push_back([this] { events.push_back("weather " + std::to_string(sky->weather())); });
        Frames(1);
    }
};

TEST_F(Sky, ADayOf24MinutesRunsAnHourAMinuteAndStandsStillInAPause) {
    Start(10);
    EXPECT_EQ(events, (std::vector<std::string>{"day", "weather 0"})) << "the start reports the hour and weather";
    // 24 minutes for 24 hours makes 60 s per hour, so 60 s takes the clock from 10 to 11.
    Advance(60);
    EXPECT_NEAR(sky->hour(), 11.0f, 0.01f);
    engine.time().timeScale = 0;
    Frames(120);
    EXPECT_NEAR(sky->hour(), 11.0f, 0.01f);
}

TEST_F(Sky, NightFallsAndDayBreaksOnceEach) {
    Start(18.5f, 1);  // a one-minute day: 2.5 s of game time per hour
    events.clear();
    Advance(2.5 * 3);  // to 21:30
    EXPECT_TRUE(sky->isNight());
    EXPECT_EQ(events, std::vector<std::string>{"night"});
    Advance(2.5 * 10);  // to 07:30, past midnight
    EXPECT_FALSE(sky->isNight());
    EXPECT_EQ(events, (std::vector<std::string>{"night", "day"}));
    EXPECT_GT(sky->Daylight(), 0.99f);
    sky->SetHour(21.5f);
    EXPECT_EQ(events.back(), "night") << "a jump of the clock reports as well";
}

TEST_F(Sky, AWeatherChangeIsCurrentAtOnceAndBlendsItsLook) {
    Start(12);
    events.clear();
    sky->ChangeWeather(kStormWeather);
    EXPECT_EQ(sky->weather(), kStormWeather);
    EXPECT_EQ(events, std::vector<std::string>{"weather 4"});
    Advance(2);
    EXPECT_NEAR(sky->RainAmount(), 0.5f, 0.02f);
    Advance(2.1);
    // 4.1 s in all is past the end of the blend, so the value is compared exactly; the halfway
    // check needs a tolerance.
    EXPECT_EQ(sky->RainAmount(), 1.0f);
    EXPECT_GT(sky->NightAmount(), 0.4f) << "a storm darkens the day";

    // PresetCount() is the first index past the end, 5 here. Both bad indexes must leave the storm
    // in place.
    sky->ChangeWeather(SkySystem::PresetCount());
    sky->ChangeWeather(-1);
    EXPECT_EQ(sky->weather(), kStormWeather);
    EXPECT_TRUE(engine.log().Contains("ChangeWeather: no weather preset 5"));
}

TEST_F(Sky, TheTemperatureFollowsTheCityTheHourAndTheWeather) {
    Start(15);
    sky->meanTemperature = 30;
    const float afternoon = sky->Temperature();
    EXPECT_FLOAT_EQ(afternoon, 36);  // clear: the mean plus 6 at 15:00
    sky->SetHour(3);
    EXPECT_FLOAT_EQ(sky->Temperature(), 25);
    sky->ChangeWeather(kRainWeather, true);
    // Rain keeps the night at the mean minus 5, but takes away the 6 degrees a clear afternoon
    // adds.
    EXPECT_FLOAT_EQ(sky->Temperature(), 25);
    sky->SetHour(15);
    EXPECT_FLOAT_EQ(sky->Temperature(), 30);
    sky->meanTemperature = -2;
    EXPECT_LT(sky->Temperature(), 0) << "a cold city";
    sky->HoldTemperature(12.5f);
    EXPECT_EQ(sky->Temperature(), 12.5f);
    sky->ReleaseTemperature();
    EXPECT_FLOAT_EQ(sky->Temperature(), -2);
}

TEST_F(Sky, TheStartingWeatherIsDrawnWithTheSeedAndSetAtOnce) {
    auto startingWeather = [](std::uint64_t seed) {
        Engine e;
        // Seeding comes before the objects exist, so the draw made in the first frame depends on
        // the seed alone.
        e.random().Seed(seed);
        auto* sky = e.CreateObject("Sky")->AddComponent<SkySystem>();
        auto* random = e.CreateObject("RandomWeather")->AddComponent<RandomWeather>();
        for (int index : {0, 2, 3, 4}) {
            GameObject* choice = e.CreateObject("Weather", &random->gameObject());
            choice->AddComponent<WeatherChange>()->weatherIndex = index;
            // The choices start inactive, so the one found active after the frame is the one
            // drawn.
            choice->SetActive(false);
            random->weather.push_back(choice);
        }
        e.Frame(1.0 / 60);
        int shown = 0;
        for (GameObject* w : random->weather) shown += w->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(sky->RainAmount(), kWeatherPresets[sky->weather()].rain) << "no blend at the start";
        return sky->weather();
    };
    std::vector<int> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const int w = startingWeather(seed);
        EXPECT_EQ(startingWeather(seed), w) << "seed " << seed;
        seen.push_back(w);
    }
    // One seed that differs from the first is enough to show that the draw isn't constant.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](int w) { return w != seen[0]; }), 0);
}

}  // namespace
}  // namespace bus::test
