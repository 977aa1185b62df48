// The camera that follows the driven bus: its target, its views, and the pose it takes each frame.
//
// Each frame the camera computes where it wants to be for the current view from the target's
// pose and writes that pose to its own object. The chase view closes on that point smoothly
// (followRate per second, heading too); the other views sit exactly where their view puts them.
// Setting a view, or a new target, resets the camera to the view: it jumps there and raises
// resetToView, so that the game can react to the view the player now sees. The bus's two extra
// views use child objects of the target named upPointName and downPointName; a target without them
// skips those views when stepping.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/vehicle/notice.h"
#include "platform/world/camera_view.h"

namespace bus {

class GameObject;

class VehicleCamera : public Component {
public:
    // Chase view: metres behind and above the target's origin, and the point looked at above it.
    float chaseDistance = 14.0f;
    float chaseHeight = 5.0f;
    float chaseLookHeight = 1.8f;
    float followRate = 4.0f;           // 1/s: how fast the chase view closes on its point
    // Offsets in the target's frame (x right, y up, z forward), metres. A target with a body
    // look gets the driver's seat fitted to its size: kSeatFromSide in from its left side,
    // kSeatFromFront behind its front.
    Vec3 firstPersonOffset{-0.7f, 2.3f, 5.3f};
    static constexpr float kSeatFromSide = 0.575f;
    static constexpr float kSeatFromFront = 0.7f;
    Vec3 wheelOffset{1.6f, 0.7f, 3.2f};
    float fixedAhead = 35.0f;          // metres ahead of the bus a fixed point is set up
    float fixedSide = 6.0f;
    float fixedHeight = 3.0f;
    float fixedRange = 60.0f;          // a fixed point further than this from the bus is moved on
    float cinematicRadius = 16.0f;
    float cinematicHeight = 4.0f;
    float cinematicSpeed = 12.0f;      // degrees per second around the bus
    float topHeight = 45.0f;
    std::string upPointName = "UpCamera";
    std::string downPointName = "DownCamera";

    GameObject* target() const { return target_; }
    void SetTarget(GameObject* target);  // resets to the current view
    CameraView view() const { return static_cast<CameraView>(cameraIndex_); }
    int cameraIndex() const { return cameraIndex_; }
    void SetView(CameraView view);       // resets to it (an unavailable one is taken as Chase)
    void SetCameraIndex(int index);      // out of range: Chase
    void ChangeView();                   // the next available view, wrapping round
    bool Available(CameraView view) const;

    // The pose last computed (also written to the camera's object).
    Vec3 cameraPosition() const { return position_; }
    Quat cameraRotation() const { return rotation_; }

    // Raised each time the camera resets to a view, with that view.
    Notice<CameraView> resetToView;

    void OnSceneStart() override;
    void OnFrame() override;

    // Rotation that looks from `from` towards `to` (no roll).
    static Quat LookAt(Vec3 from, Vec3 to);

private:
    void ResetToView();
    void Place(bool snap, float dt);
    void PlaceFixedPoint();
    float CloseBy(float dt);
    GameObject* FindPoint(const std::string& name) const;

    GameObject* target_ = nullptr;
    GameObject* upPoint_ = nullptr;
    GameObject* downPoint_ = nullptr;
    int cameraIndex_ = 0;
    Vec3 position_{};
    Quat rotation_{};
    Vec3 fixedPoint_{};
    float chaseHeading_ = 0;  // degrees, the smoothed heading the chase view sits behind
    float orbit_ = 0;         // degrees round the bus for the cinematic view
    float closeDt_ = -1, closeRate_ = 0, closeShare_ = 0;  // CloseBy's last answer
    // What a chase placing started from; when it moved nothing, the view has settled there.
    struct ChaseRest {
        Vec3 at;
        Quat turn;
        float chaseHeading = 0;
        Vec3 position;
        float share = 0, distance = 0, height = 0, lookHeight = 0;
        bool operator==(const ChaseRest&) const = default;
    };
    ChaseRest settledAt_;
    bool chaseSettled_ = false;
    Vec3 placedAt_{};  // where the camera's object was put, to see that nothing else moved it
    Quat placedTurn_{};
};

}  // namespace bus
