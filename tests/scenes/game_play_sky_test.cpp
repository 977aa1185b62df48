// The sky of the real "Game Play" scene: set from the city's content, lamps for the shown city,
// and a bus driving into a storm zone makes it rain on its windscreen.
#include <gtest/gtest.h>

#include "common/game_scene_fixture.h"
#include "controls/light_active_deactive.h"
#include "controls/weather_change.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/sky/sky_system.h"
#include "platform/ui/overlay.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

class GamePlaySky : public GameSceneTest {
protected:
    void Load(int level) {
        save->WriteInt(keys::kLevel, level);
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        Frames(2);
    }
};

TEST_F(GamePlaySky, TheSkyTakesTheCityAndAStormZoneMakesItRain) {
    constexpr int kDenver = 3;
    Load(kDenver);
    const LevelData& data = content.levels[kDenver];
    SkySystem* sky = engine.FindFirstActive<SkySystem>();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->dayMinutes, data.sky.dayMinutes);
    EXPECT_EQ(sky->meanTemperature, data.sky.meanTemperature);
    EXPECT_NEAR(sky->hour(), data.sky.startHour, 0.01f);
    EXPECT_NE(std::find(data.sky.randomWeather.begin(), data.sky.randomWeather.end(), sky->weather()),
              data.sky.randomWeather.end());
    std::vector<LightActiveDeactive*> streets;
    engine.FindAll(streets);
    EXPECT_EQ(streets.size(), 1u) << "lamps for the shown city only";

    // Into the storm zone.
    const WeatherZone* storm = nullptr;
    for (const WeatherZone& z : data.weatherZones)
        if (z.weatherIndex == kStormWeather) storm = &z;
    ASSERT_NE(storm, nullptr);
    BusSetting* bs = engine.FindFirstActive<BusSetting>();
    ASSERT_NE(bs, nullptr);
    bs->Bus->GetComponent<Rigidbody>()->Teleport({storm->trigger.x, 0, storm->trigger.z}, storm->trigger.heading);
    Frames(3);
    EXPECT_EQ(sky->weather(), kStormWeather);
    EXPECT_TRUE(BusSettingHelper::isRain);
    Advance(3.05);
    EXPECT_NEAR(bs->busSettingHelper->dropActive->opacity(), 0.3f, 1e-4f);
}

}  // namespace
}  // namespace bus::test
