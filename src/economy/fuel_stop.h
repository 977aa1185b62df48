// What a fuel point does once the bus has parked on it, shared by the bus-side fuel branch and
// the station-side FuelFill: the amount panel when the tank has room, else the nearly-full
// message with OK for nothing, and the point recorded so it comes back 10 s after OK.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class VehicleController;

struct FuelPanels {
    GameObject* controls = nullptr;
    GameObject* fuelPayPanel = nullptr;
    GameObject* fuelFillingPanel = nullptr;
    GameObject* msgText = nullptr;
    GameObject* fillingText = nullptr;
};

inline constexpr float kNearlyFullMargin = 5;  // a tank this close to full is not offered fuel

void OpenFuelPanels(BusSetting* setting, const VehicleController* vehicle, const FuelPanels& panels,
                    GameObject& point);

}  // namespace bus
