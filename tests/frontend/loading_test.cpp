// The loading image's Loading component on a tiny scene list: a menu holding the hidden loading
// image, and a "Game Play" built in four steps (progress 0.25, 0.5, 0.75, then done). The bar
// sits on an object kept alive across loads, so it can be read after the switch.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "frontend/loading.h"
#include "platform/core/build_steps.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/image.h"
#include "state/scene_names.h"

namespace bus::test {
namespace {

class LoadingScene : public EngineTest {
protected:
    Loading* loading = nullptr;
    GameObject* screen = nullptr;
    Image* bar = nullptr;
    int builds = 0;
    int failingBuilds = 0;  // the first this many builds of "Game Play" throw

    LoadingScene() {
        GameObject* kept = engine.CreateObject("Bar");
        engine.KeepAlive(kept);
        bar = kept->AddComponent<Image>();
        bar->SetFillAmount(0);
        engine.FlushCreated();
        engine.scenes().AddScene(kMainMenuScene, MakeBuilder([this](Engine& e) {
            screen = e.CreateObject("loadingImage");
            loading = screen->AddComponent<Loading>();
            loading->uiImage = bar;
            screen->SetActive(false);
        }));
        engine.scenes().AddScene(kGamePlayScene, [this](Engine& e) { return BuildGamePlay(e); });
    }

    BuildSteps BuildGamePlay(Engine& e) {
        const bool fail = ++builds <= failingBuilds;
        for (int step = 1; step <= 3; ++step) {
            e.CreateObject("Part " + std::to_string(step));
            if (fail && step == 2) throw std::runtime_error("levels/00.json: start: not on a road");
            co_yield 0.25f * static_cast<float>(step);
        }
        e.CreateObject("Level");
    }

    void LoadMenu() { ASSERT_TRUE(engine.scenes().LoadNow(0)); }

    // "Pro :" lines logged so far, in order.
    std::vector<std::string> ProgressLines() {
        std::vector<std::string> out;
        for (const std::string& line : engine.log().lines())
            if (line.rfind("Pro :", 0) == 0) out.push_back(line);
        return out;
    }
};

using LoadingSequence = LoadingScene;
using LoadingCheck = LoadingScene;

TEST_F(LoadingSequence, StartsAFrameAfterTheImageIsFirstShown) {
    LoadMenu();
    Frames(5);
    EXPECT_TRUE(ProgressLines().empty()) << "hidden: nothing loads";
    screen->SetActive(true);
    Frames(1);  // scene start: the sequence waits its frame
    EXPECT_TRUE(ProgressLines().empty());
    EXPECT_FALSE(engine.scenes().loading());
    Frames(1);
    EXPECT_EQ(ProgressLines(), std::vector<std::string>{"Pro :0"});
    EXPECT_TRUE(engine.scenes().loading());
}

TEST_F(LoadingSequence, TheBarFollowsTheLoadAndIsNeverSetToOne) {
    LoadMenu();
    screen->SetActive(true);
    std::vector<float> fills;
    for (int i = 0; i < 20 && engine.scenes().activeName() == kMainMenuScene; ++i) {
        Frames(1);
        fills.push_back(bar->fillAmount());
    }
    ASSERT_EQ(engine.scenes().activeName(), kGamePlayScene);
    EXPECT_NE(engine.Find("Level"), nullptr);
    EXPECT_EQ(ProgressLines(), (std::vector<std::string>{"Pro :0", "Pro :0.25", "Pro :0.5", "Pro :0.75"}));
    EXPECT_EQ(fills.back(), 0.75f) << "the last progress read before the switch";
    for (float f : fills) EXPECT_LT(f, 1.0f);

    // Back in the menu and playing again: a new Loading, a load from the beginning.
    LoadMenu();
    bar->SetFillAmount(0.9f);
    screen->SetActive(true);
    Frames(2);
    EXPECT_EQ(ProgressLines().back(), "Pro :0");
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_EQ(builds, 2);
}

TEST_F(LoadingSequence, AFailedLoadGivesTheMenuBackAndShowingTheImageAgainRetries) {
    failingBuilds = 1;
    LoadMenu();
    screen->SetActive(true);
    Frames(6);
    EXPECT_EQ(engine.scenes().activeName(), kMainMenuScene);
    EXPECT_FALSE(screen->activeSelf()) << "the player is not left on the loading screen";
    EXPECT_TRUE(loading->loadFailed());
    EXPECT_TRUE(engine.log().Contains("Scene load failed: levels/00.json: start: not on a road"));

    screen->SetActive(true);
    for (int i = 0; i < 20 && engine.scenes().activeName() == kMainMenuScene; ++i) Frames(1);
    EXPECT_EQ(engine.scenes().activeName(), kGamePlayScene);
    EXPECT_EQ(builds, 2);
}

// One check, with the handles a load can hand back.
TEST_F(LoadingCheck, DoneAtTheFirstCheckLeavesTheBarAlone) {
    LoadMenu();
    bar->SetFillAmount(0.3f);
    LoadHandle done;
    done.progress = 1;
    done.isDone = true;
    EXPECT_TRUE(loading->CheckLoad(done));
    EXPECT_EQ(bar->fillAmount(), 0.3f);
    EXPECT_EQ(ProgressLines(), std::vector<std::string>{"Pro :1"});

    LoadHandle running;
    running.progress = 0.6f;
    EXPECT_FALSE(loading->CheckLoad(running));
    EXPECT_EQ(bar->fillAmount(), 0.6f);
    running.progress = 1;
    running.isDone = true;
    EXPECT_TRUE(loading->CheckLoad(running));
    EXPECT_EQ(bar->fillAmount(), 0.6f) << "never set to 1 by the check";
    EXPECT_EQ(ProgressLines().back(), "Pro :1");
}

}  // namespace
}  // namespace bus::test
