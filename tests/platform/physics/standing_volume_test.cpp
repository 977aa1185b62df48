// Standing colliders share a few ground bodies and are reshaped only when their object moves: the
// pairs they are in live on through a move that keeps them touching, and a layer change still counts.
#include <string>

#include <gtest/gtest.h>

#include "physics_scene.h"

namespace bus::test {
namespace {

using StandingVolumes = PhysicsTest;

TEST_F(StandingVolumes, ACityOfVolumesIsAFewBodiesToBox2D) {
    for (int i = 0; i < 200; ++i) Volume("Zone" + std::to_string(i), {static_cast<float>(i) * 10, 0, 50}, {2, 1, 2});
    Body("Bus", {0, 0, 0});
    Steps(1);
    EXPECT_LE(world.world().GetBodyCount(), 1 + 200 / 32 + 1);
}

struct MoveCase {
    const char* what;
    Vec3 to;           // where the volume's parent goes
    float heading;     // the parent's heading afterwards, degrees
    int enters, leaves;
};

class StandingVolumeMoves : public PhysicsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StandingVolumeMoves, TheFixtureFollowsItsObjectAndThePairLivesOnWhileItTouches) {
    // A 4 x 4 m volume on a parent, over a 1 x 1 m bus at the origin.
    GameObject* level = engine.CreateObject("Level");
    GameObject* zone = Volume("Zone", {0, 0, 0}, {4, 1, 4});
    zone->SetParent(level);
    auto* probe = zone->AddComponent<TriggerProbe>();
    Body("Bus", {0, 0, 0});
    Steps(2);
    ASSERT_EQ(probe->enters, 1);
    level->SetPosition(GetParam().to);
    level->SetEulerAngles({0, GetParam().heading, 0});
    Steps(3);
    EXPECT_EQ(probe->enters, GetParam().enters);
    EXPECT_EQ(probe->leaves, GetParam().leaves);
    EXPECT_EQ(probe->stays, 2 + 3 * (GetParam().leaves == 0 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Moves, StandingVolumeMoves,
                         ::testing::Values(MoveCase{"Nudged", {1, 0, 1}, 0, 1, 0},
                                           MoveCase{"Turned", {0, 0, 0}, 45, 1, 0},
                                           MoveCase{"Away", {30, 0, 0}, 0, 1, 1},
                                           // Height is not the ground plane's business.
                                           MoveCase{"HighUp", {0, 40, 0}, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(StandingVolumes, AnOffsetVolumeSwingsWithItsObjectsHeading) {
    GameObject* zone = Volume("Zone", {0, 0, 0}, {2, 1, 2});
    Get<Collider>(zone)->offset = {0, 0, 5};  // 5 m ahead of its object
    auto* probe = zone->AddComponent<TriggerProbe>();
    Body("Bus", {5, 0, 0});
    Steps(2);
    EXPECT_EQ(probe->enters, 0);
    zone->SetEulerAngles({0, 90, 0});  // now ahead is +x: over the bus
    Steps(2);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_NEAR(Get<Collider>(zone)->worldCenter().x, 5, 1e-4f);
}

TEST_F(StandingVolumes, ALayerChangeOfAStandingVolumeIsPickedUp) {
    world.SetLayersCollide(0, 7, false);
    GameObject* zone = Volume("Zone", {0, 0, 0}, {4, 1, 4});
    auto* probe = zone->AddComponent<TriggerProbe>();
    Body("Bus", {0, 0, 0});
    Steps(2);
    ASSERT_EQ(probe->enters, 1);
    zone->SetLayer(7);
    Steps(2);
    EXPECT_EQ(probe->leaves, 1);
    zone->SetLayer(0);
    Steps(2);
    EXPECT_EQ(probe->enters, 2);
}

TEST_F(StandingVolumes, HidingSomeOfManyLeavesTheOthersWorking) {
    // More volumes than a ground body holds, every other one hidden, then all moved over the bus.
    std::vector<GameObject*> zones;
    for (int i = 0; i < 80; ++i) zones.push_back(Volume("Zone" + std::to_string(i), {static_cast<float>(i) * 10, 0, 0}, {2, 1, 2}));
    Body("Bus", {0, 0, -100});
    Steps(1);
    for (std::size_t i = 0; i < zones.size(); i += 2) zones[i]->SetActive(false);
    Steps(1);
    std::vector<TriggerProbe*> probes;
    for (GameObject* z : zones) {
        z->SetPosition({0, 0, -100});
        probes.push_back(z->AddComponent<TriggerProbe>());
    }
    Steps(2);
    for (std::size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(probes[i]->enters, i % 2 == 0 ? 0 : 1) << i;
    zones[0]->SetActive(true);  // shown at its new place
    Steps(2);
    EXPECT_EQ(probes[0]->enters, 1);
}

}  // namespace
}  // namespace bus::test
