// Cost of drawing a label: laid out, shaped and uploaded on a cache miss; looked up on a hit.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "sdl/render/gl/offscreen_gl.h"
#include "sdl/text/text_renderer.h"
#include "state/message_catalogue.h"

namespace {

using namespace bus::sdl;

// The speed-camera fine in the eleven languages.
const auto& kLines = bus::messages::kOverSpeedFine.text;  // in the order of LanguageId
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr int kSizePx = 28;

// An offscreen GL context, so the benchmark needs no display.
struct Canvas {
    OffscreenGl gl;
    FontSet fonts;
    std::string error = fonts.Open();
    std::unique_ptr<TextRenderer> text;

    explicit Canvas(std::size_t capacity) {
        if (error.empty() && !gl.Open(64, 64)) error = gl.error();
        if (error.empty()) text = std::make_unique<TextRenderer>(fonts, capacity);
    }
    ~Canvas() { text.reset(); }  // textures before their context
};

// Every call misses: a one-entry cache cycling through eleven labels. Arg: wrap width in px
// (0 = one line).
void BM_TextRenderMiss(benchmark::State& state) {
    Canvas canvas(1);
    if (!canvas.error.empty()) {
        state.SkipWithError(canvas.error.c_str());
        return;
    }
    const int maxWidth = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        const RenderedText shown =
            canvas.text->Render(kLines[i], kSizePx, kWhite, maxWidth, TextAlign::Centre);
        benchmark::DoNotOptimize(shown.texture);
        i = (i + 1) % 11;
    }
    if (canvas.text->Hits() != 0) state.SkipWithError("a miss benchmark hit the cache");
    state.SetLabel("per label, 11 languages");
}
BENCHMARK(BM_TextRenderMiss)->Arg(0)->Arg(240)->Unit(benchmark::kMicrosecond);

// The HUD's steady case: the eleven labels are cached; each iteration draws all of them.
void BM_TextRenderHit(benchmark::State& state) {
    Canvas canvas(TextRenderer::kDefaultCapacity);
    if (!canvas.error.empty()) {
        state.SkipWithError(canvas.error.c_str());
        return;
    }
    for (std::string_view line : kLines) {
        canvas.text->Render(line, kSizePx, kWhite, 0, TextAlign::Centre);
    }
    const long before = bench_alloc::count.load();
    const std::uint64_t missesBefore = canvas.text->Misses();
    for (auto _ : state) {
        for (std::string_view line : kLines) {
            const RenderedText shown =
                canvas.text->Render(line, kSizePx, kWhite, 0, TextAlign::Centre);
            benchmark::DoNotOptimize(shown.texture);
        }
    }
    const double lookups = static_cast<double>(state.iterations()) * 11;
    state.counters["allocs_per_hit"] =
        static_cast<double>(bench_alloc::count.load() - before) / lookups;
    state.counters["ns_per_hit"] =
        benchmark::Counter(lookups, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (canvas.text->Misses() != missesBefore) state.SkipWithError("a hit benchmark missed");
}
BENCHMARK(BM_TextRenderHit);

}  // namespace

BENCHMARK_MAIN();
