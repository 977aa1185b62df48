// The driver report as a picture: it opens, and a fine is marked where it happened.
#include "sdl/render/drive_report_view.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "level/report/drive_log.h"
#include "level/report/drive_report_file.h"
#include "sdl/text/surface_ptr.h"

namespace bus::test {
namespace {

namespace fs = std::filesystem;

// Checks the driver report from two sides. One test builds a log in memory, writes it as a PNG and
// searches a single row of pixels for the colour of the fine's mark; the other runs the simulator
// as a child process and reads back the picture, the tables and the saved report it leaves. The
// temporary paths carry the process id, so test processes running side by side do not overwrite
// each other's files.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool IsFineMark(SDL_Color c) {
    // The channels promote to int before the subtraction, so the differences may be negative.
    // Alpha is not compared.
    return std::abs(c.r - sdl::kFineMark.r) < 8 && std::abs(c.g - sdl::kFineMark.g) < 8 &&
           std::abs(c.b - sdl::kFineMark.b) < 8;
}

TEST(DriveReportPng, OpensAndMarksTheFineAtItsDistance) {
    DriveLog log(2000, 10);
    log.level = 0;
    log.city = "San Francisco";
    for (int i = 0; i <= 1000; ++i)  // 1000 m at 36 km/h
        log.Add(DriveSample{.time = i * 0.1f, .x = 0, .z = float(i), .distance = float(i), .speed = 36, .limit = 50});
    // This falls on sample 300 of the loop above: 300 * 0.1 s is 30 s, at 300 m.
    log.Add(DriveEvent{.time = 30, .z = 300, .distance = 300, .kind = DriveEventKind::Fine, .amount = -100});
    const fs::path png = fs::temp_directory_path() / ("bus-report-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(sdl::WriteDriveReportPng(log, nullptr, "English", png.string(), error)) << error;
    sdl::SurfacePtr image(IMG_Load(png.string().c_str()));
    // The picture is in memory by now, and removing the file before the checks means a failed one
    // leaves nothing behind.
    fs::remove(png);
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);

    // Across the speed plot's middle, the fine's colour stands at 300 m of 1000 and nowhere else.
    const UiRect plot = sdl::ReportLayout::Of(UiRect::FullCanvas()).speed;
    const int y = static_cast<int>(plot.y + plot.h * 0.3f);  // above the speed and the limit lines
    std::vector<int> marked;
    for (int x = static_cast<int>(plot.x); x < static_cast<int>(plot.x + plot.w); ++x)
        if (IsFineMark(PixelAt(image.get(), x, y))) marked.push_back(x);
    // Fatal, because front() and back() below need at least one element.
    ASSERT_FALSE(marked.empty());
    const float want = sdl::ReportLayout::XOf(plot, 300, 1000);
    // The row was scanned left to right, so holding both the first and the last hit within 2 px of
    // the target rules out a mark anywhere else.
    EXPECT_NEAR(marked.front(), want, 2);
    EXPECT_NEAR(marked.back(), want, 2);
}

// The runner's own command line: a headless autoplayed level leaves its report in the folder,
// and the city's last report beside the save.
TEST(DriveReportPng, TheHeadlessRunnerWritesEachLevelsReport) {
    const fs::path root = fs::temp_directory_path() / ("bus-report-run-" + std::to_string(::getpid()));
    // Process ids are reused, so an earlier run may have left a folder of the same name.
    fs::remove_all(root);
    // The single quotes keep paths with spaces in one piece for the shell.
    const std::string command = std::string("'") + BUS_SIM_EXE + "' --headless --autoplay --level 0 --save-dir '" +
                                (root / "save").string() + "' --report '" + (root / "out").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    sdl::SurfacePtr image(IMG_Load((root / "out" / "level00.png").string().c_str()));
    EXPECT_TRUE(image) << IMG_GetError();

    std::ifstream samples(root / "out" / "level00_samples.csv");
    std::string line;
    std::getline(samples, line);
    // rfind from position 0 tests only the start of the line, so more columns may follow these
    // six.
    EXPECT_EQ(line.rfind("time,x,z,distance,speed,limit", 0), 0u);
    int rows = 0;
    float lastTime = -1;
    while (std::getline(samples, line)) {
        ++rows;
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 11) << line;
        // strtof stops at the first comma and so reads just the time column. Starting lastTime at
        // -1 lets a first row at time 0 pass.
        const float t = std::strtof(line.c_str(), nullptr);
        EXPECT_GT(t, lastTime);
        lastTime = t;
    }
    EXPECT_GT(rows, 100);
    std::ifstream events(root / "out" / "level00_events.csv");
    std::string all((std::istreambuf_iterator<char>(events)), {});
    // The commas on both sides make this match a whole field inside a row.
    EXPECT_NE(all.find(",stop,"), std::string::npos);
    EXPECT_NE(all.find(",door_open,"), std::string::npos);

    DriveLog kept;
    std::string notice;
    EXPECT_TRUE(LoadCityReport((root / "save").string(), 0, kept, notice)) << notice;
    // The report beside the save must hold as many samples as the table has rows.
    EXPECT_EQ(static_cast<int>(kept.sampleCount()), rows);
    fs::remove_all(root);
}

}  // namespace
}  // namespace bus::test
