// The game in a real window: bus-sim under Xvfb drives for ten seconds and its screenshot shows
// the world and the HUD; without a display it says so in one line and plays headless. Also the
// renderer's own view of the game: every character the game writes, in all eleven languages,
// has a glyph; a bus's parts and the walkers are drawn as what they are; the pause screen shows
// the garage; the chase view keeps the bus above the dashboard.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app_options.h"
#include "common/alloc_counter.h"
#include "common/xvfb_server.h"
#include "app/game_session.h"
#include "controls/dashboard_display.h"
#include "level/brake_crash_messages.h"
#include "level/bus_setting.h"
#include "economy/bus_selection.h"
#include "platform/anim/material.h"
#include "platform/anim/mesh_renderer.h"
#include "platform/anim/vehicle_look.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/world/path_follower.h"
#include "scenes/ui/ui_kit.h"
#include "sdl/input/key_bindings.h"
#include "sdl/render/bus_wheels.h"
#include "sdl/render/garage_view.h"
#include "sdl/render/painter.h"
#include "sdl/render/world3d/eye.h"
#include "sdl/render/world3d/world3d_renderer.h"
#include "platform/world/vehicle_camera.h"
#include "sdl/sdl_color.h"
#include "sdl/gl_canvas.h"
#include "sdl/text/font_set.h"
#include "sdl/text/text_rasterizer.h"
#include "sdl/text/utf8.h"
#include "state/first_run.h"
#include "state/label_texts.h"
#include "state/message_catalogue.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

extern char** environ;

namespace bus::sdl {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// Child processes

std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string full = (dir.empty() ? "." : dir) + "/" + program;
        if (access(full.c_str(), X_OK) == 0) return full;
    }
    return "";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The environment of this process without the variables that pick a display, plus `extra`.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("SDL_VIDEODRIVER=")) continue;
        env.emplace_back(v);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// One program run with fork and exec, its output in files; ended by its own id if still running.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& out,
          const std::string& err) {
        std::vector<char*> args, envp;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int in = open("/dev/null", O_RDONLY);
            if (o < 0 || e < 0 || in < 0) _exit(126);
            dup2(in, 0);
            dup2(o, 1);
            dup2(e, 2);
            execve(args[0], args.data(), envp.data());
            _exit(127);
        }
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    bool Running() {
        if (pid_ <= 0) return false;
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == 0) return true;
        pid_ = -1;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return false;
    }
    // The exit code, or -1 when it did not end within the time.
    int Wait(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Running()) {
            if (Clock::now() > end) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return code_;
    }
    void Stop() {
        if (!Running()) return;
        kill(pid_, SIGTERM);
        if (Wait(3) < 0 && pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait(3);
        }
    }

private:
    pid_t pid_ = -1;
    int code_ = -1;
};

std::string FreshDir(const std::string& name) {
    const std::string dir = ::testing::TempDir() + name + "_" + std::to_string(getpid());
    fs::remove_all(dir);
    return dir;
}

SDL_Color PixelAt(const SDL_Surface* s, int x, int y) {
    const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
    return {static_cast<Uint8>(px >> 16), static_cast<Uint8>(px >> 8), static_cast<Uint8>(px), 255};
}

bool Near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The driving screen's opaque buttons with a caption (drawn as plain panels in their face colour),
// read from the game-play scene built in this process: where they are and the colour they show.
struct HudSample {
    std::string name;
    int x, y;
    SDL_Color colour;
};

std::vector<HudSample> DrivingHudSamples() {
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, 0);
    std::vector<HudSample> out;
    if (!session.Start(session.engine().scenes().IndexOf(kGamePlayScene))) return out;
    for (int i = 0; i < 30; ++i) session.engine().Frame(1.0 / 60);
    const BusSetting* bs = session.engine().FindFirstActive<BusSetting>();
    if (!bs || !bs->controls) return out;
    std::vector<Button*> buttons;
    session.engine().FindAll<Button>(buttons);
    for (const Button* b : buttons) {
        const GameObject& o = b->gameObject();
        const Image* face = o.GetComponent<Image>();
        if (!o.activeInHierarchy() || !b->CanReact() || !face || !face->isActiveAndEnabled()) continue;
        bool underControls = false;
        for (const GameObject* g = &o; g; g = g->parent()) underControls = underControls || g == bs->controls;
        bool captioned = false;
        for (const GameObject* child : o.children())
            if (const Text* t = child->GetComponent<Text>(); t && t->isActiveAndEnabled() && !t->text.empty()) captioned = true;
        SDL_Color c = ToSdl(face->color);
        if (face->sprite) c = Multiply(c, ToSdl(face->sprite->color));
        if (!underControls || !captioned || c.a < 255 || b->rect.w < 50 || b->rect.h < 50) continue;
        // Across the middle, just below the bevel: clear of captions, corners and icons.
        out.push_back({o.name, static_cast<int>(b->rect.x + b->rect.w / 2), static_cast<int>(b->rect.y + 7), c});
    }
    return out;
}

TEST(WindowGameOptions, HoldThrottleIsAnOptionOfItsOwn) {
    struct Case {
        std::vector<const char*> argv;
        bool hold;
    };
    const Case cases[] = {
        {{"bus-sim"}, false},
        {{"bus-sim", "--hold-throttle"}, true},
        {{"bus-sim", "--level", "0", "--hold-throttle", "--screenshot", "a.png", "--after-seconds", "10"}, true},
    };
    for (const Case& c : cases) {
        AppOptions o;
        std::string error;
        std::vector<char*> argv;
        for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
        ASSERT_TRUE(ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
        EXPECT_EQ(o.holdThrottle, c.hold) << c.argv.size();
    }
    EXPECT_NE(std::string(HelpText()).find("--hold-throttle"), std::string::npos);
}

TEST(WindowGameXvfb, DrivesTenSecondsAndTheScreenshotShowsWorldAndHud) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it with WITH_XVFB=1)";
    test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();

    const std::string save = FreshDir("window_game_save");
    const std::string shot = ::testing::TempDir() + "window_game_shot_" + std::to_string(getpid()) + ".png";
    const std::string out = shot + ".out", err = shot + ".err";
    fs::remove(shot);
    Child game({BUS_SIM_EXE, "--level", "0", "--save-dir", save, "--hold-throttle", "--screenshot", shot,
                "--after-seconds", "10"},
               EnvironmentWith({"DISPLAY=" + server.display()}), out, err);
    ASSERT_TRUE(game.started());
    const int code = game.Wait(90);
    ASSERT_EQ(code, 0) << "stdout: " << ReadFile(out) << "\nstderr: " << ReadFile(err);
    EXPECT_NE(ReadFile(out).find("saved " + shot + " after 10"), std::string::npos) << ReadFile(out);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(png->w, 1280);
    ASSERT_EQ(png->h, 720);

    std::set<Uint32> colours;
    int accent = 0;
    for (int y = 0; y < png->h; ++y)
        for (int x = 0; x < png->w; ++x) {
            const SDL_Color c = PixelAt(png, x, y);
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
            accent += Near(c, ToSdl(ui::kTitleInk), 2) ? 1 : 0;
        }
    EXPECT_GT(colours.size(), 500u) << "a blank or nearly blank window";
    EXPECT_GT(accent, 100) << "the HUD's amber ink (its gear letters) is missing";

    const std::vector<HudSample> hud = DrivingHudSamples();
    ASSERT_GE(hud.size(), 4u) << "the driving screen's buttons were not found";
    for (const HudSample& s : hud) {
        const SDL_Color seen = PixelAt(png, s.x, s.y);
        EXPECT_TRUE(Near(seen, s.colour, 6)) << s.name << " at " << s.x << "," << s.y << ": expected "
                                             << Describe(s.colour) << ", saw " << Describe(seen);
    }
    SDL_FreeSurface(png);
    fs::remove_all(save);
    fs::remove(shot);
}

TEST(WindowGameXvfb, WithoutEglTheWindowComesThroughGlx) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it with WITH_XVFB=1)";
    test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();
    const std::string save = FreshDir("window_game_glx_save");
    const std::string out = save + ".out", err = save + ".err";
    // The EGL library SDL would load is not there: the window falls back to GLX.
    Child game({BUS_SIM_EXE, "--save-dir", save, "--timing", "--frames", "3"},
               EnvironmentWith({"DISPLAY=" + server.display(), "SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1"}), out,
               err);
    ASSERT_TRUE(game.started());
    ASSERT_EQ(game.Wait(60), 0) << "stdout: " << ReadFile(out) << "\nstderr: " << ReadFile(err);
    EXPECT_NE(ReadFile(out).find("timing: 3 frames"), std::string::npos) << ReadFile(out) << ReadFile(err);
    fs::remove_all(save);
}

// Where the flat dashboard writes the speed, read from the game-play scene built in this process.
UiRect DashboardSpeedRect() {
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    FirstRunSetup(session.store(), session.engine().system());
    session.store().WriteInt(keys::kLevel, 0);
    if (!session.Start(session.engine().scenes().IndexOf(kGamePlayScene))) return {};
    session.engine().Frame(1.0 / 60);
    const DashboardDisplay* d = session.engine().FindFirstActive<DashboardDisplay>();
    return d && d->KMHLabel ? d->KMHLabel->rect : UiRect{};
}

// Labels are light ink on the dark, see-through HUD box: the world under it never gets this bright.
std::vector<bool> InkMask(const SDL_Surface* png, int x0, int y0, int x1, int y1) {
    std::vector<bool> mask;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = PixelAt(png, x, y);
            mask.push_back(c.r > 170 && c.g > 170 && c.b > 170);
        }
    return mask;
}

struct Shot {
    std::string said;
    SDL_Surface* png = nullptr;
};

// bus-sim with these arguments after its level-0 start, its screenshot loaded and what it printed.
Shot PlayAndShoot(const std::string& display, const std::vector<std::string>& args, const char* seconds,
                  const std::string& name) {
    const std::string save = FreshDir(name + "_save");
    const std::string shot = ::testing::TempDir() + name + "_" + std::to_string(getpid()) + ".png";
    std::vector<std::string> argv = {BUS_SIM_EXE, "--level", "0", "--save-dir", save, "--screenshot", shot,
                                     "--after-seconds", seconds};
    argv.insert(argv.end(), args.begin(), args.end());
    Shot out;
    int code = -1;
    {
        Child game(argv, EnvironmentWith({"DISPLAY=" + display}), shot + ".out", shot + ".err");
        if (game.started()) code = game.Wait(90);
    }
    out.said = ReadFile(shot + ".out");
    if (code != 0) {
        out.said += "\nexit code " + std::to_string(code) + "; stderr:\n" + ReadFile(shot + ".err");
        return out;
    }
    if (SDL_Surface* loaded = IMG_Load(shot.c_str())) {
        out.png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    fs::remove_all(save);
    fs::remove(shot);
    return out;
}

TEST(WindowGameXvfb, DashboardShowsTheSpeedWhileDriving) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it with WITH_XVFB=1)";
    test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();

    Shot driving = PlayAndShoot(server.display(), {"--hold-throttle"}, "8", "dashboard_driving");
    Shot standing = PlayAndShoot(server.display(), {}, "3", "dashboard_standing");
    ASSERT_NE(driving.png, nullptr) << driving.said;
    ASSERT_NE(standing.png, nullptr) << standing.said;
    EXPECT_NE(standing.said.find("dashboard: 0 KMH"), std::string::npos) << standing.said;
    const std::size_t at = driving.said.find("dashboard: ");
    ASSERT_NE(at, std::string::npos) << driving.said;
    const int kmh = std::atoi(driving.said.c_str() + at + 11);
    EXPECT_GE(kmh, 15) << "eight seconds at half throttle";
    EXPECT_LE(kmh, 60);

    // On screen: the number above differs from the standing bus's 0, the unit below is the same.
    const UiRect r = DashboardSpeedRect();
    ASSERT_GT(r.w, 0);
    const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.x + r.w);
    const int mid = static_cast<int>(r.y + r.h / 2), y0 = static_cast<int>(r.y), y1 = static_cast<int>(r.y + r.h);
    const auto numberDriving = InkMask(driving.png, x0, y0, x1, mid);
    const auto numberStanding = InkMask(standing.png, x0, y0, x1, mid);
    const auto unitDriving = InkMask(driving.png, x0, mid, x1, y1);
    const auto unitStanding = InkMask(standing.png, x0, mid, x1, y1);
    const auto inked = [](const std::vector<bool>& m) { return std::count(m.begin(), m.end(), true); };
    EXPECT_GT(inked(numberDriving), 20) << "no speed digits drawn";
    EXPECT_GT(inked(unitDriving), 20) << "no KMH drawn";
    EXPECT_NE(numberDriving, numberStanding) << "the speed on screen did not change from 0";
    EXPECT_EQ(unitDriving, unitStanding);
    SDL_FreeSurface(driving.png);
    SDL_FreeSurface(standing.png);
}

TEST(WindowGameNoDisplay, SaysSoInOneLineAndPlaysHeadless) {
    const std::string save = FreshDir("window_game_nodisplay");
    const std::string out = save + ".out", err = save + ".err";
    Child game({BUS_SIM_EXE, "--level", "0", "--save-dir", save}, EnvironmentWith({}), out, err);
    ASSERT_TRUE(game.started());
    // The built-in driver's first report shows the headless game under way; it need not finish.
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (game.Running() && ReadFile(out).find("autoplay: level 0") == std::string::npos && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    game.Stop();
    const std::string said = ReadFile(out);
    std::vector<std::string> lines;
    std::stringstream s(said);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 2u) << said << "\nstderr: " << ReadFile(err);
    EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("headless"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("autoplay: level 0", 0), 0u) << said;
    int mentions = 0;
    for (const std::string& line : lines) mentions += line.find("display") != std::string::npos ? 1 : 0;
    EXPECT_EQ(mentions, 1) << said;
    EXPECT_EQ(ReadFile(err).find("XDG_RUNTIME_DIR"), std::string::npos) << "the Wayland probe spoke: " << ReadFile(err);
    fs::remove_all(save);
}

TEST(WindowGameNoDisplay, WithoutSaveDirPlaysOnATemporarySaveAndLeavesThePlayersUntouched) {
    const std::string data = FreshDir("window_game_nodisplay_data");  // the player's data folder
    const std::string tmp = FreshDir("window_game_nodisplay_tmp");
    fs::create_directories(data);
    fs::create_directories(tmp);
    const std::string out = tmp + ".out", err = tmp + ".err";
    Child game({BUS_SIM_EXE, "--level", "0"}, EnvironmentWith({"XDG_DATA_HOME=" + data, "TMPDIR=" + tmp}), out, err);
    ASSERT_TRUE(game.started());
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (game.Running() && ReadFile(out).find("autoplay: level 0") == std::string::npos && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    game.Stop();
    const std::string said = ReadFile(out);
    EXPECT_NE(said.find("on a temporary save in " + tmp), std::string::npos) << said << ReadFile(err);
    EXPECT_TRUE(fs::is_empty(data)) << "the player's save folder was touched";
    EXPECT_FALSE(fs::is_empty(tmp)) << "the headless save lives in the temporary folder";
    fs::remove_all(data);
    fs::remove_all(tmp);
}

TEST(WindowGameReadme, ControlsTableShowsEveryBinding) {
    const std::string readme = ReadFile(std::string(BUS_SIM_CONTENT_DIR) + "/../README.md");
    const std::size_t controls = readme.find("\n## Controls\n");
    ASSERT_NE(controls, std::string::npos) << "README.md has no Controls section";
    for (const KeyBinding& b : KeyBindings::All()) {
        const std::string row = std::string("| ") + b.what + " | " + b.keys + " | " + b.gamepad + " |\n";
        EXPECT_NE(readme.find(row, controls), std::string::npos) << "README.md lacks the row " << row;
    }
}

// ---------------------------------------------------------------------------------------------
// Text: each character the game writes, rendered alone by the text layer, is a glyph and not
// the missing-glyph box of any of our faces.

// The inked part of a rendering: its bounding box and the coverage inside it.
struct Ink {
    int w = 0, h = 0;
    std::vector<Uint8> alpha;
    bool empty() const { return alpha.empty(); }
    bool operator==(const Ink&) const = default;
};

Ink InkOf(SDL_Surface* surface) {
    Ink ink;
    if (!surface) return ink;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return ink;
    auto a = [&](int x, int y) { return static_cast<Uint8>(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24); };
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (a(x, y) > 0) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        ink.w = x1 - x0 + 1;
        ink.h = y1 - y0 + 1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ink.alpha.push_back(a(x, y));
    }
    SDL_FreeSurface(s);
    return ink;
}

std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Blanks and joiners draw nothing by design.
bool Invisible(char32_t cp) {
    return cp == U' ' || cp == 0x00A0 || cp == 0x202F || cp == 0x3000 || (cp >= 0x200B && cp <= 0x200D) ||
           cp == 0x2060 || cp == 0xFEFF || cp == U'\n' || cp == U'\t';
}

// Every text of one language the game can show: the screen labels, the composed messages and
// the brake-and-crash lists.
std::vector<std::string> TextsOf(LanguageId language, const LabelTexts& labels, const BrakeAndCrashMessages& upset) {
    const std::size_t i = IndexOf(language);
    std::vector<std::string> texts;
    for (const auto& [id, wording] : labels.labels()) texts.push_back(wording[i]);
    for (const CatalogueMessage* m : SingleMessages()) texts.emplace_back(m->text[i]);
    for (const CatalogueNumberedMessage* m : {&messages::kSpeedLimit, &messages::kSpeedLimitIs}) {
        texts.emplace_back(m->before[i]);
        texts.emplace_back(m->after[i]);
    }
    for (const std::string& line : upset.lists[i]) texts.push_back(line);
    return texts;
}

TEST(WindowGameText, EveryCharacterOfTheElevenLanguagesHasAGlyph) {
    FontSet fonts;
    const std::string opened = fonts.Open();
    ASSERT_TRUE(opened.empty()) << opened;
    TextRasterizer text(fonts);
    constexpr int kSize = 28;
    const SDL_Color white{255, 255, 255, 255};

    // The missing-glyph box of each face, straight from SDL_ttf, and as the text layer draws a
    // code point no face has: the layer's must be one of the faces' (the check can see a box).
    std::vector<Ink> boxes;
    for (FontFace face : {FontFace::Sans, FontFace::Devanagari, FontFace::Chinese, FontFace::Korean}) {
        TTF_Font* font = fonts.Get(face, kSize);
        ASSERT_NE(font, nullptr);
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, 0xFFFF, white);
        Ink box = InkOf(s);
        SDL_FreeSurface(s);
        if (!box.empty()) boxes.push_back(std::move(box));
    }
    ASSERT_FALSE(boxes.empty()) << "no face draws a missing-glyph box";
    for (const char* missing : {"\uE000", "\uFFFF"}) {
        const Ink ink = InkOf(text.Render(missing, kSize, white, 0, TextAlign::Left).get());
        ASSERT_FALSE(ink.empty()) << "a missing code point drew nothing";
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), ink), boxes.end()) << "the box test cannot see the layer's box";
    }

    const LabelTexts labels = LoadLabelTexts(std::string(BUS_SIM_CONTENT_DIR) + "/texts.json");
    const BrakeAndCrashMessages upset = LoadBrakeAndCrashMessages(std::string(BUS_SIM_CONTENT_DIR) + "/brake_crash.json");
    ASSERT_GT(labels.size(), 20u);
    struct Expect {
        LanguageId language;
        Script script;  // what the "Open the Door" prompt is shaped as
    };
    const Expect languages[] = {
        {LanguageId::English, Script::Latin},   {LanguageId::Afrikaans, Script::Latin}, {LanguageId::Chinese, Script::Han},
        {LanguageId::Filipino, Script::Latin},  {LanguageId::French, Script::Latin},    {LanguageId::German, Script::Latin},
        {LanguageId::Hindi, Script::Devanagari}, {LanguageId::Korean, Script::Hangul},  {LanguageId::Russian, Script::Cyrillic},
        {LanguageId::Spanish, Script::Latin},   {LanguageId::Turkish, Script::Latin},
    };
    for (const Expect& e : languages) {
        const std::string name(NameOf(e.language));
        const std::string_view prompt = messages::kOpenTheDoor.text[IndexOf(e.language)];
        const Ink label = InkOf(text.Render(prompt, kSize, white, 0, TextAlign::Left).get());
        EXPECT_GT(label.w, kSize) << name << ": \"" << prompt << "\" drew no glyphs";
        bool scriptSeen = false;
        for (const TextRun& run : text.Runs()) scriptSeen = scriptSeen || run.script == e.script;
        EXPECT_TRUE(scriptSeen) << name << ": \"" << prompt << "\" was not shaped as " << ScriptTag(e.script);

        std::set<char32_t> characters;
        for (const std::string& t : TextsOf(e.language, labels, upset))
            for (std::size_t pos = 0; pos < t.size();) characters.insert(DecodeUtf8(t, pos));
        ASSERT_GT(characters.size(), 10u) << name;
        for (char32_t cp : characters) {
            if (Invisible(cp)) continue;
            const std::string one = Utf8Of(cp);
            const Ink ink = InkOf(text.Render(one, kSize, white, 0, TextAlign::Left).get());
            EXPECT_FALSE(ink.empty()) << name << ": U+" << std::hex << static_cast<unsigned>(cp) << " draws nothing";
            EXPECT_EQ(std::find(boxes.begin(), boxes.end(), ink), boxes.end())
                << name << ": U+" << std::hex << static_cast<unsigned>(cp) << " (" << one << ") is a missing-glyph box";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// What the world renderer makes of the game's objects.

class Canvas : public GlCanvas {
public:
    SDL_Color At(int x, int y) const { return PixelAt(surface_, x, y); }
    // Pixels in the box that are strongly red: a red paint, plain or lightened on the roof.
    int CountRed(SDL_Rect box) const {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                const SDL_Color c = At(x, y);
                n += c.r > 150 && c.g < 90 && c.b < 90 ? 1 : 0;
            }
        return n;
    }
    // Pixels clearly blue: a blue paint in any of its shades, and not the glass or the floor.
    int CountBlue(SDL_Rect box) const {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                const SDL_Color c = At(x, y);
                n += c.b > c.r + 45 && c.b > c.g + 30 ? 1 : 0;
            }
        return n;
    }
    int CountNear(SDL_Rect box, SDL_Color colour, int tolerance) const {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) n += Near(At(x, y), colour, tolerance) ? 1 : 0;
        return n;
    }
    bool Save(const std::string& path) const { return IMG_SavePNG(surface_, path.c_str()) == 0; }
};

// What the window draws of the world: the pause screen's garage, else the 3D world.
void DrawWorldAsTheWindowDoes(const Engine& engine, const FrameView& frame, World3DRenderer& world, Painter& painter) {
    if (const GarageBus garage = GarageView::Shown(engine); garage.display) {
        GarageView::Draw(painter, garage, engine.time().realTime);
        painter.Flush();
        return;
    }
    GLint fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    world.Draw(engine, frame, {static_cast<GLuint>(fbo), 0, 0, 1280, 720}, 1.0f / 60);
}

// A bus as the scene builds one: tagged "Bus", its body, its mirrors as colliders of their own
// on the same body, a lamp object below it; a stop's walker and the stop's waiting place.
class WindowGameLooks : public ::testing::Test {
protected:
    void SetUp() override {
        BUS_OPEN_GL_OR_SKIP(canvas, painter);
        ASSERT_TRUE(world.Init()) << world.error();
        bus = engine.CreateObject("Bus 1 Coach");
        bus->tag = "Bus";
        bus->AddComponent<Rigidbody>();
        bus->AddComponent<Collider>()->size = {2.55f, 3, 12};
        for (float side : {-1.0f, 1.0f}) {
            mirror[side > 0] = engine.CreateObject(side < 0 ? "MirrorLeft" : "MirrorRight", bus);
            mirror[side > 0]->SetLocalPosition({side * 1.4f, 1.8f, 5.4f});
            mirror[side > 0]->AddComponent<Collider>()->size = {0.25f, 3, 0.3f};
        }
        lamps = engine.CreateObject("DashboardLamps", bus);
        GameObject* stop = engine.CreateObject("PickUpPoint");
        stop->SetPosition({8, 0, 0});
        waiting = engine.CreateObject("WaitingPassengers", stop);
        walker = engine.CreateObject("Walker 3", stop);
        walker->AddComponent<PathFollower>();
        walker->SetPosition({5, 0, 0});
        engine.FlushCreated();
    }
    void Draw() {
        FrameView frame;
        frame.cameraTarget = bus;
        canvas.Clear({0, 0, 0, 255});
        DrawWorldAsTheWindowDoes(engine, frame, world, painter);
        canvas.Snap();
    }

    Engine engine;
    Canvas canvas;
    Painter painter;
    World3DRenderer world;  // after the canvas: its GL objects go while the context lives
    GameObject* bus = nullptr;
    GameObject* mirror[2] = {};
    GameObject* lamps = nullptr;
    GameObject* waiting = nullptr;
    GameObject* walker = nullptr;
};

TEST_F(WindowGameLooks, PausedGarageShowsItsBusLargeInsteadOfTheRoad) {
    Sprite red{"red", Color{0.8f, 0.1f, 0.1f, 1}, {}};
    bus::Material paint{"paint", &red};
    GameObject* display = engine.CreateObject("Garage Display 1 Coach");
    GameObject* model = engine.CreateObject("Model", display);
    model->AddComponent<BodyLook>()->axles = {3.3f, -2.6f};
    model->AddComponent<MeshRenderer>()->material = &paint;
    engine.FlushCreated();
    const SDL_Rect stage{static_cast<int>(GarageView::kStage.x), static_cast<int>(GarageView::kStage.y),
                         static_cast<int>(GarageView::kStage.w), static_cast<int>(GarageView::kStage.h)};

    // While time runs, the road: no more red than the lamps of the bus on it.
    Draw();
    EXPECT_LT(canvas.CountRed(stage), 500) << "time runs: the road, not the garage";

    engine.time().timeScale = 0;
    const GarageBus shown = GarageView::Shown(engine);
    EXPECT_EQ(shown.display, display);
    EXPECT_EQ(shown.index, 1);
    EXPECT_FLOAT_EQ(shown.shape.length, 12);
    // The 12 m bus, whichever way it is turned, shows its paint over thousands of pixels (on the
    // road, at 10 px a metre, the whole bus covers about 3000), and none of it outside the stage.
    for (double seconds : {0.0, 5.0, 10.0, 20.0, 30.0}) {
        engine.time().realTime = seconds;
        Draw();
        EXPECT_GT(canvas.CountRed(stage), 8000) << seconds << " s";
        EXPECT_EQ(canvas.CountRed({0, 0, stage.x, 720}), 0);
        EXPECT_EQ(canvas.CountRed({stage.x + stage.w, 0, 1280 - stage.x - stage.w, 720}), 0);
        EXPECT_EQ(canvas.CountRed({stage.x, 0, stage.w, 196}), 0) << "the roof stays below the model's name";
    }
    // A steady garage frame finds and draws its bus without touching the heap.
    if (test::CounterWorks()) {
        const GameObject* none = nullptr;
        const long allocations = test::AllocationsDuring([&] {
            const GarageBus again = GarageView::Shown(engine);
            none = again.display;
            GarageView::Draw(painter, again, 12.5);
        });
        painter.Flush();
        EXPECT_EQ(none, display);
        EXPECT_EQ(allocations, 0);
    }

    display->SetActive(false);
    Draw();
    EXPECT_LT(canvas.CountRed(stage), 500) << "no display shown: no garage";
}

// The real game-play scene: pause, buy a paint for the bus on display and look at the garage,
// then select it and look at the road. Harbour Blue is the bus's third paint.
TEST(WindowGameGarage, ABoughtPaintShowsOnTheModelAndAfterResumeOnTheDrivenBus) {
    MaterialBank::Shared().Clear();
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;
    GameSession session(options);
    FirstRunSetup(session.store(), session.engine().system());
    Engine& engine = session.engine();
    session.store().WriteInt(keys::kLevel, 0);
    ASSERT_TRUE(session.Start(engine.scenes().IndexOf(kGamePlayScene)));
    for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60);
    BusSetting* s = engine.FindFirstActive<BusSetting>();
    ASSERT_NE(s, nullptr);

    Canvas canvas;
    Painter painter;
    BUS_OPEN_GL_OR_SKIP(canvas, painter);
    World3DRenderer world;
    ASSERT_TRUE(world.Init()) << world.error();
    const auto draw = [&](const FrameView& frame) {
        canvas.Clear({0, 0, 0, 255});
        DrawWorldAsTheWindowDoes(engine, frame, world, painter);
        canvas.Snap();
    };
    const SDL_Rect stage{static_cast<int>(GarageView::kStage.x), static_cast<int>(GarageView::kStage.y),
                         static_cast<int>(GarageView::kStage.w), static_cast<int>(GarageView::kStage.h)};

    s->Pause();
    engine.Frame(1.0 / 60);
    draw(FrameView{});
    EXPECT_LT(canvas.CountBlue(stage), 50) << "the bus shows its own white paint first";

    session.store().WriteInt(keys::kMoney, 450);
    s->ChangeColor(2);
    s->BuyTexture();
    ASSERT_EQ(session.store().ReadString("Texture02"), "unlocked");
    engine.Frame(1.0 / 60);
    draw(FrameView{});
    EXPECT_GT(canvas.CountBlue(stage), 8000) << "the bought paint on the model";
    const std::string shot = ::testing::TempDir() + "garage_bought_paint_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(canvas.Save(shot)) << SDL_GetError();
    fs::remove(shot);

    // Resumed without selecting it, the bus drives on in white; selected, in blue.
    s->Resume();
    FrameView road;
    road.cameraTarget = s->Bus;
    ReadDrivenBusLook(s->Bus, road);
    draw(road);
    // Seen from behind, the bus fills the lower middle, under the sky.
    const SDL_Rect busBox{560, 330, 160, 180};
    const int white = canvas.CountBlue(busBox);
    s->Pause();
    s->ChangeColor(2);
    s->SelectTexture();
    s->Resume();
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    road = FrameView{};
    road.cameraTarget = s->Bus;
    ReadDrivenBusLook(s->Bus, road);
    ASSERT_TRUE(road.hasPaint);
    ASSERT_TRUE(road.hasWheel);
    draw(road);
    EXPECT_GT(canvas.CountBlue(busBox), white + 2000) << "the driven bus in its new paint";
}

TEST(WindowGameCamera, ChaseViewKeepsEveryBusAboveTheDashboard) {
    constexpr float kDashboardTop = 596;
    Engine engine;
    GameObject* bus = engine.CreateObject("Bus");
    Collider* body = bus->AddComponent<Collider>();
    VehicleCamera* camera = engine.CreateObject("Camera")->AddComponent<VehicleCamera>();
    engine.FlushCreated();
    camera->SetTarget(bus);
    for (float length : {8.5f, 12.0f, 18.0f}) {
        body->size = {2.55f, 3, length};
        for (float kmh : {0.0f, 50.0f, 100.0f}) {
            bus->SetPosition({0, 0, 0});
            camera->SetView(CameraView::Chase);
            // Long enough at this speed for the chase to settle behind the bus.
            for (int f = 0; f < 300; ++f) {
                bus->SetPosition(bus->position() + Vec3{0, 0, kmh / 3.6f / 60});
                engine.Frame(1.0 / 60);
            }
            FrameView frame;
            frame.cameraTarget = bus;
            frame.cameraView = CameraView::Chase;
            frame.hasCamera = true;
            frame.cameraPosition = camera->cameraPosition();
            frame.cameraRotation = camera->cameraRotation();
            const Eye eye = EyeFor(frame, 1280.0f / 720.0f, 500);
            auto screenY = [&](Vec3 p) {
                const glm::vec4 c = eye.viewProj * glm::vec4(p.x, p.y, p.z, 1);
                return (1 - c.y / c.w) * 360;
            };
            const Vec3 p = bus->position();
            EXPECT_LT(screenY(p + Vec3{0, 0, -length / 2}), kDashboardTop - 4) << length << " m at " << kmh << " km/h";
            EXPECT_GT(screenY(p + Vec3{0, 0, length / 2 + 20}), 150) << length << " m at " << kmh
                                                                    << " km/h: the road ahead still shows";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The window's 3D world, seen through the camera's views.

// Shares of a box's pixels that look like the sky, like asphalt, or like neither.
struct Kinds {
    double sky = 0, road = 0, other = 0;
};

bool SkyLike(SDL_Color c) { return c.b > 150 && c.b > c.r + 40 && c.b > c.g + 10; }
bool RoadLike(SDL_Color c) {
    return c.r > 20 && c.r < 120 && std::abs(c.r - c.g) < 14 && c.b >= c.g - 6 && c.b < c.r + 40;
}

Kinds KindsIn(const SDL_Surface* png, int x0, int y0, int x1, int y1) {
    Kinds k;
    const double n = static_cast<double>((x1 - x0) * (y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = PixelAt(png, x, y);
            double& kind = SkyLike(c) ? k.sky : RoadLike(c) ? k.road : k.other;
            kind += 1 / n;
        }
    return k;
}

double LuminanceIn(const SDL_Surface* png, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = PixelAt(png, x, y);
            sum += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        }
    return sum / ((x1 - x0) * (y1 - y0));
}

// A few seconds of level 0 in clear weather with the throttle held, seen as `look` says.
Shot ShootView(const std::string& display, std::vector<std::string> look, const std::string& name) {
    look.insert(look.end(), {"--hold-throttle", "--weather", "clear"});
    return PlayAndShoot(display, look, "3", name);
}

TEST(WindowGameViews, EachViewShowsTheCityIn3DUnderTheHud) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it with WITH_XVFB=1)";
    test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();
    const std::vector<HudSample> hud = DrivingHudSamples();
    ASSERT_GE(hud.size(), 4u) << "the driving screen's buttons were not found";

    struct Case {
        const char* view;
        bool seesSky;   // the chase and cab views look along the street; the top view straight down
    };
    for (const Case& c : {Case{"chase", true}, Case{"cab", true}, Case{"top", false}}) {
        SCOPED_TRACE(c.view);
        Shot shot = ShootView(server.display(), {"--view", c.view}, std::string("view_") + c.view);
        ASSERT_NE(shot.png, nullptr) << shot.said;
        // Between the top panels, above the buildings' feet: the sky down the street.
        const Kinds up = KindsIn(shot.png, 440, 64, 700, 180);
        // Below the horizon, left of the pedals and above the dashboard: the road (straight
        // down, the road is the strip the bus drives on, beside it).
        const bool top = std::string(c.view) == "top";
        const Kinds down = top ? KindsIn(shot.png, 565, 430, 620, 590) : KindsIn(shot.png, 300, 420, 560, 590);
        if (c.seesSky) {
            EXPECT_GT(up.sky, 0.3) << "no sky at the top";
        }
        EXPECT_GT(down.road, 0.3) << "no road in the lower half";
        if (std::string(c.view) == "chase") {
            // The bus sits in the lower middle, in front of the road it drives on.
            // Its paint may be any colour; below its dark rear window it stands out from the
            // asphalt beside it.
            const double bus = LuminanceIn(shot.png, 600, 424, 680, 478);
            const double beside = LuminanceIn(shot.png, 470, 424, 550, 478);
            EXPECT_GT(bus, beside + 30) << "no bus where the chase view puts it";
        }
        if (top) {
            const Kinds bus = KindsIn(shot.png, 628, 310, 652, 410);
            EXPECT_LT(bus.road, 0.3) << "no bus under the top view";
        }
        for (const HudSample& s : hud) {
            const SDL_Color seen = PixelAt(shot.png, s.x, s.y);
            EXPECT_TRUE(Near(seen, s.colour, 6)) << s.name << ": expected " << Describe(s.colour) << ", saw " << Describe(seen);
        }
        SDL_FreeSurface(shot.png);
    }
}

TEST(WindowGameViews, AtNightTheHeadlightsLightTheRoadAhead) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it with WITH_XVFB=1)";
    test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.why();
    Shot night = ShootView(server.display(), {"--night"}, "view_night");
    ASSERT_NE(night.png, nullptr) << night.said;
    // Just ahead of the bus, either side of its roof, against the road beside and behind it.
    const double ahead = (LuminanceIn(night.png, 440, 300, 560, 350) + LuminanceIn(night.png, 720, 300, 840, 350)) / 2;
    const double behind = LuminanceIn(night.png, 300, 500, 540, 590);
    EXPECT_GT(ahead, 2 * behind + 10) << "ahead " << ahead << ", behind " << behind;
    EXPECT_LT(behind, 60) << "the night is not dark";
    SDL_FreeSurface(night.png);
}

}  // namespace
}  // namespace bus::sdl
