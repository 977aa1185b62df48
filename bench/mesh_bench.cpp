// How long the 3D city takes to build for each level, as at a level's load.
#include <benchmark/benchmark.h>

#include "app/city_from_level.h"
#include "content/content_loader.h"
#include "sdl/render/world3d/city_mesh.h"

namespace {

// The static is filled on the first call and lives until exit, so the levels load once and
// references into them stay valid across runs.
const bus::ContentSet& Content() {
    static const bus::ContentSet set = bus::LoadContent();
    return set;
}

void BM_CityMesh(benchmark::State& state) {
    const bus::LevelData& level = Content().levels[static_cast<std::size_t>(state.range(0))];
    const bus::sdl::CityGeometry city = bus::CityFromLevel(level);
    bus::sdl::CityMesh mesh;
    for (auto _ : state) {
        // Only the build is timed; converting the level to city geometry happens before the loop.
        bus::sdl::BuildCityMesh(city, mesh);
        benchmark::DoNotOptimize(mesh.mesh.indices.data());
    }
    state.SetLabel(level.name);
    state.counters["triangles"] = static_cast<double>(mesh.mesh.indices.size() / 3);
    state.counters["vertices"] = static_cast<double>(mesh.mesh.vertices.size());
    state.counters["chunks"] = static_cast<double>(mesh.chunks.size());
    state.counters["trees"] = static_cast<double>(mesh.trees.size());
}
// Both ends are included, giving levels 0 to 10. The index is unchecked, so the content must hold
// at least 11 levels.
BENCHMARK(BM_CityMesh)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
