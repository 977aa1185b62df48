// The window and its front end on SDL's offscreen video driver (GL through EGL, no display):
// opening, pacing, screenshots, and one whole frame drawn with input taken.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "sdl/frame_pacer.h"
#include "sdl/screenshot.h"
#include "sdl/sdl_frontend.h"
#include "sdl/window.h"

namespace bus::sdl {
namespace {
// ---------------------------------------------------------------------------------------------
// Window (SDL's offscreen video driver: a window and its GL context with no display)

class WindowOffscreen : public ::testing::Test {
protected:
    // The driver name must be in the environment before SDL's video starts, and SetUp runs ahead
    // of each test body, so every Open in this fixture meets the offscreen driver.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    void TearDown() override {
        // TearDown also runs when an ASSERT leaves the body early, so the window is closed while
        // the driver name is still set.
        window.Close();
        unsetenv("SDL_VIDEODRIVER");
    }
    Window window;
};

TEST_F(WindowOffscreen, OpensLetterboxedAndSavesWhatItDrewAsPng) {
    WindowOptions options;
    options.hidden = true;
    options.software = true;
    ASSERT_TRUE(Window::Available());
    ASSERT_TRUE(window.Open(options)) << window.error();
    EXPECT_TRUE(window.software());
    // A scale of 1 means one canvas unit per pixel, so the canvas coordinates drawn below can be
    // used directly as pixel positions in the saved picture.
    EXPECT_FLOAT_EQ(window.mapping().scale(), 1.0f);
    window.Clear({0, 0, 0, 255});
    Painter p;
    std::string error;
    ASSERT_TRUE(p.Open(&error)) << error;
    p.Rect(0, 0, 640, 360, {200, 30, 40, 255});  // the top left quarter
    p.Flush();
    const std::string path = ::testing::TempDir() + "window_test_shot.png";
    ASSERT_TRUE(Screenshot::Save(window, path, &error)) << error;
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    // IMG_Load picks a pixel format to suit the file. Converting to ARGB8888 gives one 32-bit
    // value per pixel, with red in bits 16 to 23.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* px = static_cast<const Uint32*>(rgba->pixels);
    // The pitch is the row length in bytes, padding included, so a quarter of it is the step from
    // row to row in 32-bit pixels.
    const auto at = [&](int x, int y) { return px[y * rgba->pitch / 4 + x]; };
    // The red quarter ends at x 640 and y 360, so the three points lie inside it, to its right and
    // below it. In a picture saved bottom row first, (100, 600) would show row 119 and come out
    // red.
    EXPECT_EQ((at(100, 100) >> 16) & 0xFF, 200u);
    EXPECT_EQ(at(1000, 100) & 0xFFFFFF, 0u);
    EXPECT_EQ(at(100, 600) & 0xFFFFFF, 0u) << "the picture is saved top row first";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
    EXPECT_GT(window.Present(), 0.0);
}

// A window of another shape shows the canvas letterboxed: the viewport keeps 16:9 in the middle
// of the drawable, the bars keep the clear colour, and the screenshot is the canvas alone.
TEST_F(WindowOffscreen, ACanvasViewportLetterboxesAndTheScreenshotLeavesTheBarsOut) {
    struct Case {
        int w, h;
        PixelRect viewport;
    };
    // The viewports follow from 16:9. A 1000 by 1000 window fits the full width, 1000 * 9 / 16 =
    // 562.5 high, leaving bars of 218.75 above and below. A 1600 by 600 window fits the full
    // height, 600 * 16 / 9 = 1066.7 wide, leaving 266.7 at each side.
    for (const Case c : {Case{1000, 1000, {0, 219, 1000, 563}}, Case{1600, 600, {267, 0, 1067, 600}}}) {
        WindowOptions options;
        options.hidden = true;
        options.width = c.w;
        options.height = c.h;
        options.samples = c.w > 1000 ? 4 : 0;  // MSAA the context refuses is dropped, not fatal
        ASSERT_TRUE(window.Open(options)) << window.error();
        EXPECT_TRUE(window.samples() == 0 || window.samples() == options.samples);
        ASSERT_EQ(window.drawableWidth(), c.w);
        const PixelRect v = window.canvasViewport();
        // One pixel of slack lets the halves and thirds above be rounded either way.
        EXPECT_NEAR(v.x, c.viewport.x, 1) << c.w;
        EXPECT_NEAR(v.y, c.viewport.y, 1) << c.w;
        EXPECT_NEAR(v.w, c.viewport.w, 1) << c.w;
        EXPECT_NEAR(v.h, c.viewport.h, 1) << c.w;
        window.Clear({0, 255, 0, 255});
        Painter p;
        ASSERT_TRUE(p.Open());
        p.Rect(0, 0, 1280, 720, {0, 0, 255, 255});
        p.Flush();
        unsigned char bar[4] = {}, middle[4] = {};
        // GL counts from the bottom left corner, so (2, 2) falls in the bottom bar of the square
        // window and in the left bar of the wide one. The centre is inside the canvas in both.
        glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bar);
        glReadPixels(c.w / 2, c.h / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle);
        EXPECT_EQ(bar[1], 255) << "the bar keeps the clear colour";
        EXPECT_EQ(middle[2], 255) << "the canvas fills the viewport";
        const std::string path = ::testing::TempDir() + "window_letterbox.png";
        std::string error;
        ASSERT_TRUE(Screenshot::Save(window, path, &error)) << error;
        SDL_Surface* shot = IMG_Load(path.c_str());
        ASSERT_NE(shot, nullptr);
        // The picture is held to the viewport the window reported, not to the table, so here the
        // size must match exactly.
        EXPECT_EQ(shot->w, v.w);
        EXPECT_EQ(shot->h, v.h);
        SDL_FreeSurface(shot);
        std::remove(path.c_str());
        // The painter goes before the window whose GL context it draws in. The same Window object
        // is then opened again for the next shape, so this also covers reopening after Close.
        p.Close();
        window.Close();
    }
}

TEST_F(WindowOffscreen, PacesFramesToSixtyASecond) {
    WindowOptions options;
    options.hidden = true;
    options.software = true;
    ASSERT_TRUE(window.Open(options)) << window.error();
    // The first frame is presented outside the sum, so the average covers only frames that follow
    // another one.
    window.Present();
    double total = 0;
    for (int i = 0; i < 12; ++i) total += window.Present();
    // The average may lie between about 12.7 and 20.7 ms, which leaves room for scheduling jitter
    // around 16.7 ms.
    EXPECT_NEAR(total / 12, 1.0 / 60, 0.004);
}

TEST(WindowSessionBus, NoneToFindMeansNoneToLaunchAndAGivenOneIsKept) {
    // The process id keeps test processes that run side by side out of each other's directory.
    const std::string runtime = ::testing::TempDir() + "window_bus_" + std::to_string(getpid());
    mkdir(runtime.c_str(), 0700);
    // Pointing the runtime directory at an empty one hides any real session bus of the user
    // running the tests.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    Window::NoSessionBusLaunch();
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string bus = runtime + "/bus";  // the user's bus, where libdbus looks first
    // An empty plain file is enough here: its presence alone makes the call leave the address
    // unset, with nothing listening on it.
    std::fclose(std::fopen(bus.c_str(), "w"));
    Window::NoSessionBusLaunch();
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);

    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/some/bus", 1);
    Window::NoSessionBusLaunch();
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/some/bus");
    // rmdir removes only an empty directory, so the bus file has to go first.
    std::remove(bus.c_str());
    rmdir(runtime.c_str());
}

// This clock counts only the time the calling thread spends running. It stands still during a
// sleep, which is what tells sleeping from spinning when both take the same wall time.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

TEST(FramePacerWait, SleepsThroughTheFrameInsteadOfSpinning) {
    FramePacer pacer(100);
    // The first frame is shown at once: no wait before the schedule starts.
    const auto first = std::chrono::steady_clock::now();
    // The first call returns the nominal frame time, 1 / 100 s, although it comes back in under
    // half of that.
    EXPECT_DOUBLE_EQ(pacer.Wait(), 0.01);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count(), 0.005);
    const double cpu0 = ThreadCpuSeconds();
    double total = 0;
    for (int i = 0; i < 20; ++i) total += pacer.Wait();
    const double cpu = ThreadCpuSeconds() - cpu0;
    EXPECT_NEAR(total / 20, 0.01, 0.003);
    // Twenty waits of 10 ms make about 0.2 s, so the limit is some 16 ms of processor time, or 0.8
    // ms a frame.
    EXPECT_LT(cpu, 0.08 * total);  // spinning even the last 2 ms of each wait burns a fifth
}

TEST_F(WindowOffscreen, FrontendDrawsAFrameTakesInputAndSavesIt) {
    SdlFrontend frontend;
    FrontendOptions options;
    options.window.hidden = true;
    options.window.software = true;
    options.sound = false;
    ASSERT_TRUE(frontend.Open(options)) << frontend.error();
    CityGeometry city;
    city.roads.push_back({9, 2, {{0, -100}, {0, 100}}});
    frontend.SetCity(city);
    Engine engine;
    GameObject* bus = engine.CreateObject("Bus");
    bus->tag = "Bus";
    bus->AddComponent<Collider>()->size = {2.55f, 3, 12};
    Button* door = engine.CreateObject("DoorButton")->AddComponent<Button>();
    door->rect = {1100, 500, 120, 60};
    engine.FlushCreated();

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    // SDL copies the event into its queue, so the same struct can be changed and pushed again for
    // the second key. A return of 1 means it was queued.
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    key.key.keysym.sym = SDLK_e;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    DriverInput input;
    std::vector<CanvasClick> clicks;
    // One call drains both key presses. F1 must set the input flag and also show the help panel,
    // while E sets only the door flag checked here.
    frontend.HandleEvents(input, clicks);
    EXPECT_TRUE(input.help);
    EXPECT_TRUE(input.door);
    EXPECT_TRUE(frontend.help().visible);
    // The panel is hidden again so that its colours do not count towards the total below.
    frontend.help().visible = false;

    FrameView view;
    view.cameraTarget = bus;
    view.showMinimap = true;
    engine.Frame(1.0 / 60);
    frontend.Draw(engine, view);
    const std::string path = ::testing::TempDir() + "frontend_shot.png";
    // The picture is taken before Present, because after a buffer swap the contents of the back
    // buffer are undefined.
    ASSERT_TRUE(frontend.SaveScreenshot(path)) << frontend.lastError();
    frontend.Present();
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* px = static_cast<const Uint32*>(rgba->pixels);
    std::set<Uint32> colours;
    // Every eighth pixel in both directions is enough to meet each large item without walking the
    // whole picture. Alpha is masked off, so only the visible colour counts, and a blank frame
    // would give a single entry.
    for (int y = 0; y < rgba->h; y += 8)
        for (int x = 0; x < rgba->w; x += 8) colours.insert(px[y * rgba->pitch / 4 + x] & 0xFFFFFF);
    EXPECT_GT(colours.size(), 8u) << "ground, road, bus, minimap and the button all show";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
}

TEST(WindowNoDisplay, ReportsWhyInsteadOfOpening) {
    // SDL has no driver of this name, so starting video fails even on a machine with a display.
    // The test stays out of the fixture, which would set the offscreen driver.
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    std::string why;
    EXPECT_FALSE(Window::Available(&why));
    EXPECT_FALSE(why.empty());
    Window window;
    EXPECT_FALSE(window.Open(WindowOptions{}));
    EXPECT_FALSE(window.error().empty());
    unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowSoftwareSwitch, EnvForcesTheSoftwareRenderer) {
    struct Case {
        const char* value;
        bool forced;
    };
    // Only "0", an empty value and an unset variable leave the switch off in these cases; "yes"
    // works as well as "1". The answer changes within one process, so the variable has to be read
    // afresh on each call.
    for (const Case c : {Case{"1", true}, Case{"yes", true}, Case{"0", false}, Case{"", false}}) {
        setenv("BUS_SIM_SOFTWARE", c.value, 1);
        EXPECT_EQ(SoftwareRendererForced(), c.forced) << c.value;
    }
    unsetenv("BUS_SIM_SOFTWARE");
    EXPECT_FALSE(SoftwareRendererForced());
}

}  // namespace
}  // namespace bus::sdl
