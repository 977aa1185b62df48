// Speed signs and cameras, and the toll plaza's barrier, on the first city's own volumes.
#include <gtest/gtest.h>

#include "common/game_scene_fixture.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "rules/speed_limit.h"
#include "rules/toot_plaza_trigger.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

// Runs the speed signs, cameras and toll barrier of the fully built game scene by handing
// colliders straight to their trigger callbacks, with no driving. SetUp stores the level, language
// and money, loads the scene and keeps the controller and the bus's collider, which the tests then
// pass to a sign, camera or plaza. The limit in force and the bus's own top speed are static on
// BusSetting, so a sign's effect reaches the camera through them. Calling SetUp again gives a
// fresh scene with unused signs.
class RoadRules : public GameSceneTest {
protected:
    BusSetting* s = nullptr;
    Collider* bus = nullptr;

    void SetUp() override {
        // Stored before the load, because the scene is built from these values.
        save->WriteInt(keys::kLevel, 0);
        save->WriteString(keys::kLanguage, "English");
        save->WriteInt(keys::kMoney, 50);
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        // Bus is still null right after a load; the level start sets it, so frames have to run
        // before it is read below.
        Frames(2);
        s = engine.FindFirstActive<BusSetting>();
        ASSERT_NE(s, nullptr);
        bus = s->Bus->GetComponent<Collider>();
        ASSERT_NE(bus, nullptr);
        ASSERT_EQ(s->Bus->tag, "Bus");
    }

    // The scene holds all the levels, with only the stored one active. Filtering by
    // activeInHierarchy keeps signs, cameras and plazas of hidden levels out of the tests.
    template <class T>
    std::vector<T*> Shown() {
        std::vector<T*> all, shown;
        engine.FindAll(all);
        for (T* t : all)
            if (t->gameObject().activeInHierarchy()) shown.push_back(t);
        return shown;
    }
    // Returns the first shown sign of the wanted kind, or null when the shown level has none, so
    // callers check it.
    SpeedLimit* Sign(bool start) {
        for (SpeedLimit* sign : Shown<SpeedLimit>())
            if (sign->startLimitSpeed == start) return sign;
        return nullptr;
    }
    int Money() { return save->ReadInt(keys::kMoney); }
};

struct CameraCase {
    const char* name;
    bool inZone;     // through the zone's start sign, else through an end sign
    float topSpeed;  // the bus's own, km/h
    float speed;     // at the camera, km/h
    bool fined;
};

TEST_F(RoadRules, CamerasFineOnlyABusFasterThanTheLimitInForce) {
    // Speeds are compared uncut: 40.2 is over a limit of 40. Outside a zone the limit is the bus's
    // top speed cut to a whole number, so 120.7 gives 120, which lets 119.9 pass and fines 120.5
    // although the bus may reach 120.7.
    const CameraCase cases[] = {
        {"exactly the limit", true, 100, 40.0f, false},  {"just over", true, 100, 40.2f, true},
        {"outside, under the cut top speed", false, 120.7f, 119.9f, false},
        {"outside, over the cut top speed", false, 120.7f, 120.5f, true},
    };
    for (const CameraCase& c : cases) {
        // Reloads the scene and puts the money back to 50 for each case, since a sign works only
        // once per scene and a fine would carry over.
        SetUp();
        SpeedLimit* sign = Sign(c.inZone);
        ASSERT_NE(sign, nullptr);
        // Has to be set before the bus enters, as entering copies the sign's value into the limit
        // in force.
        if (c.inZone) sign->speedLimit = 40;
        BusSetting::busMaxSpeedOrignal = c.topSpeed;
        sign->OnTriggerEnter(*bus);
        s->controllerV3->speedKmh = c.speed;
        Shown<SpeedCamera>().front()->OnTriggerEnter(*bus);
        // The fine is 100 and is taken even when the money does not cover it: 50 - 100 = -50.
        EXPECT_EQ(Money(), c.fined ? -50 : 50) << c.name << ": a fine at 50 leaves -50";
        if (c.fined) {
            EXPECT_EQ(s->msgTextSpeedLimit->text, "  OVER SPEED. FINE $100") << c.name;
            EXPECT_EQ(s->moneyText->text, "-50") << c.name << ": the money label shows it at once";
        }
    }
}

TEST_F(RoadRules, SignsActOncePerSceneAndTheStartSignAnnouncesItsLimit) {
    SpeedLimit* start = Sign(true);
    SpeedLimit* end = Sign(false);
    ASSERT_TRUE(start && end);
    start->OnTriggerEnter(*bus);
    EXPECT_EQ(BusSetting::speedLimit, start->speedLimit);
    EXPECT_EQ(s->speedLimitText->text, "Speed Limit " + std::to_string(start->speedLimit));
    EXPECT_EQ(s->msgTextSpeedLimit->text, "Speed Limit is " + std::to_string(start->speedLimit) + " Please Drive Carefully");
    EXPECT_TRUE(s->msgPannelSpeedLimit->activeSelf());
    Advance(3.1);
    EXPECT_FALSE(s->msgPannelSpeedLimit->activeSelf());

    // The end sign restores the bus's own top speed with the fraction dropped, so 88.9 becomes 88.
    BusSetting::busMaxSpeedOrignal = 88.9f;
    end->OnTriggerEnter(*bus);
    EXPECT_EQ(BusSetting::speedLimit, 88);
    EXPECT_EQ(s->speedLimitText->text, "Speed Limit End");
    // A marker value: if the used end sign acted again it would put 88 back.
    BusSetting::speedLimit = 30;
    end->OnTriggerEnter(*bus);
    start->OnTriggerEnter(*bus);
    EXPECT_EQ(BusSetting::speedLimit, 30) << "a second pass does nothing";
}

TEST_F(RoadRules, TheBarrierLowersWhenTheLastBodyLeavesAndPayingRaisesTheLastPlazaReached) {
    TootPlazaTrigger* plaza = Shown<TootPlazaTrigger>().front();
    Animator* arm = plaza->toolPlazaAnimator;
    GameObject* car = engine.CreateObject("car");
    // The plaza goes by tags, so this car counts as a body while the van, left without one, does
    // not.
    car->tag = "Player";
    auto* carCollider = car->AddComponent<Collider>();
    GameObject* other = engine.CreateObject("van");
    auto* untagged = other->AddComponent<Collider>();
    engine.FlushCreated();

    plaza->OnTriggerEnter(*untagged);
    // The animator acts on a trigger when it next updates, so a frame runs before each look at the
    // clip.
    Frames(1);
    EXPECT_EQ(arm->currentClipName(), "") << "bodies without a tag are ignored";
    plaza->OnTriggerEnter(*carCollider);
    Frames(1);
    EXPECT_EQ(arm->currentClipName(), "Raise") << "a car raises the barrier for itself";
    plaza->OnTriggerEnter(*bus);
    EXPECT_TRUE(s->tollPlazaPanel->activeSelf());
    // Two bodies were inside, the car and the bus. One leaving still leaves one, so the arm must
    // stay up.
    plaza->OnTriggerLeave(*carCollider);
    Frames(1);
    EXPECT_EQ(arm->currentClipName(), "Raise") << "the bus is still under it";

    // A second plaza reached before paying: paying opens that one.
    GameObject* second = engine.CreateObject("second plaza");
    auto* secondArm = second->AddComponent<Animator>();
    secondArm->clips.push_back({"Raise", 1.5, "Tool", false, {}});
    auto* secondPlaza = second->AddComponent<TootPlazaTrigger>();
    secondPlaza->toolPlazaAnimator = secondArm;
    engine.FlushCreated();
    secondPlaza->OnTriggerEnter(*bus);
    // The toll is 50, so 51 leaves exactly 1.
    save->WriteInt(keys::kMoney, 51);
    s->TollPay();
    Frames(1);
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(secondArm->currentClipName(), "Raise");

    // The bus is still counted at the first plaza, although paying went to the second. Its leaving
    // takes that count to 0 and lowers the arm.
    plaza->OnTriggerLeave(*bus);
    Frames(1);
    EXPECT_EQ(arm->currentClipName(), "Lower") << "the last one out lowers it";
    EXPECT_EQ(plaza->bodiesInside(), 0);
}

}  // namespace
}  // namespace bus::test
