// The hidden levels: what lies in a city the level activator did not show is left out of finds.
#include <gtest/gtest.h>

#include <vector>

#include "common/engine_fixture.h"
#include "level/hidden_levels.h"
#include "level/level_activator.h"
#include "level/pick_up_point.h"

namespace bus::test {
namespace {

class HiddenLevelsTest : public EngineTest {
protected:
    std::vector<GameObject*> levels;
    std::vector<PickUpPoint*> stops;  // one deep in each level, and one outside them all

    // Three levels, all hidden, and the activator listing them: the test shows one by hand.
    void Build() {
        GameObject* holder = engine.CreateObject("Levels");
        for (int i = 0; i < 3; ++i) {
            GameObject* level = engine.CreateObject("Level " + std::to_string(i), holder);
            level->SetActive(false);
            GameObject* part = engine.CreateObject("City part", level);
            stops.push_back(engine.CreateObject("Stop", part)->AddComponent<PickUpPoint>());
            levels.push_back(level);
        }
        stops.push_back(engine.CreateObject("Stop outside")->AddComponent<PickUpPoint>());
        auto* activator = engine.CreateObject("Activator")->AddComponent<LevelActivator>();
        engine.FlushCreated();
        activator->Levels = levels;
    }
};

TEST_F(HiddenLevelsTest, FindsInSceneOrderAllButWhatLiesInTheLevelsNotShown) {
    Build();
    levels[1]->SetActive(true);
    stops[1]->gameObject().SetActive(false);  // a stop not offered yet is still found
    const HiddenLevels hidden(engine);
    std::vector<PickUpPoint*> found;
    hidden.FindAll(engine, found);
    EXPECT_EQ(found, (std::vector<PickUpPoint*>{stops[1], stops[3]}));
    EXPECT_TRUE(hidden.Holds(stops[2]->gameObject()));
    EXPECT_FALSE(hidden.Holds(stops[1]->gameObject()));
}

TEST_F(HiddenLevelsTest, LeavesOutNothingBeforeALevelIsShown) {
    Build();  // as before the activator ran
    std::vector<PickUpPoint*> found;
    HiddenLevels(engine).FindAll(engine, found);
    EXPECT_EQ(found, stops);
}

}  // namespace
}  // namespace bus::test
