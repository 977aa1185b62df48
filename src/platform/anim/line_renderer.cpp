/*
 * Checks an index against the point count before touching the list, so a wrong one neither reads
 * nor writes outside it.
 */
#include "platform/anim/line_renderer.h"

namespace bus {

// A negative count must become 0 before the cast, which would make it huge.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions_[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vec3{};
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) { positions_.assign(positions.begin(), positions.end()); }

}  // namespace bus
