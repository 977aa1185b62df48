// What the app tells the window about a frame of level 0: the cab view hides the map canvas and
// with it the minimap, the other views show it; the cab's gear letter follows the gearbox.
#include <gtest/gtest.h>

#include "app/frame_view_of.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/vehicle_camera.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus {
namespace {

TEST(FrameViewOf, TheMinimapFollowsTheMapCanvasThroughTheViews) {
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, 0);
    Engine& engine = session.engine();
    ASSERT_TRUE(session.Start(engine.scenes().IndexOf(kGamePlayScene)));
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    auto* camera = engine.FindFirstActive<VehicleCamera>();
    ASSERT_NE(camera, nullptr);
    struct Case {
        CameraView view;
        bool minimap;
    };
    for (const Case& c : {Case{CameraView::Chase, true}, Case{CameraView::FirstPerson, false}, Case{CameraView::Top, true}}) {
        camera->SetView(c.view);
        engine.Frame(1.0 / 60);
        EXPECT_EQ(FrameViewOf(engine).showMinimap, c.minimap) << static_cast<int>(c.view);
    }
    // From the cab, with the flat dashboard hidden, the gear letter still follows the gearbox.
    camera->SetView(CameraView::FirstPerson);
    VehicleController* vc = engine.FindFirstActive<BusSetting>()->controllerV3;
    ASSERT_NE(vc, nullptr);
    vc->neutral = false;
    vc->gearChanging = false;
    vc->gear = -1;
    engine.Frame(1.0 / 60);
    EXPECT_EQ(FrameViewOf(engine).gear, 'R');
}

}  // namespace
}  // namespace bus
