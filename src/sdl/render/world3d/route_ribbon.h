// The route line on the road in 3D: a ribbon a little above the asphalt along the level's line
// renderer, and a beacon over the next place the level sends the bus until it gets there. Rebuilt each frame into
// storage kept from frame to frame (the line moves as the bus goes along it).
#pragma once
#include "sdl/frame_view.h"
#include "sdl/render/world3d/gpu_mesh.h"

namespace bus::sdl {

class RouteRibbon {
public:
    // Builds and uploads this frame's ribbon; `time` in seconds makes the beacon pulse.
    void Update(const FrameView& frame, double time, GLuint instanceBuffer);
    // Draws it with the lit program bound; true when something was drawn.
    bool Draw(GLuint instanceBuffer) const;
    void Release() { gpu_.Release(); }
    // The beacon goes out while the bus is this close to it.
    static constexpr float kArrivedMetres = 14;

private:
    MeshData mesh_;
    GpuMesh gpu_;
};

}  // namespace bus::sdl
