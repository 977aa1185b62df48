// The vehicle camera's rule for the driving screen: from the driver's seat the map canvas and
// the flat dashboard are hidden (the bus's own dashboard is in view); every other view of the
// camera shows them; the bus's two extra camera points change neither. Sits on the camera.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/world/camera_view.h"

namespace bus {

class VehicleCamera;

class MapCanvasRule : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void ViewReset(CameraView view);  // what the camera's notice calls

private:
    VehicleCamera* camera_ = nullptr;
    int notice_ = 0;
};

}  // namespace bus
