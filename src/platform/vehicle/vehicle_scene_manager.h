// Which bus the player drives, and the notices for a change of controller or of display type.
//
// A VehicleController marked playerVehicle makes itself the active one when it is enabled and
// gives the place up when it is disabled or destroyed, so the pointer never outlives its bus.
#pragma once
#include "platform/vehicle/notice.h"
#include "platform/vehicle/vehicle_input_settings.h"

namespace bus {

class VehicleController;

enum class DashboardDisplayType { Full, Customization, TopButtonsOnly, Off };

class VehicleSceneManager {
public:
    static VehicleSceneManager& Instance();
    static void Reset();  // no active vehicle, no listeners, default display (tests)

    VehicleController* activePlayerVehicle() const { return active_; }
    void SetActivePlayerVehicle(VehicleController* vehicle);
    void Release(VehicleController* vehicle);  // the active one goes if it is this one

    // Changes the settings' controller type or input scheme and raises controllerChanged.
    void SetControllerType(ControllerType type);
    void SetInputScheme(InputScheme scheme);
    // Stores the type and raises displayTypeChanged with it.
    void SetDisplayType(DashboardDisplayType type);
    DashboardDisplayType displayType() const { return displayType_; }

    Notice<> controllerChanged;
    Notice<DashboardDisplayType> displayTypeChanged;

private:
    VehicleController* active_ = nullptr;
    DashboardDisplayType displayType_ = DashboardDisplayType::Full;
};

}  // namespace bus
