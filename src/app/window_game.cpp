#include "app/window_game.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "app/access_bridge.h"
#include "app/app_options.h"
#include "app/autoplay_run.h"
#include "app/city_from_level.h"
#include "app/enter_game.h"
#include "app/frame_view_of.h"
#include "app/game_session.h"
#include "app/player_controls.h"
#include "app/replay/replay_driver.h"
#include "app/replay/replay_recorder.h"
#include "app/replay/replay_window.h"
#include "app/run_timing.h"
#include "app/script_run.h"
#include "content/content_loader.h"
#include "controls/dashboard_display.h"
#include "frontend/fps_display.h"
#include "platform/services/local_services.h"
#include "level/bus_setting.h"
#include "platform/core/input_tap.h"
#include "platform/sky/sky_system.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/vehicle_camera.h"
#include "scenes/level_geometry.h"
#include "sdl/sdl_frontend.h"
#include "sdl/window.h"

namespace bus {

namespace {

// What the flat dashboard showed in the picture, for the tests that read it: "dashboard: 31 KMH".
void PrintDashboard(Engine& engine) {
    const DashboardDisplay* display = engine.FindFirstActive<DashboardDisplay>();
    if (!display || !display->KMHLabel) return;
    std::string shown = display->KMHLabel->text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    std::printf("dashboard: %s\n", shown.c_str());
}

// --view, --night and --weather: how the level first looks in the window.
void ApplyLookOptions(Engine& engine, const AppOptions& options) {
    if (options.view >= 0)
        if (auto* cam = engine.FindFirstActive<VehicleCamera>()) cam->SetView(static_cast<CameraView>(options.view));
    SkySystem* sky = engine.FindFirstActive<SkySystem>();
    if (!sky) return;
    if (options.weather >= 0) sky->ChangeWeather(options.weather, true);
    if (options.night) sky->SetHour(22.0f);
}

// At night the lights follow the sky; a bus without automatic lights gets its low beam here.
void NightHeadlights(Engine& engine) {
    BusSetting* bs = engine.FindFirstActive<BusSetting>();
    if (bs && bs->controllerV3 && !bs->controllerV3->lowBeam && !bs->controllerV3->highBeam) bs->LightSwitch();
}

}  // namespace

int RunWindowGame(const SessionOptions& sessionOptions, const AppOptions& options, std::string& noWindow,
                  RunTiming* timing) {
    sdl::Window::NoSessionBusLaunch();  // before the threads below start
    // The content loads while the window and its GL context come up (a fault in it is thrown by
    // get() below, or met again by the headless run when there is no window).
    std::future<ContentSet> content =
        std::async(std::launch::async, [&sessionOptions] { return GameSession::LoadContentFor(sessionOptions); });
    sdl::SdlFrontend frontend;
    sdl::FrontendOptions fo;
    // The one content folder of the run, as the session will read it.
    fo.contentDir = sessionOptions.contentDir.empty() ? DefaultContentDir() : sessionOptions.contentDir;
    if (!frontend.Open(fo)) {
        noWindow = frontend.error();
        return -1;
    }
    ReplayData replay;
    SessionOptions so = sessionOptions;
    if (!options.replay.empty()) {
        std::string error;
        if (!ReadReplay(options.replay, replay, error)) {
            std::fprintf(stderr, "bus-sim: %s\n", error.c_str());
            return 1;
        }
        if (ReplaySaveInUse(so.saveDir)) {
            std::fprintf(stderr, "bus-sim: %s already holds a save; a replay plays on a fresh save folder\n",
                         so.saveDir.c_str());
            return 1;
        }
        so.seed = replay.start.seed;
    }
    GameSession session(so, content.get());
    session.TellNewNotice();
    Engine& engine = session.engine();
    const LevelData* shownCity = nullptr;
    auto showCity = [&] {
        const LevelGeometry* level = nullptr;
        if (engine.FindFirstActive<BusSetting>()) level = engine.FindFirstActive<LevelGeometry>();
        if (level && level->data != shownCity) {
            shownCity = level->data;
            frontend.SetCity(CityFromLevel(*shownCity));
        }
    };
    if (!options.script.empty()) {
        // A scenario with a screenshot: it runs as headless, then its last state is drawn.
        const int rc = RunScenarioFile(session, options.script);
        AccessBridge(engine).Serve(frontend.input());  // the bindings page shows the keys in force
        showCity();
        frontend.Draw(engine, FrameViewOf(engine));
        const bool ok = frontend.SaveScreenshot(options.screenshot);
        if (!ok) std::fprintf(stderr, "bus-sim: screenshot failed: %s\n", frontend.lastError().c_str());
        else std::printf("saved %s\n", options.screenshot.c_str());
        return ok ? rc : 1;
    }
    if (!options.replay.empty()) {
        std::string error;
        ReplayDriver* driver = ReplayDriver::Start(session, std::move(replay), error);
        if (!driver) {
            std::fprintf(stderr, "bus-sim: %s\n", error.c_str());
            return 1;
        }
        return PlayReplayInWindow(engine, frontend, *driver, options, [&] {
            showCity();
            frontend.Draw(engine, FrameViewOf(engine));
        });
    }
    engine.system().launchBrowser = true;
    const ReplayStart start = ReplayRecorder::StartOf(session, options);
    if (!EnterGame(session, options)) return 1;
    // --autoplay in the window: watch the built-in driver play; keys still work the buttons.
    if (options.autoplay) AddAutopilot(engine);
    ApplyLookOptions(engine, options);
    ReplayRecorder::Attach(session, start, ReplayRecorder::PathFor(session.store().path()));

    PlayerControls controls(engine);
    controls.driveBus = !options.autoplay;
    AccessBridge access(engine);
    sdl::DriverInput input;
    std::vector<sdl::CanvasClick> clicks;
    clicks.reserve(16);
    double dt = 1.0 / 60.0;
    double played = 0;
    const LocalAdService& ads = LocalServices::Of(engine).ads();
    long shown = 0;
    while (!engine.system().quitRequested() && (options.frames < 0 || shown < options.frames)) {
        frontend.HandleEvents(input, clicks);
        if (input.quit) break;
        if (input.frameRate) ToggleFrameRateLabel(engine);
        // The advertisement card has the screen: no key presses a button hidden under it.
        if (ads.showing()) input.ClearActions();
        if (options.holdThrottle) {
            // A stand-in driver for tests and screenshots: pedal at half, wheel straight.
            input.throttle = 0.5f;
            input.brake = 0;
            input.steer = 0;
        }
        {
            DriverActs acts;  // what the player works is recorded for a replay
            controls.ApplyClicks(clicks);
            controls.Apply(input);
        }
        engine.Frame(dt);
        if (options.night && shown == 1) NightHeadlights(engine);
        access.Serve(frontend.input());
        session.TellNewNotice();

        showCity();
        if (BusSetting* bs = engine.FindFirstActive<BusSetting>(); bs && bs->controllerV3) {
            const VehicleController& vc = *bs->controllerV3;
            frontend.SetEngineSound(vc.engineRunning, vc.rpm, vc.throttleInput);
            frontend.input().SetSensitivity(vc.counterSteer);
        } else {
            frontend.SetEngineSound(false, 0, 0);
        }
        frontend.Draw(engine, FrameViewOf(engine));
        played += dt;
        if (!options.screenshot.empty() && played >= options.afterSeconds) {
            bool ok = frontend.SaveScreenshot(options.screenshot);
            if (!ok) std::fprintf(stderr, "bus-sim: screenshot failed: %s\n", frontend.lastError().c_str());
            else std::printf("saved %s after %.1f s\n", options.screenshot.c_str(), played);
            if (ok) PrintDashboard(engine);
            return ok ? 0 : 1;
        }
        dt = frontend.Present();
        ++shown;
        if (timing) timing->FrameShown();
        if (shown == 1) {
            frontend.StartControllers();
            if (!frontend.OpenSound() && !frontend.soundError().empty())
                std::printf("bus-sim: no sound (%s)\n", frontend.soundError().c_str());
        }
    }
    if (timing) timing->Summary();
    return 0;
}

}  // namespace bus
