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
}  // namespace

Quat VehicleCamera::LookAt(Vec3 from, Vec3 to) {
    Vec3 d = to - from;
    float flat = std::hypot(d.x, d.z);
    float heading = std::atan2(d.x, d.z) * kRad2Deg;
    float pitch = std::atan2(-d.y, flat) * kRad2Deg;  // positive looks down
    return Quat::Euler(pitch, heading, 0);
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
        chaseHeading_ = target_->heading();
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

void VehicleCamera::PlaceFixedPoint() {
    fixedPoint_ = target_->position() + target_->forward() * fixedAhead + target_->right() * fixedSide +
                  Vec3{0, fixedHeight, 0};
}

void VehicleCamera::Place(bool snap, float dt) {
    const Vec3 at = target_->position();
    const float heading = target_->heading();
    const Quat flat = Quat::Heading(heading);  // the bus's frame without its lean
    switch (view()) {
        case CameraView::Chase: {
            float k = snap ? 1.0f : 1.0f - std::exp(-followRate * dt);
            chaseHeading_ = WrapDegrees(chaseHeading_ + DeltaAngle(chaseHeading_, heading) * k);
            Vec3 back = Quat::Heading(chaseHeading_) * Vec3{0, 0, -chaseDistance};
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
            Vec3 around = Quat::Heading(heading + orbit_) * Vec3{0, 0, -cinematicRadius};
            position_ = at + around + Vec3{0, cinematicHeight, 0};
            rotation_ = LookAt(position_, at + Vec3{0, chaseLookHeight, 0});
            break;
        }
        case CameraView::Top:
            position_ = at + Vec3{0, topHeight, 0};
            rotation_ = flat * Quat::Euler(90, 0, 0);
            break;
        case CameraView::UpPoint:
        case CameraView::DownPoint: {
            GameObject* point = view() == CameraView::UpPoint ? upPoint_ : downPoint_;
            if (!point || point->destroyed()) {
                position_ = at;
                rotation_ = flat;
                break;
            }
            position_ = point->position();
            rotation_ = point->rotation();
            break;
        }
    }
    gameObject().SetPosition(position_);
    gameObject().SetRotation(rotation_);
}

}  // namespace bus
