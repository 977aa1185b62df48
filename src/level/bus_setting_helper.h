// The bus-side component on every drivable bus: seats, cameras, lights, tyres, panels and icons.
//
// Fields marked (code) are set by the game logic; all others by the scene builder on each bus.
// Enabling the bus (at scene load when the scene shows it, or when BusSetting::BusActive shows it)
// resets its per-level state and, 0.01 s later, applies the level controller's busSelection to its
// VehicleController. The fuel and station branches of its trigger handlers come with the fuel and
// service features; its each-frame handler does nothing.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class Animator;
class Collider;
class AudioSource;
class BusSetting;
class GameObject;
class Image;
class Light;
class Overlay;
class Text;
class VehicleController;
struct AudioClip;

class BusSettingHelper : public Component {
public:
    BusSetting* busSetting = nullptr;            // (code) the scene's level controller
    VehicleController* carControllerV3 = nullptr; // (code) this bus's vehicle
    GameObject* lights = nullptr;                // headlight group
    Light* leftLight = nullptr;
    Light* rightLight = nullptr;
    int pessengerCapacity = 0;                   // (code) seats of the bus model: paying passengers
    std::vector<GameObject*> activeSetPessenger; // seated passengers, in seat order
    GameObject* chaseCamera = nullptr;
    GameObject* frontCamera = nullptr;           // at the front door
    Overlay* dropActive = nullptr;               // rain on the windscreen
    bool isAutoLights = false;
    bool isCriuse = false;                       // the bus has cruise control
    Animator* animator = nullptr;                // (code) door animations
    int index = 0;                               // (code) next seat to fill
    int deindex = 0;                             // (code) next seat to empty
    GameObject* controls = nullptr;              // driving controls overlay
    GameObject* fuelPayPanel = nullptr;
    GameObject* fuelFillingPanel = nullptr;
    GameObject* msgText = nullptr;               // fuel station message line
    GameObject* fillingText = nullptr;
    GameObject* servicePayPanel = nullptr;
    bool isServiceChagne = false;                // (code) parked at the service station
    GameObject* tirePayPanel = nullptr;
    bool isTireChagne = false;                   // (code) parked at the tyre station
    GameObject* washPayPanel = nullptr;
    bool wash = false;                           // (code) parked at the wash station
    bool isFuel = false;                         // (code) parked at a fuel point
    Image* fillImage = nullptr;                  // parking ring of every station
    std::vector<GameObject*> FLTires;            // tyre style objects per wheel, by style
    std::vector<GameObject*> FRTires;
    std::vector<GameObject*> RRTires;
    std::vector<GameObject*> RLTires;
    std::vector<GameObject*> ExtraFTires;
    std::vector<GameObject*> ExtraBTires;
    bool is6Tire = false;                        // has the two extra wheel sets
    GameObject* busIcon = nullptr;               // dashboard icons from here on
    GameObject* doorIcon = nullptr;
    GameObject* wiperIcon = nullptr;
    GameObject* enginIcon = nullptr;
    GameObject* hazardIcon = nullptr;
    GameObject* highBeamIcon = nullptr;
    GameObject* lowBeamIcon = nullptr;
    GameObject* handbrakeIcon = nullptr;
    GameObject* criuseControlIcon = nullptr;
    GameObject* heaterIcon = nullptr;
    GameObject* acIcon = nullptr;
    GameObject* leftIcon = nullptr;
    GameObject* rightIcon = nullptr;
    GameObject* normalIcon = nullptr;
    GameObject* ecoIcon = nullptr;
    GameObject* powerIcon = nullptr;
    GameObject* petrolIcon = nullptr;
    GameObject* mapIcon = nullptr;
    Text* gearText = nullptr;                    // gear letter on the bus's dashboard
    AudioSource* engineStopSound = nullptr;
    const AudioClip* engineStopClip = nullptr;
    GameObject* UpCamera = nullptr;              // camera points; not used by the game logic
    GameObject* DownCamera = nullptr;

static inline bool isRain = false;  // class-wide: it is raining

    static void ResetShared();  // isRain back to false (tests)
    static void Describe(ClassBuilder<BusSettingHelper>& b);

    // ---- Set-up (level/bus_setting_helper.cpp) ----
    void OnEnabled() override;  // the enable set-up
    Sequence InitializeBus();   // 0.01 s after enabling: the bus model's figures to the vehicle

    // ---- Dashboard icons (level/bus_setting_helper_icons.cpp): each shows or hides one icon ----
    void BusIconActive();
    void BusIconDeactive();
    void DoorIconActive();
    void DoorIconDeactive();
    void WiperIconActive();
    void WiperIconDeactive();
    void EnginIconActive();
    void EnginIconDeactive();
    void HazardIconActive();
    void HazardIconDeactive();
    void HighBeamIconActive();
    void HighBeamIconDeactive();
    void LowBeamIconActive();
    void LowBeamIconDeactive();
    void HandBrakeIconActive();
    void HandBrakeIconDeactive();
    void CriuseIconActive();
    void CriuseIconDeactive();
    void HeaterIconActive();
    void HeaterIconDeactive();
    void ACIconActive();
    void ACIconDeactive();
    void LeftIconActive();
    void LeftIconDeactive();
    void RightIconActive();
    void RightIconDeactive();
    void PetrolIconActive();
    void PetrolIconDeactive();
    void MapIconActive();
    void MapIconDeactive();
    void NormalIconActive();  // the three drive-mode icons: each shows its own, hides the others
    void EcoIconActive();
    void PowerIconActive();
    void DGear();
    void RGear();
    void NGear();
    void EngineStopSoundPlay();

    // ---- Doors and seats (level/bus_setting_helper_doors.cpp) ----
    void DoorOpen();
    void DoorClose();
    void ActivePessenger();
    void DeActivePessenger();
    Sequence WaitDoorOpen();
    Sequence WaitDoorClose();

    // ---- Headlights and rain (controls/bus_setting_helper_lights.cpp) ----
    void LightOnOff(int ind);
    void DropActive();
    void StopDropSequence();
    void DeActiveDrop();
    Sequence WiperActive();
    Sequence waitForDropActive();

    // ---- Fuel points and stations (economy/bus_setting_helper_stations.cpp) ----
    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // ---- Tyre styles (economy/bus_setting_helper_tyres.cpp) ----
    void ActiveTire();  // shows the tyre style stored for the driven bus
};

}  // namespace bus
