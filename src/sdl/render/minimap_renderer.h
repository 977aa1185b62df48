// The minimap in a corner: light roads on dark blocks, the stations with their symbols, the
// route line ahead, the next stop's marker and the bus at the centre, north up or turning with
// the bus.
#pragma once
#include <vector>

#include "sdl/frame_view.h"
#include "sdl/render/city_geometry.h"
#include "sdl/render/gl/framebuffer.h"
#include "sdl/render/painter.h"
#include "sdl/render/world_camera.h"
#include "sdl/render/world_mesh.h"

namespace bus {
class Engine;
class LineRenderer;
}  // namespace bus

namespace bus::sdl {

// The map's turn and range come from the scene's Minimap component when the frame names one
// (its zoom is the metres from the centre to the edge), else from the fields here. The map's
// content is drawn into a texture of the map's size and laid over the frame as one picture (so a
// 3D world under it leaves it alone); where no offscreen target can be made it is drawn
// straight onto the frame, clipped to the map's rectangle.
class MinimapRenderer {
public:
    void SetCity(const CityGeometry& city);
    void Draw(const Engine& engine, const FrameView& frame, Painter& painter, const std::vector<char>* partShown);

    void Release() { picture_.Release(); }  // while the GL context is still current

    float rangeMetres = 160;    // centre to edge, when the frame has no Minimap
    bool rotateWithTarget = true;
    const WorldCamera& camera() const { return camera_; }

private:
    void DrawIcons(Painter& p) const;
    void DrawContent(const Engine& engine, const FrameView& frame, Painter& p, const std::vector<char>* partShown,
                     float cx, float cz);

    WorldMesh mesh_;
    std::vector<MapIcon> icons_;
    WorldCamera camera_;
    std::vector<LineRenderer*> lines_;
    Framebuffer picture_;
};

}  // namespace bus::sdl
