// The results and the next-city panels cover what stands behind them: nothing there can be seen
// clearly or pressed.
#include <gtest/gtest.h>

#include "common/game_scene_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_hit_test.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

// Loads the real game-play scene, switches on the results and then the next-city panel, and asks
// the UI hit test which button answers at a given point. Nothing is switched off again, so each
// step runs with the earlier layers still active behind the newest one, and the order of the steps
// matters.
class TripPanels : public GameSceneTest {
protected:
    BusSetting* setting = nullptr;

    void SetUp() override {
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        std::vector<BusSetting*> all;
        engine.FindAll(all);
        // Exactly one is required, so front() is the setting whose panels belong to the loaded
        // scene.
        ASSERT_EQ(all.size(), 1u);
        setting = all.front();
    }

    // The centre of the button on `object`.
    static std::pair<float, float> CentreOf(GameObject* object) {
        // The object must carry an Image: its rect, a corner and a size, is what the centre is
        // worked out from.
        const UiRect r = object->GetComponent<Image>()->rect;
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

TEST_F(TripPanels, ResultsHideTheHudAndTheNextCityPanelHidesTheResults) {
    GameObject* pause = engine.Find("PauseButton");
    ASSERT_NE(pause, nullptr);
    // The same point is probed again once the results are up, so the change from a button to null
    // comes from the panels switched on in between.
    const auto [px, py] = CentreOf(pause);
    ASSERT_NE(UiHitTest::ButtonAt(engine, px, py), nullptr) << "the pause button works while driving";

    setting->levelCompletePanel->SetActive(true);
    setting->buttonsComplete->SetActive(true);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, px, py), nullptr) << "the HUD behind the results takes no press";
    GameObject* restart = setting->buttonsComplete->FindChild("RestartButton");
    ASSERT_NE(restart, nullptr);
    const auto [rx, ry] = CentreOf(restart);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, rx, ry), restart->GetComponent<Button>());

    setting->lasVegas->SetActive(true);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, rx, ry), nullptr) << "the results' buttons are behind the next city";
    GameObject* play = setting->lasVegas->FindChild("PlayButton");
    ASSERT_NE(play, nullptr);
    const auto [qx, qy] = CentreOf(play);
    EXPECT_EQ(UiHitTest::ButtonAt(engine, qx, qy), play->GetComponent<Button>());
}

}  // namespace
}  // namespace bus::test
