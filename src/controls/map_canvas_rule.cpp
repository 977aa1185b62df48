/*
 * Listens to the camera on its own object while enabled and turns each view reset into a call on
 * the active BusSetting.
 */
#include "controls/map_canvas_rule.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/world/vehicle_camera.h"

namespace bus {

void MapCanvasRule::OnEnabled() {
    camera_ = gameObject().GetComponent<VehicleCamera>();
    if (camera_) notice_ = camera_->resetToView.Add([this](CameraView view) { ViewReset(view); });
}

void MapCanvasRule::OnDisabled() {
    // Without a camera or a subscription there is nothing to remove; clearing the id makes a
    // repeated call harmless.
    if (camera_ && notice_) camera_->resetToView.Remove(notice_);
    notice_ = 0;
}

void MapCanvasRule::ViewReset(CameraView view) {
    // Looked up at each notice rather than kept, so no pointer to an earlier scene's object is
    // held.
    BusSetting* setting = engine().FindFirstActive<BusSetting>();
    if (!setting) return;
    switch (view) {
        case CameraView::FirstPerson: setting->DeAcativeMapCanvas(); break;
        case CameraView::Chase:
        case CameraView::Wheel:
        case CameraView::Fixed:
        case CameraView::Cinematic:
        case CameraView::Top: setting->ActiveMapCanvas(); break;
        case CameraView::UpPoint:
        case CameraView::DownPoint: break;
    }
}

}  // namespace bus
