/*
 * Ties the window, renderers, input and sound into one object with a strict order of setup and
 * teardown. Open brings up the window and fonts, then the painter, then the text and UI renderers
 * that build on them; Close takes them down while the GL context still exists. The 3D world, the
 * controllers and the sound device start later, each on its own call. Within a frame, Draw layers
 * the world or garage, the minimap, the UI, the report page and the help, and finally hands the
 * sound on.
 */
#include "sdl/sdl_frontend.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <future>

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"
#include "sdl/render/drive_report_view.h"
#include "sdl/render/garage_view.h"
#include "sdl/render/rain_layer.h"
#include "sdl/render/weather_layers.h"
#include "sdl/screenshot.h"

namespace bus::sdl {

SdlFrontend::SdlFrontend() {
    icons_ = std::make_unique<IconPainter>();
    // What stays drawn over the 3D world: it lies on the screen, not in the world.
    overlayCamera_.Set(0, 0, 0, 1, {kCanvasWidth / 2, kCanvasHeight / 2}, UiRect::FullCanvas());
    overlays_.push_back(std::make_unique<RainLayer>());
    overlays_.push_back(std::make_unique<LightningLayer>());
    overlays_.push_back(std::make_unique<WiperLayer>());
}

SdlFrontend::~SdlFrontend() { Close(); }

bool SdlFrontend::Open(const FrontendOptions& options) {
    // Makes a second Open start from a closed state.
    Close();
    // The fonts open while the window and its GL context come up: neither needs the other.
    std::future<std::string> fontsOpened =
        std::async(std::launch::async, [this, &options] { return fonts_.Open(options.fonts); });
    const bool windowOpened = window_.Open(options.window);
    // Waits for the font thread before any return. The thread uses this object and the caller's
    // options by reference, and Close must not run beside it.
    const std::string fontError = fontsOpened.get();
    if (!windowOpened) {
        error_ = window_.error();
        return false;
    }
    if (const std::string& e = fontError; !e.empty()) {
        error_ = e;
        Close();
        return false;
    }
    if (std::string e; !painter_.Open(&e)) {
        error_ = "cannot draw the 2D layer: " + e;
        Close();
        return false;
    }
    text_ = std::make_unique<TextRenderer>(fonts_);
    textures_.SetLive(true);
    textures_.SetContentDir(options.contentDir);
    // The icon painter outlives each Open and Close, so it is given the new text renderer here and
    // loses it again in Close.
    icons_->SetText(text_.get());
    ui_ = std::make_unique<UiRenderer>(*text_, textures_, icons_.get());
    soundWanted_ = options.sound;
    soundError_.clear();
    return true;
}

void SdlFrontend::StartControllers() {
    if (!controllersStarted_ && window_.isOpen()) controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

bool SdlFrontend::OpenSound() {
    // Later calls just report whether the device is open: after a failed try they return false
    // without trying again.
    if (!soundWanted_ || synth_.isOpen()) return synth_.isOpen();
    soundWanted_ = false;  // one try: a missing device stays missing
    if (synth_.Open()) return true;
    soundError_ = synth_.error();
    return false;
}

void SdlFrontend::Close() {
    synth_.Close();
    input_.CloseControllers();
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllersStarted_ = false;
    // Everything that holds GL objects goes while the window's context is still current.
    world3d_.Release();
    minimap_.Release();
    // The UI renderer was built on text_ and textures_, so it goes before them, and the icons drop
    // their text pointer before text_ is destroyed.
    ui_.reset();
    icons_->SetText(nullptr);
    if (text_) text_->Clear();
    text_.reset();
    textures_.SetLive(false);
    painter_.Close();
    window_.Close();
}

bool SdlFrontend::Start3D() {
    if (world3d_.ready()) return true;
    // Draw asks for the 3D world every frame; the failure flag keeps it from reloading the shaders
    // and printing the message each time.
    if (world3dFailed_ || !window_.isOpen()) return false;
    if (!world3d_.Init()) {
        world3dFailed_ = true;
        lastError_ = world3d_.error();
        std::fprintf(stderr, "bus-sim: no 3D world: %s\n", world3d_.error().c_str());
        return false;
    }
    return true;
}

void SdlFrontend::SetCity(const CityGeometry& city) {
    world3d_.SetCity(city);
    minimap_.SetCity(city);
}

void SdlFrontend::HandleEvents(DriverInput& input, std::vector<CanvasClick>& clicks) {
    input.ClearActions();
    clicks.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window sees its event first, so the mapping passed on the next line already reflects
        // it.
        if (e.type == SDL_WINDOWEVENT) window_.OnWindowEvent(e.window);
        input_.HandleEvent(e, input, clicks, window_.mapping());
    }
    // Acted on after the loop, so two presses of the key in one batch still toggle once.
    if (input.fullScreen) window_.ToggleFullScreen();
    if (input.help) help_.Toggle();
    input_.Update(input, static_cast<float>(eventClock_.Measure()));
}

void SdlFrontend::Draw(Engine& engine, const FrameView& view) {
    // Open creates ui_ last, after text_, so a non-null ui_ means that *text_ below can be used
    // too.
    if (!window_.isOpen() || !ui_) return;
    window_.Clear({0, 0, 0, 255});
    painter_.ResetStats();
    const float scale = window_.mapping().scale();
    if (view.drawWorld) {
        // The pause screen's garage is drawn flat; everything else is the 3D world.
        if (const GarageBus garage = GarageView::Shown(engine); garage.display) {
            GarageView::Draw(painter_, garage, engine.time().realTime);
            painter_.Flush();
        } else if (Start3D()) {
            const PixelRect canvas = window_.canvasViewport();
            // Sends out the painter's pending 2D work before the 3D renderer issues its own GL
            // calls, which keeps the drawing order.
            painter_.Flush();
            world3d_.Draw(engine, view, {0, canvas.x, canvas.y, canvas.w, canvas.h},
                          static_cast<float>(engine.time().deltaTime));
            // The overlays and everything after them are laid out on the canvas, so the viewport
            // is set back to it after the 3D pass.
            glViewport(canvas.x, canvas.y, canvas.w, canvas.h);
            WorldDrawContext ctx{painter_, overlayCamera_, engine, view, text_.get(), scale, engine.time().gameTime};
            for (auto& layer : overlays_) layer->Draw(ctx);
            painter_.Flush();
        }
        if (view.showMinimap) minimap_.Draw(engine, view, painter_, &world3d_.partShown());
    }
    ui_->Draw(engine, painter_, scale, input_.pointer(), input_.pointerOnCanvas());
    DrawOpenReportPage(engine, painter_, *text_, scale);
    // Without a store the help gets an empty language name.
    help_.Draw(painter_, *text_, scale, engine.store ? engine.store->ReadStringRef(keys::kLanguage) : std::string_view());
    painter_.Flush();
    if (engine.audio && synth_.isOpen()) {
        // The mixer is brought up to date first, so that Submit passes on this frame's state.
        engine.audio->Update();
        synth_.Submit(*engine.audio);
    }
}

bool SdlFrontend::SaveScreenshot(const std::string& path) {
    return Screenshot::Save(window_, path, &lastError_);
}

double SdlFrontend::Present() { return window_.Present(); }

}  // namespace bus::sdl
