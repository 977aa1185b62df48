// The route line: a polyline from the driven bus through the route points still ahead.
//
// Route points leave pathMain as the bus passes them (RemoveFromList, called by PathHelper); the
// line hides its own object once none is left. Every frame it rebuilds its positions into
// darawPoints, a buffer it keeps, so a steady frame allocates nothing. Level designers set:
// lineRenderer (width, colour) and pathMain, every route point of the level in driving order.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;
class LineRenderer;

class PathVizualizer : public Component {
public:
    static constexpr float kLineHeight = 30;  // world units: every position is drawn at this height

    LineRenderer* lineRenderer = nullptr;   // (scene) draws the positions; this object's own when unset
    std::vector<GameObject*> pathMain;      // (scene) route points still ahead, in route order
    GameObject* Player = nullptr;           // (code) the driven bus; Resume() of the garage resets it
    std::vector<Vec3> darawPoints;          // (code) what the line renderer was last given

    // darawPoints is not listed: the registry holds no lists of positions.
    static void Describe(ClassBuilder<PathVizualizer>& b);

    void OnSceneStart() override;
    void OnFrame() override;
    // `obj` is the route point just passed: it and every point before it leave the list, hidden.
    void RemoveFromList(GameObject* obj);
    void RemoveSavedPoints();  // kept for the scene's bindings; there is nothing to do
};

}  // namespace bus
