/*
 * Builds the splash screen's objects and wires them together. A SplashScreen component on the root
 * holds the Animator, and a SplashMotion on a child object is given that Animator along with the
 * title and the bus it works on. Both start hidden: the title is transparent and the bus is parked
 * left of the canvas.
 */
#include "scenes/splash_scene.h"

#include "frontend/splash_motion.h"
#include "frontend/splash_screen.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "scenes/scene_art.h"
#include "scenes/scene_list.h"
#include "scenes/service_objects.h"
#include "scenes/ui/ui_kit.h"

namespace bus {

namespace {
constexpr float kRoadY = 470;
constexpr float kRoadH = 64;
constexpr float kBusW = 180;
constexpr float kBusH = 52;
constexpr Color kBackground{0.05f, 0.07f, 0.11f, 1};
constexpr Color kRoad{0.17f, 0.18f, 0.21f, 1};
constexpr Color kLaneMark{0.92f, 0.92f, 0.86f, 0.8f};
}  // namespace

void BuildSplash(Engine& engine) {
    RegisterComponentClasses();
    UiKit ui(engine);
    GameObject* screen = engine.CreateObject("SplashScreen");
    ui.Panel(screen, "Background", UiRect::FullCanvas(), kBackground);

    Text* title = ui.Label(screen, "Title", LabelId{"game.title"}, UiKit::Centred(900, 130, -90), 96,
                           TextAlign::Center, ui::kTitleInk);
    title->color.a = 0;  // the animation fades it in

    ui.Panel(screen, "Road", {0, kRoadY, kCanvasWidth, kRoadH}, kRoad);
    // Marks start at x = 20, 140, 260 and so on to 1220, so the last 60-wide one ends exactly at
    // the 1280 canvas edge.
    for (float x = 20; x < kCanvasWidth; x += 120)
        ui.Panel(screen, "LaneMark", {x, kRoadY + kRoadH / 2 - 3, 60, 6}, kLaneMark);
    Image* bus = ui.Picture(screen, "SplashBus", {-kBusW - 20, kRoadY + (kRoadH - kBusH) / 2, kBusW, kBusH},
                            ColourSprite("splashBus", ui::kTitleInk));

    auto* splash = screen->AddComponent<SplashScreen>();
    GameObject* animation = engine.CreateObject("Splash", screen);
    auto* animator = animation->AddComponent<Animator>();
    AnimationClip clip;
    clip.name = "Splash";
    // Taken from SceneTime once, here, and copied into the list by push_back, so later changes to
    // either do not reach the clip.
    clip.length = splash->SceneTime;
    animator->clips.push_back(clip);
    animator->defaultClip = 0;
    animator->SetEnabled(false);  // the splash sequence enables it
    splash->Splash = animator;

    auto* motion = animation->AddComponent<SplashMotion>();
    motion->animator = animator;
    motion->title = title;
    motion->bus = bus;
    // The run goes from x = -200, wholly off the canvas, to (1280 - 180) / 2 = 550, the centre.
    motion->busFromX = bus->rect.x;
    motion->busToX = (kCanvasWidth - kBusW) / 2;
    AddServiceObjects(engine);
}

}  // namespace bus
