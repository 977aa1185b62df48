#include "level/path_vizualizer.h"

#include <algorithm>
#include <string>

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/anim/line_renderer.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

namespace {
Vec3 OnLine(Vec3 p) { return {p.x, PathVizualizer::kLineHeight, p.z}; }
}  // namespace

void PathVizualizer::Describe(ClassBuilder<PathVizualizer>& b) {
    b.Field("lineRenderer", &PathVizualizer::lineRenderer)
        .Field("pathMain", &PathVizualizer::pathMain)
        .Field("Player", &PathVizualizer::Player)
        .Op("RemoveFromList", &PathVizualizer::RemoveFromList)
        .Op("RemoveSavedPoints", &PathVizualizer::RemoveSavedPoints);
}

void PathVizualizer::OnSceneStart() {
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<LineRenderer>();
    darawPoints.reserve(pathMain.size());  // the list only shrinks from here
}

void PathVizualizer::OnFrame() {
    if (!Player) {
        // The level controller adopts its bus at scene start; the line follows from the next frame.
        if (BusSetting* controller = engine().FindFirstActive<BusSetting>()) Player = controller->Bus;
        return;
    }
    // n positions for n points left: the bus, then every point but the last.
    const std::size_t n = pathMain.size();
    darawPoints.resize(n);
    if (n > 0) darawPoints[0] = OnLine(Player->position());
    for (std::size_t i = 1; i < n; ++i) {
        const GameObject* point = pathMain[i - 1];
        darawPoints[i] = point ? OnLine(point->position()) : darawPoints[i - 1];
    }
    if (lineRenderer) lineRenderer->SetPositions(darawPoints);
}

void PathVizualizer::RemoveFromList(GameObject* obj) {
    KeyValueStore& store = LevelStore(engine());
    const auto found = std::find(pathMain.begin(), pathMain.end(), obj);
    if (found != pathMain.end()) store.WriteInt(keys::kPathIndex, static_cast<int>(found - pathMain.begin()));

    // A point missing from the list trims by the index stored before, which may be any number.
    const long long k = store.ReadInt(keys::kPathIndex);
    std::size_t count = 0;
    if (k >= 0) count = static_cast<std::size_t>(std::min<long long>(k + 1, static_cast<long long>(pathMain.size())));
    if (k < 0 || static_cast<std::size_t>(k) >= pathMain.size())
        engine().log().Write(gameObject().name + ": PathIndex " + std::to_string(k) + " with " +
                             std::to_string(pathMain.size()) + " route points left; removing " +
                             std::to_string(count));

    for (std::size_t i = 0; i < count; ++i)
        if (pathMain[i]) pathMain[i]->SetActive(false);
    pathMain.erase(pathMain.begin(), pathMain.begin() + static_cast<std::ptrdiff_t>(count));
    if (pathMain.empty()) gameObject().SetActive(false);
}

void PathVizualizer::RemoveSavedPoints() {}

}  // namespace bus
