// The game's scene list on an in-memory save with a physics world, for the main menu's tests:
// Start() loads "Main Menu" and runs one frame, which runs the menu's start-up.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/game_scene_fixture.h"
#include "content/content_loader.h"
#include "frontend/main_menu.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "scenes/scene_list.h"
#include "state/scene_names.h"

namespace bus::test {

class MenuScene : public GameSceneTest {
protected:
    MenuScene() { engine.system().memoryOverrideMb = 8192; }

    // A save that has been through the first run, so a test writes only what it is about.
    void SetUpSave() { save->WriteString("FirstTimePlay", "true"); }

    MainMenu& Start() {
        EXPECT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kMainMenuScene))) << engine.scenes().lastError();
        Frames(1);
        MainMenu* menu = engine.FindFirst<MainMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // Clicks the shown button of that name, as the player does.
    void Press(const std::string& name) {
        GameObject* o = engine.Find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        Button* b = o->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->Click()) << name;
    }

    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

    // Frames until "Game Play" is the active scene; false after maxFrames.
    bool RunUntilGamePlay(int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (engine.scenes().activeName() == kGamePlayScene) return true;
            Frames(1);
        }
        return engine.scenes().activeName() == kGamePlayScene;
    }
};

}  // namespace bus::test
