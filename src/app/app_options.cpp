/*
 * Turns the command line into an AppOptions: flags set a bool, the other options take the argument
 * after them, and a named view or weather becomes its position in a list. ParseOptions walks argv
 * from left to right and stops at the first mistake with a message in error; fields that no option
 * mentions keep what the caller passed in. The help text is written by hand, so a new option has
 * to be added there as well.
 */
#include "app/app_options.h"

#include <cstdlib>

namespace bus {

namespace {
// strtol stops at the first character it can't use, so the test on end rejects trailing text: 12x
// stops at x and fails. The null test covers an option that ends the command line, and the empty
// test is needed because strtol would otherwise yield 0 with end at the terminator. out may be
// written even when the result is false.
bool ToLong(const char* s, long& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    out = std::strtol(s, &end, 10);
    return *end == '\0';
}
bool ToDouble(const char* s, double& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    out = std::strtod(s, &end);
    return *end == '\0';
}
}  // namespace

const char* HelpText() {
    // Adjacent literals join into one string, so each line carries its own newline. The default of
    // 5 seconds quoted below repeats the initial value of afterSeconds.
    return "Usage: bus-sim [options]\n"
           "  --help                  show this help\n"
           "  --version               show the version\n"
           "  --headless              run without a window\n"
           "  --frames N              run N frames of 1/60 s from the splash (or the level), then exit\n"
           "  --script FILE           run a scenario file (headless) and exit with its result; with\n"
           "                          --screenshot, in the window, saving a PNG of its last state\n"
           "  --replay FILE           play a recorded drive back (headless, or in the window: P pauses,\n"
           "                          G and B speed it up and down x1/x4/x16, V changes the camera);\n"
           "                          on a fresh save: a temporary one unless --save-dir names a new folder.\n"
           "                          Every drive is recorded to replays/last.replay beside the save\n"
           "  --save-dir DIR          keep the save in DIR instead of the user's data folder\n"
           "  --content DIR           read buses, levels and texts from DIR\n"
           "  --autoplay              the built-in driver plays from the current save (in the window\n"
           "                          to watch it, or with --headless)\n"
           "  --level N               start city N's level at once (0 is San Francisco)\n"
           "  --levels K              with --autoplay: play K levels in a row\n"
           "  --report DIR            with --autoplay: write each level's driver report (PNG, CSV) to DIR\n"
           "  --seed N                seed the game's random numbers\n"
           "  --hold-throttle         in the window: hold the throttle at half with the wheel straight\n"
           "  --timing                print when the first frame was shown and what the frames cost\n"
           "  --screenshot FILE       save a PNG of the window after --after-seconds, then exit\n"
           "  --after-seconds T       when the screenshot is taken: T seconds of play (default 5)\n"
           "  --no-ads                turn advertising off: every watch-an-advertisement offer is hidden\n"
           "  --no-analytics          collect no analytics\n"
           "  --view NAME             in the window: start in camera view NAME (chase, cab, wheel, fixed,\n"
           "                          cinematic, top)\n"
           "  --night                 in the window: start the level at night with the headlights on\n"
           "  --weather NAME          in the window: start in weather NAME (clear, cloudy, rain, fog, storm)\n"
           "Without a display the built-in driver plays headless, on a temporary save unless\n"
           "--save-dir is given.\n";
}

bool ParseOptions(int argc, char** argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Null when a is the last argument, so a branch that takes a value has to test it before
        // use.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Returns false so that a branch can fail in one statement: a bare --frames leaves
        // "--frames needs a number of frames" in error.
        auto need = [&](const char* what) {
            error = a + " needs " + what;
            return false;
        };
        long n = 0;
        double d = 0;
        // A branch that uses value steps i once more, or the value would be read as the next
        // option. A negative seed wraps to unsigned, so -1 becomes the largest 64-bit number. When
        // an option is repeated, the later one wins.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--hold-throttle") o.holdThrottle = true;
        else if (a == "--no-ads") o.noAds = true;
        else if (a == "--no-analytics") o.noAnalytics = true;
        else if (a == "--timing") o.timing = true;
        else if (a == "--frames") { if (!ToLong(value, n) || n < 0) return need("a number of frames"); o.frames = n; ++i; }
        else if (a == "--level") { if (!ToLong(value, n)) return need("a level index"); o.level = static_cast<int>(n); ++i; }
        else if (a == "--levels") { if (!ToLong(value, n) || n < 1) return need("a number of levels"); o.levels = static_cast<int>(n); ++i; }
        else if (a == "--seed") { if (!ToLong(value, n)) return need("a number"); o.seed = static_cast<std::uint64_t>(n); ++i; }
        else if (a == "--after-seconds") { if (!ToDouble(value, d) || d < 0) return need("seconds"); o.afterSeconds = d; ++i; }
        else if (a == "--replay") { if (!value) return need("a file"); o.replay = value; ++i; }
        else if (a == "--script") { if (!value) return need("a file"); o.script = value; ++i; }
        else if (a == "--save-dir") { if (!value) return need("a folder"); o.saveDir = value; ++i; }
        else if (a == "--content") { if (!value) return need("a folder"); o.contentDir = value; ++i; }
        else if (a == "--report") { if (!value) return need("a folder"); o.reportDir = value; ++i; }
        else if (a == "--screenshot") { if (!value) return need("a file"); o.screenshot = value; ++i; }
        else if (a == "--night") o.night = true;
        else if (a == "--view") {
            // The position in this list is the result, so cab gives 1 and top gives 5; a new name
            // also needs the loop bound raised.
            static constexpr const char* kViews[] = {"chase", "cab", "wheel", "fixed", "cinematic", "top"};
            // Cleared first so that a wrong name fails even after an earlier valid --view.
            o.view = -1;
            // With no value the loop is skipped, since a std::string can't be built from null, and
            // the test below reports the error.
            for (int k = 0; k < 6 && value; ++k)
                if (std::string(value) == kViews[k]) o.view = k;
            if (o.view < 0) return need("one of chase, cab, wheel, fixed, cinematic, top");
            ++i;
        } else if (a == "--weather") {
            // Position counts here too: rain gives 2.
            static constexpr const char* kWeathers[] = {"clear", "cloudy", "rain", "fog", "storm"};
            o.weather = -1;
            for (int k = 0; k < 5 && value; ++k)
                if (std::string(value) == kWeathers[k]) o.weather = k;
            if (o.weather < 0) return need("one of clear, cloudy, rain, fog, storm");
            ++i;
        }
        else { error = "unknown option '" + a + "' (see --help)"; return false; }
    }
    // Combinations are not checked here: --levels parses without --autoplay.
    return true;
}

}  // namespace bus
