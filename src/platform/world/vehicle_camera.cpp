#include "platform/world/vehicle_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/anim/vehicle_look.h"
#include "platform/core/game_object.h"

namespace bus {

namespace {
GameObject* FindDescendant(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (GameObject* child : root->children()) {
        if (child->name == name) return child;
        if (GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// Shortest signed turn from a to b, degrees.
float DeltaAngle(float a, float b) {
    float d = WrapDegrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

// The way the target faces on the ground (degrees), from its nose: one arc tangent where the
// full Euler angles take three, and the same for a bus that only leans.
float HeadingOf(const GameObject& target) {
    const Vec3 nose = target.forward();
    return WrapDegrees(std::atan2(nose.x, nose.z) * kRad2Deg);
}

// The point `metres` behind a heading's origin on the ground: one sine and cosine, no rotation.
Vec3 Behind(float headingDeg, float metres) {
    const float h = headingDeg * kDeg2Rad;
    return {-std::sin(h) * metres, 0, -std::cos(h) * metres};
}

// The half angle's cosine and sine of the angle whose cosine and sine are c and s.
void HalfAngle(float c, float s, float& halfCos, float& halfSin) {
    halfCos = std::sqrt(std::max(0.0f, (1 + c) * 0.5f));
    halfSin = std::copysign(std::sqrt(std::max(0.0f, (1 - c) * 0.5f)), s);
}
}  // namespace

// Heading then pitch, each turned by its half angle straight from the direction: the camera
// needs no angles, so it takes no arc tangents.
Quat VehicleCamera::LookAt(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float length = std::sqrt(flat * flat + d.y * d.y);
    float ch = 1, sh = 0, cp = 1, sp = 0;
    if (flat > 0) HalfAngle(d.z / flat, d.x / flat, ch, sh);
    if (length > 0) HalfAngle(flat / length, -d.y / length, cp, sp);  // positive looks down
    return {ch * cp, ch * sp, sh * cp, -sh * sp};
}

GameObject* VehicleCamera::FindPoint(const std::string& name) const { return FindDescendant(target_, name); }

void VehicleCamera::SetTarget(GameObject* target) {
    target_ = target;
    // The driver sits just behind the windscreen of whichever bus this is: a fixed seat would
    // put the eye outside a short bus and far back in a long one.
    if (const BodyLook* body = target ? target->GetComponent<BodyLook>() : nullptr) {
        firstPersonOffset.x = -body->width / 2 + kSeatFromSide;
        firstPersonOffset.z = body->length / 2 - kSeatFromFront;
    }
    upPoint_ = FindPoint(upPointName);
    downPoint_ = FindPoint(downPointName);
    if (!Available(view())) cameraIndex_ = 0;
    ResetToView();
}

bool VehicleCamera::Available(CameraView v) const {
    if (v == CameraView::UpPoint) return upPoint_ != nullptr;
    if (v == CameraView::DownPoint) return downPoint_ != nullptr;
    return true;
}

void VehicleCamera::SetView(CameraView v) {
    int index = static_cast<int>(v);
    cameraIndex_ = index >= 0 && index < kCameraViewCount && Available(v) ? index : 0;
    ResetToView();
}

void VehicleCamera::SetCameraIndex(int index) {
    SetView(index >= 0 && index < kCameraViewCount ? static_cast<CameraView>(index) : CameraView::Chase);
}

void VehicleCamera::ChangeView() {
    int next = cameraIndex_;
    for (int i = 0; i < kCameraViewCount; ++i) {
        next = (next + 1) % kCameraViewCount;
        if (Available(static_cast<CameraView>(next))) break;
    }
    cameraIndex_ = next;
    ResetToView();
}

void VehicleCamera::ResetToView() {
    if (target_) {
        chaseHeading_ = HeadingOf(*target_);
        orbit_ = 0;
        if (view() == CameraView::Fixed) PlaceFixedPoint();
        Place(true, 0);
    }
    resetToView.Raise(view());
}

void VehicleCamera::OnSceneStart() {
    if (target_) ResetToView();
}

void VehicleCamera::OnFrame() {
    if (target_ && target_->destroyed()) target_ = upPoint_ = downPoint_ = nullptr;
    if (!target_) return;
    Place(false, static_cast<float>(engine().time().deltaTime));
}

// The share of the way the chase view closes in a frame of dt seconds; frames mostly last the
// same, so the exponential is worked out again only when dt or the rate changes.
float VehicleCamera::CloseBy(float dt) {
    if (dt != closeDt_ || followRate != closeRate_) {
        closeDt_ = dt;
        closeRate_ = followRate;
        closeShare_ = 1.0f - std::exp(-followRate * dt);
    }
    return closeShare_;
}

void VehicleCamera::PlaceFixedPoint() {
    fixedPoint_ = target_->position() + target_->forward() * fixedAhead + target_->right() * fixedSide +
                  Vec3{0, fixedHeight, 0};
}

void VehicleCamera::Place(bool snap, float dt) {
    Vec3 at;
    Quat turn;
    target_->WorldPose(at, turn);
    // The chase view behind a bus standing still settles where one more frame changes nothing:
    // from there, while the bus and the view's figures stay as they were, it stays put.
    ChaseRest chase;
    if (view() == CameraView::Chase && !snap) {
        chase = {at, turn, chaseHeading_, position_, CloseBy(dt), chaseDistance, chaseHeight, chaseLookHeight};
        if (chaseSettled_ && chase == settledAt_ && gameObject().position() == placedAt_ &&
            gameObject().rotation() == placedTurn_)
            return;
    }
    const float heading = HeadingOf(*target_);
    switch (view()) {
        case CameraView::Chase: {
            float k = snap ? 1.0f : CloseBy(dt);
            chaseHeading_ = WrapDegrees(chaseHeading_ + DeltaAngle(chaseHeading_, heading) * k);
            Vec3 back = Behind(chaseHeading_, chaseDistance);
            Vec3 want = at + back + Vec3{0, chaseHeight, 0};
            position_ = snap ? want : Vec3::Lerp(position_, want, k);
            rotation_ = LookAt(position_, at + Vec3{0, chaseLookHeight, 0});
            break;
        }
        case CameraView::FirstPerson:
        case CameraView::Wheel: {
            Vec3 offset = view() == CameraView::Wheel ? wheelOffset : firstPersonOffset;
            position_ = target_->TransformPoint(offset);
            rotation_ = target_->rotation();
            break;
        }
        case CameraView::Fixed:
            if (Vec3::Distance(fixedPoint_, at) > fixedRange) PlaceFixedPoint();
            position_ = fixedPoint_;
            rotation_ = LookAt(position_, at + Vec3{0, chaseLookHeight, 0});
            break;
        case CameraView::Cinematic: {
            orbit_ = WrapDegrees(orbit_ + cinematicSpeed * dt);
            Vec3 around = Behind(heading + orbit_, cinematicRadius);
            position_ = at + around + Vec3{0, cinematicHeight, 0};
            rotation_ = LookAt(position_, at + Vec3{0, chaseLookHeight, 0});
            break;
        }
        case CameraView::Top:
            position_ = at + Vec3{0, topHeight, 0};
            static const Quat kLookDown = Quat::Euler(90, 0, 0);
            rotation_ = Quat::Heading(heading) * kLookDown;
            break;
        case CameraView::UpPoint:
        case CameraView::DownPoint: {
            GameObject* point = view() == CameraView::UpPoint ? upPoint_ : downPoint_;
            if (!point || point->destroyed()) {
                position_ = at;
                rotation_ = Quat::Heading(heading);  // the bus's frame without its lean
                break;
            }
            position_ = point->position();
            rotation_ = point->rotation();
            break;
        }
    }
    gameObject().SetPosition(position_);
    gameObject().SetRotation(rotation_);
    chaseSettled_ = view() == CameraView::Chase && !snap && chaseHeading_ == chase.chaseHeading &&
                    position_ == chase.position;
    settledAt_ = chase;
    placedAt_ = gameObject().position();
    placedTurn_ = gameObject().rotation();
}

}  // namespace bus
