// What starting the game costs before its first frame, median of several passes in one run:
//   - a bare parse, one after another, of the files the content load reads (buses.json and
//     levels/*.json): the least any loader must spend;
//   - the same files read by the content loader one after another (parse, build the level data,
//     check the layouts): what the building and checking add to the parsing;
//   - the game's content load as it runs, with the levels on threads of their own;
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

std::size_t ParseFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return nlohmann::json::parse(text).size();
}

std::size_t BareParse(const std::filesystem::path& dir) {
    std::size_t values = ParseFile(dir / "buses.json");
    for (const auto& entry : std::filesystem::directory_iterator(dir / "levels"))
        if (entry.path().extension() == ".json") values += ParseFile(entry.path());
    return values;
}

// As LoadContent, minus the threads and the checks of the set as a whole.
std::size_t LoadOneByOne(const std::filesystem::path& dir) {
    std::size_t levels = bus::LoadBusModels((dir / "buses.json").string()).size();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) levels += bus::LoadLevel(f.string(), "levels/" + f.filename().string()).roads.size();
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> parse, oneByOne, load, start;
    std::size_t sink = 0;
    for (int p = 0; p < passes; ++p) {
        auto t0 = Clock::now();
        sink += BareParse(BUS_SIM_CONTENT_DIR);
        auto t1 = Clock::now();
        sink += LoadOneByOne(BUS_SIM_CONTENT_DIR);
        auto t1b = Clock::now();
        oneByOne.push_back(Ms(t1, t1b));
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
        load.push_back(Ms(t1b, t2));
    }
    const double bare = Median(parse), serial = Median(oneByOne), content = Median(load);
    std::printf("bare parse of buses and levels %6.1f ms\n", bare);
    std::printf("content load, file by file     %6.1f ms = %.2fx the bare parse\n", serial, serial / bare);
    std::printf("content load (LoadContent)     %6.1f ms = %.2fx the bare parse\n", content, content / bare);
    std::printf("headless start to first frame  %6.1f ms (in process, memory store)\n", Median(start));
    return sink == 0;
}
