/*
 * Creates the service objects that a scene carries and sends or wires its analytics events.
 * AddServiceObjects runs while the scene is being built, but SceneAnalytics does its work later,
 * in OnSceneStart, when it looks for a SplashScreen or a BusSetting to learn what kind of scene it
 * is in. For a level it sends the start event and then has CueGamePlay attach cues to the result
 * panel and to the buttons, which it finds by the operation they are bound to.
 */
#include "scenes/service_objects.h"

#include <vector>

#include "frontend/active_mesh.h"
#include "frontend/ad_card.h"
#include "frontend/ads_manager.h"
#include "frontend/analytics_handler.h"
#include "frontend/fps_display.h"
#include "frontend/main_menu.h"
#include "frontend/push_messaging.h"
#include "frontend/rotater.h"
#include "frontend/splash_screen.h"
#include "frontend/toast.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "scenes/ad_offers.h"
#include "scenes/analytics_cue.h"
#include "scenes/service_settings.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {

using When = AnalyticsCue::When;

// The level's events: its results, and the pause, home and drive-mode buttons.
void CueGamePlay(Engine& engine, BusSetting& level) {
    // A level without a complete panel gets no win event, while the button cues below are still
    // attached.
    if (level.levelCompletePanel) {
        AnalyticsCue& win = CueAnalytics(level.levelCompletePanel, "LevelWinAnalytics", When::Shown);
        // Both flags are set, so the win event carries the level's number.
        win.withArgument = win.argumentIsLevel = true;
    }
    std::vector<ButtonBinding*> bindings;
    engine.FindAll(bindings);
    struct ButtonCue {
        const char* boundTo;
        const char* event;
        int mode;  // -1: the level's number
    };
    // Each row pairs a bound operation with an event. The three drive modes share one event and
    // differ only in the number sent, 0 to 2.
    static constexpr ButtonCue kCues[] = {{"Pause", "Onpausepressed", -1},
                                          {"Home", "BackToHomeAnalytics", -1},
                                          {"EcoMode", "modeselectionAnalytics", 0},
                                          {"NormalMode", "modeselectionAnalytics", 1},
                                          {"PowerMode", "modeselectionAnalytics", 2}};
    // Buttons are matched by operation and not by object name, so when several are bound to "Home"
    // each gets its own cue, and renaming an operation without its row here would silently drop
    // the event.
    for (ButtonBinding* b : bindings)
        for (const ButtonCue& c : kCues)
            if (b->operation == c.boundTo) {
                AnalyticsCue& cue = CueAnalytics(&b->gameObject(), c.event, When::Click);
                cue.withArgument = true;
                // For "Pause" the mode is -1, so this is true and the level's number is sent; for
                // "EcoMode" it is 0, so this is false and the argument 0 set below goes out.
                cue.argumentIsLevel = c.mode < 0;
                cue.argument = c.mode;
            }
}

// Wires the scene's analytics events once the scene is in place: a background load builds the
// scene beside the old one, so its objects can only be told apart from the old ones after the
// switch. The start events go at once.
class SceneAnalytics : public Component {
public:
    void OnSceneStart() override {
        Engine& e = engine();
        // The two checks are independent, and a scene with neither component sends nothing here.
        if (e.FindFirstActive<SplashScreen>()) SendAnalytics(e, "GameStartAnalytics", false, false, 0);
        if (BusSetting* level = e.FindFirstActive<BusSetting>()) {
            SendAnalytics(e, "LevelStart", true, true, 0);
            CueGamePlay(e, *level);
        }
    }
};

}  // namespace

// Each service gets an object of its own. SceneAnalytics is created here but isn't among the
// classes described below, so it can't be reached by name.
void AddServiceObjects(Engine& engine) {
    engine.CreateObject("AdsManager")->AddComponent<AdsManager>();
    engine.CreateObject("AnalyticsHandler")->AddComponent<AnalyticsHandler>();
    engine.CreateObject("PushMessaging")->AddComponent<PushMessaging>();
    engine.CreateObject("AdOffers")->AddComponent<AdOffers>();
    engine.CreateObject("SceneAnalytics")->AddComponent<SceneAnalytics>();
}

}  // namespace bus

namespace bus {

void DescribeServiceClasses() {
    Describe<AdsManager>("AdsManager");
    Describe<AnalyticsHandler>("AnalyticsHandler");
    Describe<PushMessaging>("PushMessaging");
    Describe<FPSDisplay>("FPSDisplay");
    Describe<Rotater>("Rotater");
    Describe<ActiveMesh>("ActiveMesh");
    Describe<AdCard>("AdCard");
    Describe<Toast>("Toast");
    Describe<AdOffers>("AdOffers");
    Describe<AnalyticsCue>("AnalyticsCue");
    Describe<ServiceSettings>("ServiceSettings");
}

}  // namespace bus
