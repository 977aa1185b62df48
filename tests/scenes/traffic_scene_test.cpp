// The traffic of the real first city: switched on by its activators, cars that drive, signals
// that cycle with their fine volumes.
#include <gtest/gtest.h>

#include <cmath>

#include "common/game_scene_fixture.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_system.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

class TrafficScene : public GameSceneTest {
protected:
    void LoadLevel(int level) {
        save->WriteInt(keys::kLevel, level);
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
    }
};

TEST_F(TrafficScene, ActivatorsSwitchTheTrafficOnAndItsCarsDrive) {
    LoadLevel(0);
    BusSetting& s = *engine.FindFirstActive<BusSetting>();
    ASSERT_NE(s.trafficController, nullptr);
    Advance(1.5);
    EXPECT_FALSE(s.trafficController->activeInHierarchy()) << "dark until 2 s after the start";
    Advance(1.0);
    ASSERT_TRUE(s.trafficController->activeInHierarchy());
    auto* system = s.trafficController->GetComponent<TrafficSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_GE(system->carCount(), 40u);

    std::vector<Vec3> before;
    for (std::size_t i = 0; i < system->carCount(); ++i) before.push_back(system->carObject(i)->position());
    Advance(30);
    int shown = 0, moved = 0;
    for (std::size_t i = 0; i < system->carCount(); ++i) {
        if (!system->carObject(i)->activeInHierarchy()) continue;
        ++shown;
        if (Vec3::Distance(before[i], system->carObject(i)->position()) > 40) ++moved;
    }
    EXPECT_GT(shown, 10);
    EXPECT_GT(moved, shown / 2) << moved << " of " << shown << " shown cars drove 40 m in 30 s";

    // Every signal of the city stands at a junction and shows its fine volume exactly while red.
    ASSERT_FALSE(system->signals().empty());
    for (TrafficLight* light : system->signals()) {
        ASSERT_NE(light->fineVolume, nullptr);
        EXPECT_EQ(light->fineVolume->activeSelf(), light->mainPhase() == SignalPhase::Red);
    }
}

}  // namespace
}  // namespace bus::test
