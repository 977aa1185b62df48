/*
 * Keeps the active bus as a plain, non-owning pointer and passes setting changes on to listeners.
 * Each setter stores first and raises afterwards, so a listener that reads the setting back gets
 * the new value.
 */
#include "platform/vehicle/vehicle_scene_manager.h"

namespace bus {

VehicleSceneManager& VehicleSceneManager::Instance() {
    static VehicleSceneManager manager;
    return manager;
}

void VehicleSceneManager::Reset() {
    VehicleSceneManager& m = Instance();
    m.active_ = nullptr;
    m.displayType_ = DashboardDisplayType::Full;
    m.controllerChanged.Clear();
    m.displayTypeChanged.Clear();
}

void VehicleSceneManager::SetActivePlayerVehicle(VehicleController* vehicle) { active_ = vehicle; }

// The comparison matters when another bus has already taken over: the old one's release must not
// clear the newcomer.
void VehicleSceneManager::Release(VehicleController* vehicle) {
    if (active_ == vehicle) active_ = nullptr;
}

void VehicleSceneManager::SetControllerType(ControllerType type) {
    VehicleInputSettings::Instance().controllerType = type;
    controllerChanged.Raise();
}

void VehicleSceneManager::SetInputScheme(InputScheme scheme) {
    VehicleInputSettings::Instance().inputScheme = scheme;
    controllerChanged.Raise();
}

void VehicleSceneManager::SetDisplayType(DashboardDisplayType type) {
    displayType_ = type;
    displayTypeChanged.Raise(type);
}

}  // namespace bus
