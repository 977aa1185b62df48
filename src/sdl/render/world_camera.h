// A top-down 2D camera over the ground plane: which world point sits where on the canvas, which
// way is up the screen, and how many canvas pixels a metre takes.
#pragma once
#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"
#include "sdl/point2.h"

namespace bus::sdl {

// World x/z with +z north; heading 0 faces +z and grows clockwise seen from above, so with a
// camera heading of 0 north is up and east is right. A camera heading h puts that heading up
// the screen: the chase view sets it to the bus's heading and the bus points up.
struct WorldBounds {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    bool Overlaps(float x0, float z0, float x1, float z1) const {
        return x1 >= minX && x0 <= maxX && z1 >= minZ && z0 <= maxZ;
    }
};

class WorldCamera {
public:
    // centre: world point (x, z) drawn at `anchor` on the canvas; zoom: canvas px per metre.
    void Set(float centreX, float centreZ, float headingDeg, float zoom, Point2 anchor, UiRect viewport);

    Point2 ToScreen(float x, float z) const {
        const float dx = x - cx_, dz = z - cz_;
        return {anchor_.x + zoom_ * (dx * rightX_ + dz * rightZ_), anchor_.y - zoom_ * (dx * fwdX_ + dz * fwdZ_)};
    }
    Point2 ToScreen(Vec3 p) const { return ToScreen(p.x, p.z); }
    Vec3 ToWorld(Point2 s) const;
    // Screen angle (degrees clockwise from up) of something facing this world heading.
    float ScreenAngle(float worldHeadingDeg) const { return worldHeadingDeg - heading_; }
    float Pixels(float metres) const { return metres * zoom_; }

    // The ground the viewport shows, as a world box, grown by `marginMetres`.
    WorldBounds Visible(float marginMetres = 0) const;
    bool Sees(float x, float z, float radiusMetres) const;

    float centreX() const { return cx_; }
    float centreZ() const { return cz_; }
    float heading() const { return heading_; }
    float zoom() const { return zoom_; }
    Point2 anchor() const { return anchor_; }
    const UiRect& viewport() const { return viewport_; }

private:
    float cx_ = 0, cz_ = 0, heading_ = 0, zoom_ = 8;
    Point2 anchor_{kCanvasWidth / 2, kCanvasHeight / 2};
    UiRect viewport_ = UiRect::FullCanvas();
    float fwdX_ = 0, fwdZ_ = 1, rightX_ = 1, rightZ_ = 0;
    WorldBounds visible_{};
};

}  // namespace bus::sdl
