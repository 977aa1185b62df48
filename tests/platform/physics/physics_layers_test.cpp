// The layer matrix decides which colliders touch, and a layer change is picked up.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace bus::test {
namespace {

using PhysicsLayers = PhysicsTest;

TEST_F(PhysicsLayers, BlockedLayersDoNotTriggerUntilAllowedAgain) {
    world.SetLayersCollide(2, 31, false);
    // The matrix is symmetric: blocked as (2, 31), it reads as blocked for (31, 2) too.
    EXPECT_FALSE(world.LayersCollide(31, 2));
    EXPECT_TRUE(world.LayersCollide(2, 2));
    GameObject* zone = Volume("Zone", {0, 0, 0}, {4, 1, 4});
    zone->SetLayer(31);
    auto* probe = zone->AddComponent<TriggerProbe>();
    GameObject* bus = Body("Bus", {0, 0, 0});
    bus->SetLayer(2);
    Steps(5);
    EXPECT_EQ(probe->enters, 0);

    // The two already overlap and neither moves, so the enter has to come from the matrix change
    // alone.
    world.SetLayersCollide(31, 2, true);
    Steps(3);
    EXPECT_EQ(probe->enters, 1);

    world.SetLayersCollide(2, 31, false);
    Steps(3);
    EXPECT_EQ(probe->leaves, 1);
}

TEST_F(PhysicsLayers, ObjectMovedToABlockedLayerLeaves) {
    world.SetLayersCollide(0, 7, false);
    GameObject* zone = Volume("Zone", {0, 0, 0}, {4, 1, 4});
    auto* probe = zone->AddComponent<TriggerProbe>();
    GameObject* bus = Body("Bus", {0, 0, 0});
    Steps(3);
    ASSERT_EQ(probe->enters, 1);
    bus->SetLayer(7);
    Steps(3);
    EXPECT_EQ(probe->leaves, 1);
    RaycastHit hit;
    // The bus is now on layer 7 and a mask of layer 0 misses it. The zone in the ray's path is a
    // trigger and does not count as a hit.
    EXPECT_FALSE(world.Raycast({-5, 0, 0}, {1, 0, 0}, 10, 1u << 0, hit));
    EXPECT_TRUE(world.Raycast({-5, 0, 0}, {1, 0, 0}, 10, 1u << 7, hit));
    bus->SetLayer(99);  // out of range: clamped, never a crash
    Steps(1);
    // Layers run from 0 to 31, one bit each in a 32-bit mask, so 99 becomes 31.
    EXPECT_EQ(Get<Collider>(bus)->physicsLayer(), 31);
}

}  // namespace
}  // namespace bus::test
