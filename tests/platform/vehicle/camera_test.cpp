// The vehicle camera's views and reset notice, and the minimap following its target.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/engine_fixture.h"
#include "platform/anim/vehicle_look.h"
#include "platform/core/game_object.h"
#include "platform/world/minimap.h"
#include "platform/world/vehicle_camera.h"

namespace bus::test {
namespace {

bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) { return Vec3::Distance(a, b) < eps; }

class CameraTest : public EngineTest {
protected:
    GameObject* bus = nullptr;
    VehicleCamera* camera = nullptr;
    std::vector<CameraView> resets;

    CameraTest() {
        bus = engine.CreateObject("Bus");
        GameObject* up = engine.CreateObject("UpCamera", bus);
        up->SetLocalPosition({0, 6, -2});
        GameObject* cameraObject = engine.CreateObject("Drive Camera");
        camera = cameraObject->AddComponent<VehicleCamera>();
        camera->resetToView.Add([this](CameraView v) { resets.push_back(v); });
        engine.FlushCreated();
        bus->SetPosition({100, 0, 50});
        bus->SetEulerAngles({0, 90, 0});  // facing +x
    }
};

TEST_F(CameraTest, ResetsToAViewOnEachTargetAndViewChangeAndTellsWhichOne) {
    camera->SetTarget(bus);
    camera->SetView(CameraView::FirstPerson);
    camera->SetCameraIndex(5);
    camera->SetCameraIndex(99);  // out of range: back to the chase view
    EXPECT_EQ(resets, (std::vector<CameraView>{CameraView::Chase, CameraView::FirstPerson, CameraView::Top,
                                                CameraView::Chase}));
    // Stepping through: the bus has an up point but no down point, so that view is skipped.
    resets.clear();
    for (int i = 0; i < 8; ++i) camera->ChangeView();
    EXPECT_EQ(resets, (std::vector<CameraView>{CameraView::FirstPerson, CameraView::Wheel, CameraView::Fixed,
                                                CameraView::Cinematic, CameraView::Top, CameraView::UpPoint,
                                                CameraView::Chase, CameraView::FirstPerson}));
    EXPECT_EQ(camera->cameraIndex(), 1);
    camera->SetView(CameraView::DownPoint);
    EXPECT_EQ(camera->view(), CameraView::Chase);
}

TEST_F(CameraTest, ViewsSitWhereTheyBelong) {
    camera->SetTarget(bus);
    EXPECT_TRUE(Near(camera->cameraPosition(), {100 - 14, 5, 50}));  // behind the bus, which faces +x
    EXPECT_TRUE(Near(camera->gameObject().position(), camera->cameraPosition()));
    Vec3 look = camera->cameraRotation() * Vec3{0, 0, 1};
    EXPECT_GT(look.x, 0.9f);  // looking along the bus
    EXPECT_LT(look.y, 0.0f);  // and down at it

    camera->SetView(CameraView::FirstPerson);
    EXPECT_TRUE(Near(camera->cameraPosition(), bus->TransformPoint(camera->firstPersonOffset)));
    camera->SetView(CameraView::Top);
    EXPECT_TRUE(Near(camera->cameraPosition(), {100, 45, 50}));
    EXPECT_TRUE(Near(camera->cameraRotation() * Vec3{0, 0, 1}, {0, -1, 0}));  // straight down
    EXPECT_TRUE(Near(camera->cameraRotation() * Vec3{0, 1, 0}, {1, 0, 0}));   // the bus's nose up the screen
    camera->SetView(CameraView::UpPoint);
    EXPECT_TRUE(Near(camera->cameraPosition(), bus->TransformPoint({0, 6, -2})));
}

// The driver's eye sits inside the front of whatever bus is driven, a short one included.
TEST_F(CameraTest, TheDriversSeatFitsTheBus) {
    auto* body = bus->AddComponent<BodyLook>();
    for (float length : {8.5f, 12.0f, 18.0f}) {
        body->length = length;
        camera->SetTarget(bus);
        EXPECT_FLOAT_EQ(camera->firstPersonOffset.z, length / 2 - 0.7f) << length;
        EXPECT_NEAR(camera->firstPersonOffset.x, -0.7f, 0.01f);
    }
}

TEST_F(CameraTest, ChaseViewFollowsSmoothlyAndOtherViewsStickToTheBus) {
    camera->SetTarget(bus);
    Frames(1);  // the scene starts: the camera resets to its view once more
    EXPECT_EQ(resets.size(), 2u);
    Vec3 start = camera->cameraPosition();
    bus->SetPosition({110, 0, 50});  // the bus moves on 10 m
    Frames(1);
    Vec3 afterOne = camera->cameraPosition();
    EXPECT_GT(afterOne.x, start.x + 0.1f);   // closing in
    EXPECT_LT(afterOne.x, start.x + 5.0f);   // but not all at once
    Frames(240);
    EXPECT_TRUE(Near(camera->cameraPosition(), {110 - 14, 5, 50}, 0.01f));
    // Settled behind the standing bus, it still follows a turn on the spot, and puts its own
    // object back where it belongs when something else moved it.
    Frames(600);
    const Vec3 settled = camera->gameObject().position();
    camera->gameObject().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(camera->gameObject().position(), settled);
    bus->SetEulerAngles({0, 0, 0});  // now facing +z
    Frames(600);
    EXPECT_TRUE(Near(camera->cameraPosition(), {110, 5, 50 - 14}, 0.01f));

    camera->SetView(CameraView::Wheel);
    bus->SetPosition({130, 0, 50});
    Frames(1);
    EXPECT_TRUE(Near(camera->cameraPosition(), bus->TransformPoint(camera->wheelOffset)));
}

TEST_F(CameraTest, FixedPointWaitsForTheBusAndMovesOnWhenItIsFarAway) {
    camera->SetTarget(bus);
    Frames(1);
    camera->SetView(CameraView::Fixed);
    Vec3 point = camera->cameraPosition();
    bus->SetPosition({130, 0, 50});  // drives past it
    Frames(1);
    EXPECT_TRUE(Near(camera->cameraPosition(), point));
    Vec3 look = camera->cameraRotation() * Vec3{0, 0, 1};
    EXPECT_GT(Vec3::Dot(look, (bus->position() - point).Normalized()), 0.95f);  // watching it
    bus->SetPosition({300, 0, 50});
    Frames(1);
    EXPECT_LT(Vec3::Distance(camera->cameraPosition(), bus->position()), camera->fixedRange);
}

// The look rotation points the camera's +z at the target with its right side level, whichever
// way the target lies: ahead, behind, across, straight below, or on the spot.
TEST(CameraLookAt, PointsAtTheTargetWithoutRoll) {
    const Vec3 from{3, 10, -4};
    const Vec3 offsets[] = {{0, 0, 5},  {0, 0, -5}, {5, 0, 0},   {-5, 0, 0}, {3, -8, -4},
                            {-1, 4, 2}, {0, -9, 0}, {0.001f, -9, 0}, {-7, -0.5f, -7}};
    for (Vec3 d : offsets) {
        const Quat q = VehicleCamera::LookAt(from, from + d);
        EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vec3{0, 0, 1}, d.Normalized())) << d.x << "," << d.y << "," << d.z;
        EXPECT_NEAR((q * Vec3{1, 0, 0}).y, 0.0f, 1e-5f) << "no roll";
    }
    EXPECT_EQ(VehicleCamera::LookAt(from, from), Quat{}) << "nothing to look at: no turn";
}

TEST(CameraMinimap, FollowsTheTargetsPositionAndHeading) {
    Engine engine;
    GameObject* bus = engine.CreateObject("Bus");
    auto* map = engine.CreateObject("Minimap")->AddComponent<Minimap>();
    engine.FlushCreated();
    bus->SetPosition({20, 0, -10});
    bus->SetEulerAngles({0, 90, 0});
    map->SetTarget(bus);
    EXPECT_TRUE(Near(map->center(), {20, 0, -10}));
    EXPECT_FLOAT_EQ(map->heading(), 90.0f);
    // Heading up: a point ahead of the bus is up the map, one to its right is to the right.
    EXPECT_TRUE(Near(map->WorldToMap(bus->position() + bus->forward() * 60), {0, 0.5f, 0}));
    EXPECT_TRUE(Near(map->WorldToMap(bus->position() + bus->right() * 120), {1, 0, 0}));
    EXPECT_FALSE(map->OnMap(bus->position() + bus->forward() * 121));

    bus->SetPosition({40, 0, -10});
    bus->SetEulerAngles({0, 180, 0});
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(Near(map->center(), {40, 0, -10}));
    EXPECT_FLOAT_EQ(map->heading(), 180.0f);
    map->SetZoom(60);
    EXPECT_TRUE(Near(map->WorldToMap(bus->position() + bus->forward() * 30), {0, 0.5f, 0}));
    map->SetZoom(0);
    EXPECT_FLOAT_EQ(map->zoom, 10.0f);
    map->rotateWithTarget = false;
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(Near(map->WorldToMap({40, 0, 0}), {0, 1, 0}));  // north up
    // A bus turning on the spot turns the map too, and a moved map object is put back.
    map->rotateWithTarget = true;
    bus->SetEulerAngles({0, 270, 0});
    map->gameObject().SetPosition({0, 0, 0});
    engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(map->heading(), 270.0f);
    EXPECT_TRUE(Near(map->gameObject().position(), {40, 200, -10}));
}

}  // namespace
}  // namespace bus::test
