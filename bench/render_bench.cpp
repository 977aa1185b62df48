// Cost of drawing the 3D world: level 0 at 1280x720 into an offscreen target, the built-in
// driver at the wheel and every object of the city in the scene, for 300 frames at Low and then
// at High quality. Prints ms per frame (median, p95, GPU work included: each frame is finished
// before the clock stops), the processor time of all threads per frame, the time until Draw
// returns (the calling thread's vertex work and set-up, before the rasteriser's threads finish),
// draw calls per frame and the heap allocations the renderer made after its first frame. Runs with or without a display; LP_NUM_THREADS limits llvmpipe's threads.
//
//   render_bench [--frames N] [--view chase|cab|top] [--night] [--quality low|high] [--png FILE]
//
// --png writes the last frame drawn; --quality runs only that preset.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/city_from_level.h"
#include "app/frame_view_of.h"
#include "app/game_session.h"
#include "platform/sky/sky_system.h"
#include "platform/world/vehicle_camera.h"
#include "scenes/level_geometry.h"
#include "sdl/render/gl/offscreen_gl.h"
#include "sdl/render/world3d/world3d_renderer.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace {

using namespace bus;

struct Figures {
    double median = 0, p95 = 0;
    double drawCalls = 0;
    long allocations = 0;
    long loopAllocations = 0;
    double cpuMs = 0;  // every thread's processor time per frame, llvmpipe's included
    double submitMs = 0;  // median time until Draw returns: the calling thread's share (vertices, set-up)
};

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

Figures Run(Engine& engine, sdl::World3DRenderer& renderer, const sdl::RenderTarget& target, bool high, int frames) {
    std::vector<double> ms, submit;
    ms.reserve(static_cast<std::size_t>(frames));
    submit.reserve(static_cast<std::size_t>(frames));
    long drawCalls = 0, allocStart = 0, drawAllocs = 0;
    double cpuStart = 0;
    for (int i = 0; i < frames; ++i) {
        engine.Frame(1.0 / 60.0);
        sdl::FrameView view = FrameViewOf(engine);
        view.highQuality = high;
        if (i == 1) {
            allocStart = bench_alloc::count.load();
            cpuStart = ProcessCpuMs();
        }
        const long before = bench_alloc::count.load();
        const auto t0 = std::chrono::steady_clock::now();
        renderer.Draw(engine, view, target, 1.0f / 60.0f);
        const auto drawn = std::chrono::steady_clock::now();
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        submit.push_back(std::chrono::duration<double, std::milli>(drawn - t0).count());
        if (i >= 1) drawAllocs += bench_alloc::count.load() - before;
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        drawCalls += renderer.stats().drawCalls;
    }
    Figures f;
    // After the first frame: the renderer's allocations, and the whole loop's (engine included).
    f.allocations = drawAllocs;
    f.cpuMs = frames > 1 ? (ProcessCpuMs() - cpuStart) / (frames - 1) : 0;
    f.loopAllocations = bench_alloc::count.load() - allocStart;
    std::sort(ms.begin(), ms.end());
    f.median = ms[ms.size() / 2];
    f.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    std::sort(submit.begin(), submit.end());
    f.submitMs = submit[submit.size() / 2];
    f.drawCalls = static_cast<double>(drawCalls) / frames;
    return f;
}

bool SavePng(sdl::OffscreenGl& gl, const char* path) {
    const sdl::SurfacePtr s = gl.Read();
    return s && IMG_SavePNG(s.get(), path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    CameraView camera = CameraView::Chase;
    bool night = false;
    const char* png = nullptr;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::max(2, std::atoi(argv[++i]));
        else if (a == "--night") night = true;
        else if (a == "--png" && i + 1 < argc) png = argv[++i];
        else if (a == "--quality" && i + 1 < argc) only = argv[++i];
        else if (a == "--view" && i + 1 < argc) {
            const std::string v = argv[++i];
            camera = v == "cab" ? CameraView::FirstPerson : v == "top" ? CameraView::Top : CameraView::Chase;
        } else {
            std::fprintf(stderr, "usage: render_bench [--frames N] [--view chase|cab|top] [--night] [--quality low|high] [--png FILE]\n");
            return 2;
        }
    }
    sdl::OffscreenGl gl;
    if (!gl.Open(1280, 720) || !gl.target().Resize(1280, 720, true)) {
        std::fprintf(stderr, "render_bench: no GL context: %s\n", gl.error().c_str());
        return 1;
    }
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    Engine& engine = session.engine();
    FirstRunSetup(session.store(), engine.system());
    session.store().WriteInt(keys::kLevel, 0);
    session.Start(engine.scenes().IndexOf(kGamePlayScene));
    AddAutopilot(engine)->report = nullptr;
    engine.Frame(1.0 / 60.0);
    if (night)
        if (SkySystem* sky = engine.FindFirstActive<SkySystem>()) sky->SetHour(22.0f);
    if (auto* cam = engine.FindFirstActive<VehicleCamera>()) cam->SetView(camera);
    const LevelGeometry* level = engine.FindFirstActive<LevelGeometry>();
    sdl::World3DRenderer renderer;
    if (!level || !level->data || !renderer.Init()) {
        std::fprintf(stderr, "render_bench: %s\n", level ? renderer.error().c_str() : "no level in the scene");
        return 1;
    }
    renderer.SetCity(CityFromLevel(*level->data));
    for (int i = 0; i < 240; ++i) engine.Frame(1.0 / 60.0);  // under way
    std::printf("render_bench: level 0, 1280x720, %d frames, %zu objects\n", frames, engine.objects().size());
    gl.target().Bind();
    GLint fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    const sdl::RenderTarget target{static_cast<GLuint>(fbo), 0, 0, 1280, 720};
    for (bool high : {false, true}) {
        if (!only.empty() && only != (high ? "high" : "low")) continue;
        const Figures f = Run(engine, renderer, target, high, frames);
        std::printf("%-4s median %.2f ms  p95 %.2f ms  cpu %.1f ms  submit %.2f ms  draw calls %.1f  instances %zu  lights %d  heap allocations "
                    "after the first frame: renderer %ld, whole frame %ld\n",
                    high ? "High" : "Low", f.median, f.p95, f.cpuMs, f.submitMs, f.drawCalls, renderer.stats().instances,
                    renderer.stats().lights, f.allocations, f.loopAllocations);
    }
    if (png && !SavePng(gl, png)) std::fprintf(stderr, "render_bench: cannot write %s\n", png);
    renderer.Release();
    return 0;
}
