/*
 * Derives temperature, darkness, rain, fog and sky colour on demand from the hour and two weather
 * presets, so readers depend on no update having run. Only the night flag is kept between frames,
 * because an event needs the earlier value to compare with. OnFrame advances the hour and then
 * lets WatchNight fire on a change; SetHour does the same once OnSceneStart has run.
 */
#include "platform/sky/sky_system.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"

namespace bus {

namespace {

constexpr float kPi = 3.14159265f;

// Needs from and to to differ, as their difference is the divisor.
float SmoothStep(float from, float to, float x) {
    const float t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float WrapHour(float h) {
    h = std::fmod(h, 24.0f);
    return h < 0 ? h + 24.0f : h;
}

// 0 at 03:00, 1 at 15:00: how far the day has warmed.
float Warmth(float hour) { return 0.5f - 0.5f * std::cos(2 * kPi * (hour - 3.0f) / 24.0f); }

}  // namespace

void SkySystem::Fire(const std::vector<std::function<void()>>& listeners) {
    for (const auto& f : listeners)
        if (f) f();
}

void SkySystem::SetHour(float hour) {
    // An infinite or NaN hour would leave fmod as NaN and stay in hour_ through each later frame.
    hour_ = WrapHour(std::isfinite(hour) ? hour : 0.0f);
    if (started_) WatchNight();
    else night_ = Daylight() < 0.5f;
}

void SkySystem::ChangeWeather(int index, bool now) {
    if (index < 0 || index >= PresetCount()) {
        engine().log().Write("ChangeWeather: no weather preset " + std::to_string(index));
        return;
    }
    // A change in the middle of a blend starts from what shows now, rounded to the nearer preset.
    previous_ = Blend() < 0.5f ? previous_ : weather_;
    weather_ = index;
    // The far-past start puts Blend() at 1 straight away.
    blendStart_ = now ? -1e9 : engine().time().gameTime;
    Fire(weatherChanged);
}

float SkySystem::Blend() const {
    if (blendSeconds <= 0) return 1;
    return Clamp01(static_cast<float>((engine().time().gameTime - blendStart_) / blendSeconds));
}

template <class F>
float SkySystem::Mixed(F field) const {
    return Lerp(field(kWeatherPresets[previous_]), field(kWeatherPresets[weather_]), Blend());
}

float SkySystem::Temperature() const {
    if (held_) return heldTemperature_;
    const float w = Warmth(hour_);
    // For clear weather and a mean of 20: 15 degrees at 03:00, 26 at 15:00.
    return meanTemperature + Mixed([w](const WeatherPreset& p) { return Lerp(p.coldest, p.warmest, w); });
}

void SkySystem::HoldTemperature(float celsius) {
    held_ = true;
    heldTemperature_ = celsius;
}

void SkySystem::ReleaseTemperature() { held_ = false; }

float SkySystem::Daylight() const {
    // One ramp rises, the other falls: at 18:45 the product is exactly 0.5, which still counts as
    // day.
    return SmoothStep(5.5f, 7.0f, hour_) * (1.0f - SmoothStep(18.0f, 19.5f, hour_));
}

float SkySystem::NightAmount() const {
    const float light = Mixed([](const WeatherPreset& p) { return p.light; });
    return Clamp01(1.0f - Daylight() * light);
}

float SkySystem::RainAmount() const { return Mixed([](const WeatherPreset& p) { return p.rain; }); }
float SkySystem::FogAmount() const { return Mixed([](const WeatherPreset& p) { return p.fog; }); }

Color SkySystem::SkyColour() const {
    // At full night red and green keep 0.15 of the preset and blue 0.405, so the sky goes dark
    // blue, not black.
    const float d = 0.15f + 0.85f * Daylight();
    return {Mixed([](const WeatherPreset& p) { return p.sky.r; }) * d,
            Mixed([](const WeatherPreset& p) { return p.sky.g; }) * d,
            Mixed([](const WeatherPreset& p) { return p.sky.b; }) * (0.3f + 0.7f * d), 1};
}

void SkySystem::WatchNight() {
    const bool night = Daylight() < 0.5f;
    if (night == night_) return;
    // Stored before the listeners run, so one that reads isNight() or calls SetHour() meets the
    // new state.
    night_ = night;
    Fire(night ? nightFalls : dayBreaks);
}

void SkySystem::OnSceneStart() {
    started_ = true;
    night_ = Daylight() < 0.5f;
    // The lights take the hour the level starts at (a level after a night one starts with the
    // street lamps still on), and the weather it starts in is reported like any change.
    Fire(night_ ? nightFalls : dayBreaks);
    Fire(weatherChanged);
}

void SkySystem::OnFrame() {
    if (dayMinutes > 0) hour_ = WrapHour(hour_ + static_cast<float>(engine().time().deltaTime) * 24.0f / (dayMinutes * 60.0f));
    WatchNight();
}

}  // namespace bus
