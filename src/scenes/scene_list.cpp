/*
 * Gives the engine's scene manager a builder for each scene and registers the component classes
 * under the names by which they are looked up. RegisterScenes hands over callables, two of which
 * hold a reference to the content for later use. RegisterComponentClasses takes no engine, so what
 * it registers belongs to no single one; it describes many classes directly and leaves four groups
 * to functions kept beside those classes.
 */
#include "scenes/scene_list.h"

#include "content/level_data.h"
#include "controls/access_panel.h"
#include "controls/dashboard_display.h"
#include "controls/touch_pedals.h"
#include "economy/active_rescue.h"
#include "economy/bus_selection.h"
#include "economy/fuel_fill.h"
#include "economy/station_markers.h"
#include "economy/wash_point.h"
#include "frontend/language_button.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "frontend/show_on_click.h"
#include "frontend/splash_motion.h"
#include "frontend/splash_screen.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "level/ik_child_pick.h"
#include "level/minimap_orientation.h"
#include "level/objective_line.h"
#include "level/parking.h"
#include "level/pick_up_point.h"
#include "level/report/drive_report_page.h"
#include "level/route_classes.h"
#include "level/sitting_handler.h"
#include "level/walk_report.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/anim/line_renderer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/minimap.h"
#include "platform/world/path_follower.h"
#include "rules/road_rule_classes.h"
#include "rules/toot_plaza_trigger.h"
#include "scenes/game_play/game_play_scene.h"
#include "scenes/level_geometry.h"
#include "scenes/main_menu_scene.h"
#include "scenes/service_objects.h"
#include "scenes/splash_scene.h"
#include "controls/lights_weather_classes.h"
#include "scenes/ui/button_binding.h"
#include "scenes/ui/close_on_click.h"
#include "state/language_helper.h"
#include "state/scene_names.h"

namespace bus {

void RegisterScenes(Engine& engine, const ContentSet& content) {
    SceneManager& scenes = engine.scenes();
    // The order of these calls gives the scenes their numbers, so a scene inserted before the last
    // would shift those after it. BuildSplash takes no content and is passed as it is.
    scenes.AddScene(kSplashScene, MakeBuilder(BuildSplash));
    // The capture is by reference: the lambda keeps the address of the caller's ContentSet, not a
    // copy, and reads it when the scene is built, which can be long after this function has
    // returned. BuildMainMenu returns nothing, so MakeBuilder wraps it.
    scenes.AddScene(kMainMenuScene, MakeBuilder([&content](Engine& e) { BuildMainMenu(e, content); }));
    // BuildGamePlay's result is passed on to the scene manager, so this lambda goes in without
    // MakeBuilder.
    scenes.AddScene(kGamePlayScene, [&content](Engine& e) { return BuildGamePlay(e, content); });
}

void RegisterComponentClasses() {
    // The game's classes, then the engine's, then the scene builders' own.
    Describe<BusSetting>("BusSetting");
    // The template argument picks the class and the string is the name it is found by. The two are
    // independent, so renaming a class in C++ leaves lookups working as long as its string stays
    // the same.
    Describe<BusSettingHelper>("BusSettingHelper");
    // Registers a whole group from its own source, so a new route class is added there and not in
    // this list.
    DescribeRouteClasses();
    Describe<PickUpPoint>("PickUpPoint");
    Describe<DropPoint>("DropPoint");
    Describe<SittingHandler>("SittingHandler");
    Describe<WalkReport>("WalkReport");
    Describe<IkChildPick>("IkChildPick");
    Describe<Parking>("Parking");
    Describe<ObjectiveLine>("ObjectiveLine");
    Describe<MinimapOrientation>("MinimapOrientation");
    Describe<TootPlazaTrigger>("TootPlazaTrigger");
    DescribeRoadRuleClasses();
    Describe<BusSelection>("BusSelection");
    Describe<WashPoint>("WashPoint");
    Describe<FuelFill>("FuelFill");
    Describe<BusService>("BusService");
    Describe<TireChange>("TireChange");
    Describe<ActiveRescue>("ActiveRescue");
    Describe<LanguageHelper>("LanguageHelper");
    Describe<SplashScreen>("SplashScreen");
    Describe<SplashMotion>("SplashMotion");
    Describe<Loading>("Loading");
    Describe<MainMenu>("MainMenu");
    Describe<LanguageButton>("LanguageButton");
    Describe<VehicleController>("VehicleController");
    Describe<PathFollower>("PathFollower");
    Describe<Minimap>("Minimap");
    Describe<LevelGeometry>("LevelGeometry");
    Describe<ButtonBinding>("ButtonBinding");
    Describe<CloseOnClick>("CloseOnClick");
    Describe<AccessPanel>("AccessPanel");
    Describe<DriveReportPage>("DriveReportPage");
    Describe<ShowOnClick>("ShowOnClick");
    Describe<DashboardDisplay>("DashboardDisplay");
    Describe<TouchPedals>("TouchPedals");
    DescribeLightsAndWeatherClasses();
    // The list behind this call stands in service_objects.cpp and includes ServiceSettings, whose
    // static Describe shows the pattern: fields and operations are each given a name and a member
    // pointer.
    DescribeServiceClasses();
}

}  // namespace bus
