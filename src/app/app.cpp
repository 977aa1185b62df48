#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace bus {

namespace {
void PrintHelp() {
    std::printf(
        "Usage: bus-sim [options]\n"
        "  --help                 show this help\n"
        "  --version              show the version\n"
        "  --headless             run without a window\n"
        "  --frames N             with --headless: run N frames of 1/60 s and exit\n"
        "  --save-dir DIR         keep the save in DIR instead of the user's data directory\n");
}
}  // namespace

int RunApp(int argc, char** argv) {
    bool headless = false;
    long frames = -1;
    std::string saveDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") { PrintHelp(); return 0; }
        if (a == "--version") { std::printf("bus-sim %s\n", BUS_SIM_VERSION); return 0; }
        if (a == "--headless") { headless = true; continue; }
        if (a == "--frames") {
            const char* v = next();
            if (!v) { std::fprintf(stderr, "bus-sim: --frames needs a number\n"); return 2; }
            frames = std::strtol(v, nullptr, 10);
            continue;
        }
        if (a == "--save-dir") {
            const char* v = next();
            if (!v) { std::fprintf(stderr, "bus-sim: --save-dir needs a folder\n"); return 2; }
            saveDir = v;
            continue;
        }
        std::fprintf(stderr, "bus-sim: unknown option '%s' (see --help)\n", a.c_str());
        return 2;
    }
    Engine engine;
    KeyValueStore store(saveDir.empty() ? KeyValueStore::DefaultDir(SystemInfo::kAppIdentifier) : saveDir);
    if (!store.notice().empty()) std::printf("%s\n", store.notice().c_str());
    engine.store = &store;
    if (frames < 0) frames = 600;
    for (long f = 0; f < frames && !engine.system().quitRequested(); ++f) engine.Frame(1.0 / 60.0);
    std::printf("ran %ld frames, %.2f s of game time\n", frames, engine.time().gameTime);
    (void)headless;
    return 0;
}

}  // namespace bus
