#include "scenes/splash_scene.h"

#include "platform/core/engine.h"
#include "scenes/scene_list.h"
#include "scenes/ui/ui_kit.h"

namespace bus {

void BuildSplash(Engine& engine) {
    UiKit ui(engine);
    GameObject* screen = engine.CreateObject("SplashScreen");
    ui.Panel(screen, "Background", UiRect::FullCanvas(), Color{0.05f, 0.07f, 0.11f, 1});
    ui.Label(screen, "Title", kGameTitle, UiKit::Centred(800, 120, -20), 72, TextAlign::Center, ui::kTitleInk);
}

}  // namespace bus
