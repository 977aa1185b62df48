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
// straight onto the frame, clipped to the map's rectangle. The texture is redrawn only when what
// it shows changes by a pixel (the bus moved or turned that much, a marker or a city part
// changed); other frames lay the last one over again.
class MinimapRenderer {
public:
    void SetCity(const CityGeometry& city);
    void Draw(const Engine& engine, const FrameView& frame, Painter& painter, const std::vector<char>* partShown);

    void Release() {
        picture_.Release();
        fresh_ = false;
    }  // while the GL context is still current

    float rangeMetres = 160;    // centre to edge, when the frame has no Minimap
    bool rotateWithTarget = true;
    const WorldCamera& camera() const { return camera_; }
    int redraws() const { return redraws_; }  // times the map's texture was drawn afresh

private:
    // What the texture shows, in whole pixels and steps a pixel apart at the map's rim.
    struct Look {
        int width = 0, height = 0;
        long x = 0, z = 0, turn = 0, arrow = 0;
        float zoom = 0;
        bool marker = false;
        long markerX = 0, markerY = 0;
        Uint32 markerColour = 0;
        const LineRenderer* route = nullptr;
        std::size_t routeCount = 0, routeFrom = 0;
        float routeSum = 0;  // the route's points summed: a new route with as many points differs
        bool operator==(const Look&) const = default;
    };
    const LineRenderer* FindRoute(const Engine& engine, const FrameView& frame);
    static std::size_t RouteFrom(const LineRenderer& route, float cx, float cz);
    void DrawIcons(Painter& p) const;
    void DrawContent(const FrameView& frame, Painter& p, const std::vector<char>* partShown, const LineRenderer* route,
                     std::size_t routeFrom, float cx, float cz);

    WorldMesh mesh_;
    std::vector<MapIcon> icons_;
    WorldCamera camera_;
    std::vector<LineRenderer*> lines_;
    Framebuffer picture_;
    Look drawn_;
    bool fresh_ = false;  // picture_ holds drawn_
    std::vector<char> partsDrawn_;
    int redraws_ = 0;
};

}  // namespace bus::sdl
