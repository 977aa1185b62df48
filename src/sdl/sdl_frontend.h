// The game's window front end, for main() to drive: the window, the world and UI renderers, the
// minimap, input, sound and screenshots behind five calls.
//
// A frame: HandleEvents (input for the game, pointer clicks for its buttons), then the engine's
// Frame, then Draw (world, minimap, UI, help), optionally SaveScreenshot, then Present (shows it
// and paces to 60 fps, returning the real seconds for the next Frame).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sdl/audio/sound_synth.h"
#include "sdl/frame_view.h"
#include "sdl/input/canvas_click.h"
#include "sdl/input/driver_input.h"
#include "sdl/input/input_mapper.h"
#include "sdl/render/help_overlay.h"
#include "sdl/render/icon_painter.h"
#include "sdl/render/minimap_renderer.h"
#include "sdl/render/painter.h"
#include "sdl/render/texture_cache.h"
#include "sdl/render/ui_renderer.h"
#include "sdl/render/world3d/world3d_renderer.h"
#include "sdl/render/world_layer.h"
#include "sdl/text/font_set.h"
#include "sdl/text/text_renderer.h"
#include "sdl/window.h"

namespace bus {
class Engine;
}

namespace bus::sdl {

struct FrontendOptions {
    WindowOptions window;
    bool sound = true;       // open an audio device
    std::string contentDir;  // where sprite pictures are looked up
    FontFiles fonts;
};

class SdlFrontend {
public:
    SdlFrontend();
    ~SdlFrontend();
    SdlFrontend(const SdlFrontend&) = delete;
    SdlFrontend& operator=(const SdlFrontend&) = delete;

    // False with error() when no window can be opened or the fonts are missing: the app then
    // says so and plays headless. The sound device and the game controllers are not opened here
    // (finding a sound device can take a tenth of a second): OpenSound() and StartControllers()
    // do that once the first frame is on screen.
    bool Open(const FrontendOptions& options);
    // Starts SDL's game controllers once; those already plugged in then arrive as events.
    void StartControllers();
    // Opens the sound device if options.sound asked for one and it is not open yet. False when
    // none could be opened, which is not a failure of the game (soundError() says why).
    bool OpenSound();
    void Close();
    bool isOpen() const { return window_.isOpen(); }
    const std::string& error() const { return error_; }
    const std::string& soundError() const { return soundError_; }

    void SetCity(const CityGeometry& city);

    // Takes every waiting event. One-shot flags are cleared first; F11 and F1 are acted on here
    // (full screen, help) and still reported. `clicks` is cleared and refilled; it keeps its
    // storage, so a steady frame allocates nothing.
    void HandleEvents(DriverInput& input, std::vector<CanvasClick>& clicks);
    void Draw(Engine& engine, const FrameView& view);
    bool SaveScreenshot(const std::string& path);  // what Draw drew, before Present
    double Present();

    // The engine note; call each frame with the driven bus's figures.
    void SetEngineSound(bool running, float rpm, float load) { synth_.SetEngine(running, rpm, load); }

    Window& window() { return window_; }
    World3DRenderer& world3d() { return world3d_; }
    UiRenderer& ui() { return *ui_; }
    MinimapRenderer& minimap() { return minimap_; }
    InputMapper& input() { return input_; }
    HelpOverlay& help() { return help_; }
    SoundSynth& sound() { return synth_; }
    TextRenderer* text() { return text_.get(); }
    const std::string& lastError() const { return lastError_; }

private:
    bool Start3D();  // loads the 3D world's shaders on the window's context the first time

    Window window_;
    FontSet fonts_;
    std::unique_ptr<TextRenderer> text_;
    TextureCache textures_;
    std::unique_ptr<IconPainter> icons_;
    std::unique_ptr<UiRenderer> ui_;
    World3DRenderer world3d_;
    bool world3dFailed_ = false;  // no 3D on this context (a shader fault, said once): no world drawn
    std::vector<std::unique_ptr<WorldLayer>> overlays_;  // over the 3D world: rain, lightning, wiper
    WorldCamera overlayCamera_;
    MinimapRenderer minimap_;
    InputMapper input_;
    HelpOverlay help_;
    SoundSynth synth_;
    Painter painter_;
    FramePacer eventClock_{1000.0};
    std::string error_;
    std::string soundError_;
    bool soundWanted_ = false;
    std::string lastError_;
    bool controllersStarted_ = false;
};

}  // namespace bus::sdl
