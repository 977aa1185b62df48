// What the app tells the window about a frame of level 0: the cab view hides the map canvas and
// with it the minimap; the other views show it.
#include <gtest/gtest.h>

#include "app/frame_view_of.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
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
}

}  // namespace
}  // namespace bus
