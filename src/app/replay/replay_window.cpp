/*
 * Shows a running replay in the window. Each pass of the loop reads the keys, advances the driver
 * by zero or more recorded frames, brings the label up to date, then draws and presents one
 * picture. The driver keeps the position in the recording, while pause, speed and the label's
 * state live in the loop.
 */
#include "app/replay/replay_window.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/replay/replay_driver.h"
#include "controls/label_wording.h"
#include "frontend/overlay_parts.h"
#include "platform/core/engine.h"
#include "platform/world/vehicle_camera.h"
#include "sdl/sdl_frontend.h"

namespace bus {

int PlayReplayInWindow(Engine& engine, sdl::SdlFrontend& frontend, ReplayDriver& driver, const AppOptions& options,
                       const std::function<void()>& draw) {
    static constexpr int kSpeeds[] = {1, 4, 16};
    int speed = 0;
    bool paused = false;
    bool toldEnd = false;
    sdl::DriverInput input;
    std::vector<sdl::CanvasClick> clicks;
    clicks.reserve(16);
    long shown = 0;
    // What the replay is doing, over every scene: "Replay x4", "Replay Paused", "End of replay".
    GameObject* statusRoot = engine.CreateObject("Replay Status");
    engine.KeepAlive(statusRoot);
    Text* status = overlay::Label(statusRoot, "Label", "", {440, 64, 400, 30}, 22, Color{1, 0.85f, 0.3f, 1}, 60);
    status->alignment = TextAlign::Center;
    engine.FlushCreated();
    const std::string replayWord = LabelWording(engine, "replay.label");
    int shownState = -1;
    // `shown` counts pictures and not recorded frames, so the limit also runs down while paused; a
    // negative limit means none.
    while (!engine.system().quitRequested() && (options.frames < 0 || shown < options.frames)) {
        frontend.HandleEvents(input, clicks);
        if (input.quit) break;
        if (input.pause) paused = !paused;
        if (input.gearDrive && speed < 2) ++speed;
        if (input.gearReverse && speed > 0) --speed;
        if (input.cameraNext)
            if (auto* cam = engine.FindFirstActive<VehicleCamera>()) cam->ChangeView();
        // Speed changes how many recorded frames go by per picture, not their length: at x16 up to
        // 16 run here, fewer when the recording ends on the way.
        for (int i = 0; !paused && i < kSpeeds[speed]; ++i)
            if (!driver.Advance()) break;
        if (driver.finished() && !toldEnd) {
            toldEnd = true;
            std::printf("replay: played to its end (%zu frames)%s\n", driver.framesPlayed(),
                        !driver.knowsEnd()     ? ""
                        : driver.endMatches() ? ", the save holds exactly what it held at the recording's end"
                                              : ", the save differs from the recording's end");
        }
        // The end outranks a pause, and a pause the speed. Values 0 to 2 are indexes into kSpeeds,
        // so 2 shows x16; the starting -1 matches no state, which gets the label written on the
        // first pass.
        const int state = driver.finished() ? 4 : paused ? 3 : speed;
        if (state != shownState) {  // the label is written when it changes, not each frame
            shownState = state;
            if (state == 4) status->text = LabelWording(engine, "replay.ended");
            else if (state == 3) status->text = replayWord + "  " + LabelWording(engine, "replay.paused");
            else status->text = replayWord + "  x" + std::to_string(kSpeeds[speed]);
        }
        draw();
        // Played frames count as 60 a second: with afterSeconds at 5 the picture is taken once 300
        // have run, or sooner if the recording ends.
        if (!options.screenshot.empty() && (driver.finished() || static_cast<double>(driver.framesPlayed()) / 60.0 >= options.afterSeconds)) {
            const bool ok = frontend.SaveScreenshot(options.screenshot);
            if (ok) std::printf("saved %s\n", options.screenshot.c_str());
            return ok ? 0 : 1;
        }
        frontend.Present();
        ++shown;
    }
    return 0;
}

}  // namespace bus
