// Draws a polyline through a list of world positions (the route line). The list keeps its
// storage, so rebuilding it every frame allocates nothing once it has grown.
#pragma once
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace bus {

class LineRenderer : public Component {
public:
    float width = 1;  // metres
    Color color;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New positions are at the origin; shrinking keeps the storage for the next growth.
    void SetPositionCount(int count);
    // An index outside the count is ignored.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;  // the origin outside the count
    // Replaces the whole list; the count becomes the number given.
    void SetPositions(std::span<const Vec3> positions);
    const std::vector<Vec3>& positions() const { return positions_; }

    bool shown() const { return isActiveAndEnabled(); }

private:
    std::vector<Vec3> positions_;
};

}  // namespace bus
