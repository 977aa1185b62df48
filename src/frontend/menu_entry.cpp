/*
 * Drives the main menu without a player, starting a level through the menu's own handlers and
 * stepping the engine until the level scene runs.
 */
#include "frontend/menu_entry.h"

#include "frontend/main_menu.h"
#include "platform/core/engine.h"
#include "state/scene_names.h"

namespace bus {

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

bool PlayThroughMenu(Engine& engine, std::optional<int> level, int maxFrames) {
    SceneManager& scenes = engine.scenes();
    if (!scenes.LoadNow(scenes.IndexOf(kMainMenuScene))) return false;
    engine.Frame(kFrame);
    MainMenu* menu = engine.FindFirstActive<MainMenu>();
    if (!menu) {
        engine.log().Write("PlayThroughMenu: the main menu has no MainMenu");
        return false;
    }
    if (level)
        menu->SelectLevel(*level);
    else
        menu->PlaySavedLevel();
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Sampled before the frame runs, so a switch made during one frame is followed by one
        // more. If frame 5 switches, frame 6 sees it, runs the scene start and returns true.
        const bool switched = scenes.activeName() == kGamePlayScene;
        engine.Frame(kFrame);  // after the switch: the scene start of the level
        if (switched) return true;
    }
    engine.log().Write("PlayThroughMenu: \"Game Play\" did not load");
    return false;
}

}  // namespace bus
