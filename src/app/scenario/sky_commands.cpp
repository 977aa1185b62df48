/*
 * Adds the commands that set the hour, weather and temperature of the scene's sky. A handler turns
 * its argument into a number with Number and fetches the sky through Sky; both fill `error` when
 * they fail, so the handler only has to return false. The sky is looked up on each call, so a
 * command acts on the scene active at that moment.
 */
#include "app/scenario/sky_commands.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/scenario/runner.h"
#include "platform/core/engine.h"
#include "platform/sky/sky_system.h"

namespace bus::scenario {

namespace {

// Accepts a token only if strtod consumes it whole: `12x` stops at the x and fails, and `inf` or
// `1e999` fails the finite test. The empty test is needed because strtod then stops at once on the
// terminator, which looks like success. `out` is overwritten even on failure.
bool Number(const Token& t, double& out, std::string& error) {
    char* end = nullptr;
    out = std::strtod(t.text.c_str(), &end);
    if (t.quoted || t.text.empty() || *end != '\0' || !std::isfinite(out)) {
        error = "'" + t.text + "' is not a number";
        return false;
    }
    return true;
}

SkySystem* Sky(Engine& engine, std::string& error) {
    SkySystem* sky = engine.FindFirstActive<SkySystem>();
    if (!sky) error = "the scene has no sky system";
    return sky;
}

}  // namespace

void AddSkyCommands(Runner& runner, Engine& engine) {
    runner.AddCommand("sky-hour", [&engine](const std::vector<Token>& t, std::string& error) {
        double hour = 0;
        if (t.size() != 2) return (error = "usage: sky-hour H"), false;
        if (!Number(t[1], hour, error)) return false;
        // Half-open range: 23.5 passes, 24 is refused and midnight is written 0.
        if (hour < 0 || hour >= 24) return (error = "the hour must be from 0 to below 24"), false;
        SkySystem* sky = Sky(engine, error);
        if (sky) sky->SetHour(static_cast<float>(hour));
        return sky != nullptr;
    });
    runner.AddCommand("sky-weather", [&engine](const std::vector<Token>& t, std::string& error) {
        double index = 0;
        if (t.size() != 2) return (error = "usage: sky-weather I"), false;
        if (!Number(t[1], index, error)) return false;
        // Whole numbers only, so the cast below loses nothing: with 4 presets, `3` and `3.0` pass
        // while `2.5` and `4` fail.
        if (index != std::floor(index) || index < 0 || index >= SkySystem::PresetCount())
            return (error = "no weather preset " + t[1].text + " (0 to " + std::to_string(SkySystem::PresetCount() - 1) + ")"), false;
        SkySystem* sky = Sky(engine, error);
        if (sky) sky->ChangeWeather(static_cast<int>(index), true);
        return sky != nullptr;
    });
    runner.AddCommand("sky-temperature", [&engine](const std::vector<Token>& t, std::string& error) {
        if (t.size() != 2) return (error = "usage: sky-temperature C|free"), false;
        SkySystem* sky = Sky(engine, error);
        if (!sky) return false;
        // Only the bare word releases the hold; a quoted "free" goes on to Number, which refuses
        // quoted tokens.
        if (t[1].text == "free" && !t[1].quoted) {
            sky->ReleaseTemperature();
            return true;
        }
        double celsius = 0;
        if (!Number(t[1], celsius, error)) return false;
        sky->HoldTemperature(static_cast<float>(celsius));
        return true;
    });
}

}  // namespace bus::scenario
