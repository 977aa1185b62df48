/*
 * Turns a target's position, heading and size into a camera placement each frame. Update measures
 * the speed from the last stored position, asks FramingFor for the goal framing, then snaps or
 * eases the stored framing towards it and hands the result to the camera. Since speed, jumps and
 * easing rest on the stored state, Update has to run once a frame. LookAt drops that state, so the
 * next target snaps into place.
 */
#include "sdl/render/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace bus::sdl {

namespace {

// Share of the canvas height where the chase view keeps the bus's middle: a long bus still ends
// above the dashboard panel, which starts at 596 of 720.
constexpr float kChaseBusAt = 0.69f;

// The exponential makes the result independent of the frame rate: two steps of dt/2 land where one
// step of dt does. At rate 5 and dt 0.1 it covers 39% of the gap.
float Ease(float current, float goal, float rate, float dt) {
    return current + (goal - current) * (1.0f - std::exp(-rate * dt));
}

// Shortest turn from a to b, degrees in (-180, 180].
float TurnBetween(float a, float b) {
    // From 350 to 10 the difference is -340, which becomes a turn of +20 through north.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Without a box collider the size stays 12 by 2.55 m.
void TargetSize(const GameObject& target, float& length, float& width) {
    length = 12;
    width = 2.55f;
    if (const Collider* c = target.GetComponent<Collider>(); c && c->shape == ColliderShape::Box) {
        length = std::max(c->size.z, 1.0f);
        width = std::max(c->size.x, 1.0f);
    }
}

}  // namespace

CameraRig::Framing CameraRig::FramingFor(WorldView view, float length, float width, float speedKmh) {
    const float fast = std::clamp(speedKmh / 90.0f, 0.0f, 1.0f);
    switch (view) {
        case WorldView::Top: return {4.5f, 0, 0, 0.5f, false};
        case WorldView::Close: return {15.0f - 3.0f * fast, length / 2 + 12 + 8 * fast, 0, 0.58f, true};
        case WorldView::Door: return {21.0f, length / 2 - 3.0f, width / 2 + 1.6f, 0.5f, true};
        case WorldView::Chase: break;
    }
    // Farther out and more road ahead as the bus speeds up. The bus itself stays at one height
    // on the screen, above the dashboard panel along the bottom, however far ahead the view looks.
    const float zoom = 10.0f - 3.0f * fast;
    const float ahead = 9 + 14 * fast;
    // Taking the look-ahead's pixels off the anchor holds the bus still: at rest 9 m * 10 px is 90
    // px, so the centre sits at 0.69 - 0.125 = 0.565 of a 720 px canvas.
    return {zoom, ahead, 0, kChaseBusAt - ahead * zoom / kCanvasHeight, true};
}

void CameraRig::LookAt(float x, float z, float headingDeg, float zoom, UiRect vp) {
    target_ = nullptr;
    primed_ = false;
    camera_.Set(x, z, headingDeg, zoom, {vp.x + vp.w / 2, vp.y + vp.h / 2}, vp);
}

void CameraRig::Update(const GameObject* target, WorldView view, float dt, UiRect vp) {
    if (!target) {
        // Without a target the view stays where it is, but a changed viewport still takes effect.
        camera_.Set(camera_.centreX(), camera_.centreZ(), camera_.heading(), camera_.zoom(), camera_.anchor(), vp);
        return;
    }
    dt = std::clamp(dt, 0.0f, 0.25f);
    const Vec3 pos = target->position();
    const float heading = target->heading();
    float length = 12, width = 2.55f;
    TargetSize(*target, length, width);

    const bool jumped = std::hypot(pos.x - x_, pos.z - z_) > 50.0f;
    const bool snap = !primed_ || target != target_ || jumped;
    // A dt of 0 would divide by zero here. The speed is eased too, so uneven frames don't make the
    // zoom tremble.
    if (!snap && dt > 0) speedKmh_ = Ease(speedKmh_, std::hypot(pos.x - x_, pos.z - z_) / dt * 3.6f, 2.0f, dt);
    if (snap) speedKmh_ = 0;
    const Framing f = FramingFor(view, length, width, speedKmh_);
    const float goalHeading = f.turns ? heading : 0.0f;
    if (snap) {
        zoom_ = f.zoom;
        ahead_ = f.ahead;
        side_ = f.side;
        anchorY_ = f.anchorY;
        heading_ = goalHeading;
    } else {
        zoom_ = Ease(zoom_, f.zoom, followRate, dt);
        ahead_ = Ease(ahead_, f.ahead, followRate, dt);
        side_ = Ease(side_, f.side, followRate, dt);
        anchorY_ = Ease(anchorY_, f.anchorY, followRate, dt);
        const float rate = view == view_ ? turnRate : followRate;
        heading_ += TurnBetween(heading_, goalHeading) * (1.0f - std::exp(-rate * dt));
    }
    heading_ = WrapDegrees(heading_);
    target_ = target;
    view_ = view;
    x_ = pos.x;
    z_ = pos.z;
    primed_ = true;

    const Vec3 fwd = target->forward();
    const Vec3 right = target->right();
    // The offsets are in ground metres, so a tilted direction is scaled back to unit length; the
    // floor avoids dividing by zero.
    const float fl = std::max(std::hypot(fwd.x, fwd.z), 1e-4f);
    const float rl = std::max(std::hypot(right.x, right.z), 1e-4f);
    const float cx = pos.x + fwd.x / fl * ahead_ + right.x / rl * side_;
    const float cz = pos.z + fwd.z / fl * ahead_ + right.z / rl * side_;
    camera_.Set(cx, cz, heading_, zoom_, {vp.x + vp.w / 2, vp.y + vp.h * anchorY_}, vp);
}

}  // namespace bus::sdl
