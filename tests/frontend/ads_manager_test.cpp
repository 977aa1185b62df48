// The advertising façade: the order of networks and placements, the loads when none is ready,
// paying the pending reward by name on the live requester, skips, and the one façade of a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "frontend/ads_manager.h"
#include "frontend/rewarded_ad_request.h"
#include "frontend/toast.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/registry.h"
#include "platform/services/local_services.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"

namespace bus {
namespace {

// Stand-ins for the level controller and the menu: they ask as the real requesters do (write
// "RewardType", then RequestRewardedAd) and count what they are paid.
class FakeLevel : public Component {
public:
    // Payments in the order they arrive, one word per operation, so one comparison checks which
    // operation ran, how often and in what order.
    std::vector<std::string> paid;
    void AskFuel() { Ask("FuelReward"); }
    void AskRescue() { Ask("RescueReward"); }
    void GiveEmergencyFuelReward() { paid.push_back("fuel"); }
    void GiveRescureReward() { paid.push_back("rescue"); }
    void GiveReward() { paid.push_back("money"); }
    // The reward table holds plain text, so the names given here must match its operation column
    // letter for letter, "GiveRescureReward" included.
    static void Describe(ClassBuilder<FakeLevel>& b) {
        b.Op("GiveEmergencyFuelReward", &FakeLevel::GiveEmergencyFuelReward)
            .Op("GiveRescureReward", &FakeLevel::GiveRescureReward)
            .Op("GiveReward", &FakeLevel::GiveReward);
    }

private:
    // The kind goes into the store because RequestRewardedAd carries only the requester. Writing
    // it first means the request already finds the new kind and not the one left by an earlier
    // ask.
    void Ask(const char* kind) {
        engine().store->WriteString("RewardType", kind);
        RequestRewardedAd(*this);
    }
};

class FakeMenu : public Component {
public:
    int paid = 0;
    void GiveReward() { ++paid; }
    static void Describe(ClassBuilder<FakeMenu>& b) { b.Op("GiveReward", &FakeMenu::GiveReward); }
};

// Columns are the stored "RewardType", the class to look for and the operation to run on it. Both
// money kinds run GiveReward but on different classes: "MoneyMainMenu" pays a FakeMenu,
// "MoneyGamePlay" a FakeLevel.
const AdsManager::Reward kFakeRewards[] = {
    {"MoneyMainMenu", "FakeMenu", "GiveReward"},
    {"MoneyGamePlay", "FakeLevel", "GiveReward"},
    {"RescueReward", "FakeLevel", "GiveRescureReward"},
    {"FuelReward", "FakeLevel", "GiveEmergencyFuelReward"},
};

class AdsFacade : public test::EngineTest {
protected:
    // The order matters: classes are described and the fake table is in place before the façade
    // exists, and the store is attached before its first frame. The mark is taken last, so log
    // lines from the set-up are not counted in a test.
    void SetUp() override {
        RegisterComponentClasses();
        Describe<FakeLevel>("FakeLevel");
        Describe<FakeMenu>("FakeMenu");
        AdsManager::rewardTable = kFakeRewards;
        store = KeyValueStore::InMemory();
        engine.store = store.get();
        facade = engine.CreateObject("AdsManager")->AddComponent<AdsManager>();
        Frames(1);
        ads().MakeNoneReady();  // the first load the service makes by itself is not ready yet
        mark = engine.log().total();
    }
    // The table pointer is static and outlives the fixture, so the real table goes back for the
    // tests that follow.
    void TearDown() override { AdsManager::rewardTable = AdsManager::kRewards; }

    LocalAdService& ads() { return LocalServices::Of(engine).ads(); }
    std::vector<std::string> AdLines() {
        std::vector<std::string> out;
        const auto& lines = engine.log().lines();
        // The mark counts lines since the log began, while the index counts only the lines still
        // held, so the number dropped is subtracted. With 120 lines in total, 100 held and a mark
        // of 110, the loop starts at 110 - 20 = 90 and reads the last ten. The mark must not be
        // older than the oldest held line, because the subtraction is unsigned.
        for (std::size_t i = mark - (engine.log().total() - lines.size()); i < lines.size(); ++i)
            if (lines[i].rfind("ads: ", 0) == 0) out.push_back(lines[i]);
        return out;
    }
    bool Logged(const std::string& line) { return engine.log().Contains(line, mark); }

    // The engine gets only a raw pointer to this store, so the fixture owns it.
    std::unique_ptr<KeyValueStore> store;
    AdsManager* facade = nullptr;
    std::size_t mark = 0;
};

// A ready placement gives one show line and no loads. With nothing usable ready, the four loads
// come in a fixed order and nothing is shown.
TEST_F(AdsFacade, FirstReadyWinsInTheFixedOrderAndNothingReadyAsksForTheFourInOrder) {
    struct Case {
        std::vector<std::pair<AdNetwork, std::string>> ready;
        std::vector<std::string> lines;
    };
    // The third case readies "Rewarded_Low" first and the default second, yet the default is
    // shown: the façade's order decides, not the order of loading. The fourth has only the Third
    // network ready and expects the same loads as the empty case.
    const std::vector<Case> cases = {
        {{{AdNetwork::Primary, "Rewarded_Low"}}, {"ads: show 1 Rewarded_Low"}},
        {{{AdNetwork::Second, ""}}, {"ads: show 2 default"}},
        {{{AdNetwork::Primary, "Rewarded_Low"}, {AdNetwork::Primary, ""}}, {"ads: show 1 default"}},
        {{{AdNetwork::Third, ""}},
         {"ads: load 1 default", "ads: load 1 Rewarded_Mediam", "ads: load 1 Rewarded_Low", "ads: load 2 default"}},
        {{}, {"ads: load 1 default", "ads: load 1 Rewarded_Mediam", "ads: load 1 Rewarded_Low", "ads: load 2 default"}},
    };
    for (const Case& c : cases) {
        // Ends an ad left showing by the case before, since a request made while one plays would
        // be held back.
        ads().Finish(false);
        ads().MakeNoneReady();
        for (const auto& [network, placement] : c.ready) ASSERT_TRUE(ads().MakeReady(network, placement));
        // Taken after the placements are made ready, so only lines caused by ShowRewardedAd are
        // compared.
        mark = engine.log().total();
        facade->ShowRewardedAd();
        EXPECT_EQ(AdLines(), c.lines) << "case " << (&c - cases.data());
        EXPECT_EQ(ads().showing() != nullptr, c.lines.size() == 1);
    }
    EXPECT_TRUE(Toast::Of(engine).panel->activeSelf()) << "the player is told that none is ready";
    EXPECT_EQ(Toast::Of(engine).message->text, Toast::LabelWording(engine, "ads.none"));
    // Frames run at sixty a second, so 121 of them end just past the two seconds.
    Frames(121);  // the four loads finish after two real seconds
    EXPECT_TRUE(ads().IsRewardedReady(AdNetwork::Second, ""));
}

// The fuel request leaves its kind in the store although no ad follows. The rescue request
// overwrites it, so the ad that does play pays "rescue" alone.
TEST_F(AdsFacade, FuelAskedWithoutAnAdThenARescueWithOnePaysTheRescueOnly) {
    auto* level = engine.CreateObject("Level")->AddComponent<FakeLevel>();
    Frames(1);
    level->AskFuel();
    EXPECT_EQ(ads().showing(), nullptr);
    ads().MakeNoneReady();
    ASSERT_TRUE(ads().MakeReady(AdNetwork::Primary, "Rewarded_Mediam"));
    level->AskRescue();
    ASSERT_NE(ads().showing(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 0) << "time stands still under the card";
    // The payment is checked with no frame in between, so it has to happen inside this call.
    ads().Finish(true);
    EXPECT_TRUE(Logged("Rewarded ad has completed. The user should be rewarded now."));
    EXPECT_EQ(level->paid, std::vector<std::string>{"rescue"});
    EXPECT_EQ(engine.time().timeScale, 1);
}

// Each case breaks one link: the ad is skipped, the kind has no row in the table, or the row names
// FakeLevel while the scene holds only a menu.
TEST_F(AdsFacade, PaysNothingForASkipAnUnknownKindOrARequesterNotInTheScene) {
    auto* menu = engine.CreateObject("Menu")->AddComponent<FakeMenu>();
    Frames(1);
    struct Case {
        const char* rewardType;
        bool complete;
    };
    for (const Case& c : {Case{"MoneyMainMenu", false}, Case{"", true}, Case{"Bogus", true}, Case{"MoneyGamePlay", true}}) {
        store->WriteString("RewardType", c.rewardType);
        ads().MakeReady(AdNetwork::Primary, "");
        mark = engine.log().total();
        facade->ShowRewardedAd();
        ASSERT_TRUE(ads().Finish(c.complete));
        EXPECT_EQ(menu->paid, 0) << c.rewardType;
        EXPECT_EQ(Logged("Rewarded ad was skipped. The user should NOT be rewarded."), !c.complete);
    }
    // The same menu is paid after a full view, which shows that the zeros above came from the
    // cases and not from a menu that could never be paid.
    store->WriteString("RewardType", "MoneyMainMenu");
    ads().MakeReady(AdNetwork::Primary, "");
    facade->ShowRewardedAd();
    ads().Finish(true);
    EXPECT_EQ(menu->paid, 1) << "the menu is live: its reward is paid once";
}

TEST_F(AdsFacade, TheCardRunsOnRealTimeAndPutsBackTimeAndSoundAsTheyWere) {
    // A scale other than 1 tells putting back the old value apart from simply resetting it to 1.
    engine.time().timeScale = 0.5;
    AudioMixer& mixer = AudioMixer::Of(engine);
    mixer.SetPaused(false);
    ads().MakeReady(AdNetwork::Primary, "");
    facade->ShowRewardedAd();
    EXPECT_TRUE(mixer.paused());
    mark = engine.log().total();
    facade->ShowRewardedAd();  // a second request while one plays
    EXPECT_TRUE(AdLines().empty()) << "waits for the first: no loads, no second show";
    // 240 frames are 4 s, which leaves 1 s of a five-second card. The tolerance of 0.02 is a
    // little more than one frame.
    Frames(240);  // four seconds of real time: game time stands
    ASSERT_NE(ads().showing(), nullptr);
    EXPECT_NEAR(ads().showing()->secondsLeft, 1.0, 0.02);
    // 310 frames in all, about 5.17 s, so the card has run out without a call to Finish.
    Frames(70);
    EXPECT_EQ(ads().showing(), nullptr) << "watched to the end, it completes by itself";
    EXPECT_EQ(engine.time().timeScale, 0.5);
    EXPECT_FALSE(mixer.paused());
}

TEST_F(AdsFacade, ALaterCopyDestroysItselfAndADisabledFacadeNoLongerListens) {
    engine.CreateObject("AdsManager")->AddComponent<AdsManager>();
    Frames(1);  // the copy is gone by the end of its first frame
    EXPECT_EQ(AdsManager::Instance, facade);
    std::vector<AdsManager*> facades;
    engine.FindAll(facades);
    EXPECT_EQ(facades, std::vector<AdsManager*>{facade});
    // One subscriber means the copy left no listener behind, which could otherwise pay a reward
    // twice.
    EXPECT_EQ(ads().subscriberCount(), 1u);
    EXPECT_TRUE(facade->gameObject().keepAlive());

    auto* menu = engine.CreateObject("Menu")->AddComponent<FakeMenu>();
    Frames(1);
    store->WriteString("RewardType", "MoneyMainMenu");
    ads().MakeReady(AdNetwork::Primary, "");
    facade->ShowRewardedAd();
    // Disabled while the ad is already playing, so the completion below reaches no listener and
    // the menu gets nothing.
    facade->SetEnabled(false);
    EXPECT_EQ(ads().subscriberCount(), 0u);
    ads().Finish(true);
    EXPECT_EQ(menu->paid, 0);
}

// Checks the real table against the registered classes. Its names are text, so renaming a class or
// an operation would still compile and only show up here.
TEST(AdsRewardTable, EveryPayingOperationExistsOnItsClass) {
    RegisterComponentClasses();
    for (const AdsManager::Reward& r : AdsManager::kRewards) {
        const ClassInfo* info = Registry::Instance().Find(r.className);
        ASSERT_NE(info, nullptr) << r.className;
        EXPECT_NE(info->Op(r.operation, false), nullptr) << r.className << "." << r.operation;
    }
}

}  // namespace
}  // namespace bus
