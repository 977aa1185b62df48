// What starting the game costs before its first frame, median of several passes in one run:
//   - a bare parse of every JSON file under content/ (the least any loader must spend);
//   - the game's content load (parse, build the level data, check the layouts), and its ratio to
//     the bare parse;
//   - a headless session (content, store, physics, scene list) to its first frame of the splash.
// Usage: startup_bench [passes]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "content/content_loader.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::size_t BareParse(const std::string& dir) {
    std::size_t values = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        values += nlohmann::json::parse(text).size();
    }
    return values;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> parse, load, start;
    std::size_t sink = 0;
    for (int p = 0; p < passes; ++p) {
        auto t0 = Clock::now();
        sink += BareParse(BUS_SIM_CONTENT_DIR);
        auto t1 = Clock::now();
        sink += bus::LoadContent().levels.size();
        auto t2 = Clock::now();
        {
            bus::SessionOptions options;
            options.memoryStore = true;
            bus::GameSession session(options);
            session.Start(0);
            session.engine().Frame(1.0 / 60.0);
            auto t3 = Clock::now();
            start.push_back(Ms(t2, t3));
        }
        parse.push_back(Ms(t0, t1));
        load.push_back(Ms(t1, t2));
    }
    const double bare = Median(parse), content = Median(load);
    std::printf("bare parse of content/        %6.1f ms\n", bare);
    std::printf("content load                  %6.1f ms = %.2fx the bare parse\n", content, content / bare);
    std::printf("headless start to first frame %6.1f ms (in process, memory store)\n", Median(start));
    return sink == 0;
}
