// The command line of bus-sim.
#pragma once
#include <cstdint>
#include <string>

namespace bus {

struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    long frames = -1;         // --frames N: run N frames and exit
    std::string script;       // --script FILE
    std::string replay;       // --replay FILE
    std::string saveDir;      // --save-dir DIR
    std::string contentDir;   // --content DIR
    std::string screenshot;   // --screenshot FILE
    std::string reportDir;    // --report DIR: with --autoplay, each level's driver report
    double afterSeconds = 5;  // --after-seconds T
    bool autoplay = false;    // --autoplay
    int level = -1;           // --level N
    int levels = 1;           // --levels K
    bool holdThrottle = false;  // --hold-throttle: in the window, throttle held at half, wheel straight
    bool timing = false;        // --timing: print the first frame's time and the frames' cost
    std::uint64_t seed = 0x5eed;
    bool noAds = false;        // --no-ads: advertising off, every offer hidden
    bool noAnalytics = false;  // --no-analytics: no analytics collected
    int view = -1;             // --view NAME: the camera view the window starts in (a CameraView)
    bool night = false;        // --night: the window's level starts at night, headlights on
    int weather = -1;          // --weather NAME: the weather it starts in (a weather preset index)
};

// False with `error` set when the command line is wrong.
bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* HelpText();

}  // namespace bus
