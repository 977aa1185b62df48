// Moves the top-down camera with its target for the chosen view: where the target sits on the
// screen, how far out the camera is and which way is up, eased when the view changes.
#pragma once
#include "sdl/render/world_camera.h"
#include "sdl/render/world_view.h"

namespace bus {
class GameObject;
}

namespace bus::sdl {

// The target's own position is followed exactly, so the bus never swims on the screen; what is
// eased (rate per second) is the framing around it: the offset of the view's centre from the
// target, the zoom, the screen anchor and the turn. The chase view's turn follows the bus's
// heading with a little lag, which shows the bus yawing in a bend.
class CameraRig {
public:
    struct Framing {
        float zoom = 7;          // canvas px per metre
        float ahead = 0;         // metres ahead of the target the view centres on
        float side = 0;          // metres to the target's right
        float anchorY = 0.5f;    // share of the viewport height where that centre sits
        bool turns = true;       // up the screen follows the target's heading
    };

    static Framing FramingFor(WorldView view, float targetLength, float targetWidth, float speedKmh);

    // dt: real seconds since the last update; a first update, a new target or a jump of more
    // than 50 m snaps instead of easing.
    void Update(const GameObject* target, WorldView view, float dt, UiRect viewport);
    // Without a target: a fixed view of a world point.
    void LookAt(float x, float z, float headingDeg, float zoom, UiRect viewport);

    const WorldCamera& camera() const { return camera_; }
    WorldView view() const { return view_; }
    float followRate = 5.0f;   // 1/s, framing ease
    float turnRate = 4.0f;     // 1/s, chase turn

private:
    WorldCamera camera_;
    const GameObject* target_ = nullptr;
    WorldView view_ = WorldView::Chase;
    float x_ = 0, z_ = 0;  // last target position, for speed and jump detection
    float heading_ = 0;    // current camera heading, degrees
    float zoom_ = 7, ahead_ = 0, side_ = 0, anchorY_ = 0.5f;
    float speedKmh_ = 0;
    bool primed_ = false;
};

}  // namespace bus::sdl
