// The game-play scene's level controller: the driving screen, the buses and all per-level state.
//
// One class, many features. This header holds the shared core (the buses, the start positions and
// the driving screen's common texts); each feature keeps its fields, class-wide shared values and
// their registration in a field block of its own folder (economy/fuel_fields.h: FuelFields, ...)
// that BusSetting inherits, and its operations in that folder's bus_setting_<feature>.cpp. The
// operations are declared here, grouped the same way, since a class declares its members in one
// place. Fields marked (code) are set by the game logic; all others are set by the scene builder.
// A missing optional element (null pointer) is skipped by every operation.
//
// Every operation is public: the scene builder binds buttons and the scenarios call handlers by
// name through the registry (Describe), and the feature files call across one another. Timed
// sequences return Sequence and run through StartSequence. Inside this class the operation names
// Button, TrafficLightFine and BusService hide the classes of the same names: write bus::Button.
#pragma once
#include <string>
#include <vector>

#include "controls/driving_controls_fields.h"
#include "controls/lights_fields.h"
#include "economy/fuel_fields.h"
#include "economy/garage_fields.h"
#include "economy/rescue_fields.h"
#include "economy/service_fields.h"
#include "level/completion_fields.h"
#include "level/fares_fields.h"
#include "level/stops_fields.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"
#include "rules/climate_fields.h"
#include "rules/happiness_fields.h"
#include "rules/road_charges_fields.h"
#include "rules/speed_limit_fields.h"

namespace bus {

class AudioSource;
class BusSettingHelper;
class GameObject;
class Image;
class KeyValueStore;
class Minimap;
class Slider;
class Text;
class TootPlazaTrigger;
class VehicleCamera;
class VehicleController;
struct AudioClip;
struct Sprite;

class BusSetting : public Component,
                   public StopsFields,
                   public FaresFields,
                   public CompletionFields,
                   public HappinessFields,
                   public ClimateFields,
                   public SpeedLimitFields,
                   public RoadChargesFields,
                   public DrivingControlsFields,
                   public LightsFields,
                   public FuelFields,
                   public ServiceFields,
                   public RescueFields,
                   public GarageFields {
public:
    // ---- Level, bus and screen (start-up: level/bus_setting_start.cpp) ----
    std::vector<GameObject*> Buses;          // one drivable bus per bus index
    GameObject* Bus = nullptr;               // (code) the bus driven now
    std::vector<GameObject*> startPosition;  // one marker per level index: the start pose
    VehicleController* controllerV3 = nullptr; // (code) the driven bus's vehicle
    BusSettingHelper* busSettingHelper = nullptr; // (code) the driven bus's bus-side component
    VehicleCamera* driveCamera = nullptr;    // follows the driven bus
    Minimap* miniMap = nullptr;              // centred on the driven bus
    int oldBus = 0;                          // (code) bus index driven before the last selection
    GameObject* controls = nullptr;          // driving controls overlay
    GameObject* Maps = nullptr;              // minimap view of the driving screen
    Text* moneyText = nullptr;
    Text* totalMoneyText = nullptr;          // garage money
    Text* totalMoneyText1 = nullptr;         // garage money
    Text* totalFareText = nullptr;           // "Distance" plus the level's units, "D5"
    Slider* enginePowerSlider = nullptr;     // engine condition 0..100
    Slider* happyLevelSlider = nullptr;      // passenger happiness 0..100
    Image* powerImage = nullptr;             // engine condition picture
    const Sprite* lowPower = nullptr;        // engine power below 65
    const Sprite* fullPower = nullptr;
    Text* msgText = nullptr;                 // line of the general message panel
    GameObject* msgPanel = nullptr;
    AudioSource* audioSource = nullptr;      // plays the message chime
    const AudioClip* messageSound = nullptr;
    GameObject* envLoadingImage = nullptr;   // overlay while a city part is swapped
    Image* envLoadigSlider = nullptr;        // its fill bar

    // ---- Class-wide shared values: not stored, kept across scene loads ----
    static inline int totalLevelDistance = 0;    // route length, distance units

    // Puts every shared value back to its value at app start (tests: one process, many levels).
    static void ResetShared();

    static void Describe(ClassBuilder<BusSetting>& b);

    // ---- Start-up and resume (level/bus_setting_start.cpp) ----
    void OnSceneStart() override;  // the level start, fresh or resumed
    void BusActive();              // shows and adopts the bus at "SelectedBus"
    void UpdateText();             // money, happiness, engine condition and distance displays
    void LoadingEnv();             // the 3 s loading overlay while a city part is swapped
    void StartLevelSequences();    // the drop stops are shown
    void StopLevelSequences();     // the bus has parked at a drop stop
    Sequence ShowMsgText();        // chime, message panel for 3 s
    Sequence WaitInitialize();     // 0.5 s: condition picture, torque scaled by "EnginePower"
    Sequence WaitforActive();      // fresh start, 1 s: the first task and the distance meter
    Sequence SceneActive();        // 1 s: semi-automatic gears on the player's vehicle
    Sequence LoadingEnvWait();
    Sequence EnvSliderLoading();

    // ---- Passenger stops (level/bus_setting_stops.cpp) ----
    void DoorOpenClose();
    void DoorButtonActive();
    void ActiveSit();
    void DeActiveSit();
    Sequence SittingOrPlace();

    // ---- Fares and tickets (level/bus_setting_fares.cpp) ----
    void TicketPurchase();
    void TicketCollectOk();        // the ticket panel's button: nothing to do
    Sequence FarCalculate();       // distance meter, every 2 s
    Sequence DitanceCalculate();   // distance to the drop stop, every 1 s
    Sequence TicketCollectOkWait();

    // ---- Level completion and pause (level/bus_setting_completion.cpp) ----
    void LevelComplete();
    void Restart();
    void Home();
    void Next();
    void Pause();
    void Resume();
    void SelectLevel(int i);
    void ActiveNextLevelPanel();
    Sequence LevelCompleteCount();

    // ---- Passenger happiness (rules/bus_setting_happiness.cpp) ----
    void HappLevel();
    void HappyLevelDetect();
    void HapplyLevelDetectWithAC();
    void HapplyLevelDetectWithHeeter();
    Sequence HappyLevelWait();
    Sequence HappyLevelUp();
    Sequence TimeToDetect();

    // ---- Climate (rules/bus_setting_climate.cpp) ----
    void ACButtonClick();
    void HeaterButtonClick();
    Sequence WaitForTemprature();
    Sequence InterTempratureControl();
    Sequence AcControl();
    Sequence HeaterControl();

    // ---- Speed limits (rules/bus_setting_speed_limits.cpp) ----
    void StartSpeedLimit();
    void EndSpeedLimit();
    void CheckOverSpeed();
    Sequence SetSpeedLimit();
    Sequence SpeedLimitEnd();
    Sequence EndSpeed();

    // ---- Tolls, fines and traffic (rules/bus_setting_road_charges.cpp) ----
    void TrafficLightFine();
    void ActiveTollPlaza(TootPlazaTrigger* tootPlaza);
    void TollPay();
    void ActiveTrafficController();
    Sequence FineTextShow();

    // ---- Driving controls and settings panel (controls/bus_setting_controls.cpp) ----
    void HandBrake();
    void CiuseOff();
    void CriuseControl();
    void GearD();
    void GearR();
    void GearUp();                 // the manual gearbox's shifter, one gear at a time
    void GearDown();
    void AutoGear();
    void ManualGear();
    void ActiveGearButtonSprite();
    void ControlsOn();
    void SettingOK();
    void SensivitySet();
    void ChangeSensivity();
    void Tilt();
    void Button();
    void Steering();
    void SetImageType();
    void SoundON();
    void SoundOff();
    void SoundOnOff();
    void HighQuality();
    void LowQuality();
    void SetQualtity();
    void HornOn();
    void HornOff();
    void ActiveMapCanvas();
    void DeAcativeMapCanvas();
    Sequence waitForSwitchEngineMsg();
    void StartEngineClick();       // the engine button: starts the engine after "TURN ON ENGINE"
    void ResetDrivingControls();   // level start: cruise off, handbrake released, the cab's rules
    void AdoptModelTopSpeed();     // busMaxSpeedOrignal from the driven bus's own model

    // ---- Lights, wiper and drive modes (controls/bus_setting_lights.cpp) ----
    void LightSwitch();
    void AutoLightOn();
    void AutoLightOf();
    void WiperOnOff();
    void EcoMode();
    void NormalMode();
    void PowerMode();
    void DriveModeChange();

    // ---- Fuel (economy/bus_setting_fuel.cpp) ----
    void FuelSliderValueSet();
    void AmountCalculate();
    void FuelPayClick();
    void SkipForFuel();
    void FuelOK();
    void ResetfuelAmout();
    void SetFuelPoint(GameObject* fuelpoint);
    void LowFuelPanelActive();
    void PayEmergencyFuel();
    void WatchAdsFuel();
    void SkipFuel();
    void GiveEmergencyFuelReward();
    void EmergencyFuel();
    Sequence FuelFillingWait();
    Sequence WaitForFuelActive();

    // ---- Service, tyre change and wash (economy/bus_setting_service.cpp) ----
    void BusServiceMsg();
    void OilChangeYes();
    void OilChangeNo();
    void ServicePayClick();
    void SkipForService();
    void BusService();
    void CheckTireChange();
    void TireChangeYes();
    void TireChangeNo();
    void ChangeTireClick();
    void SkipForTireChange();
    void ChangeTire();             // the tyre change itself; ChangeTire(int) is the garage's
    void WashMsg();
    void WashYes();
    void WashNo();
    void PayForBusWash();
    void SkipForWash();
    void BusWashed();
    Sequence ServiceWait();
    Sequence ChangeTireWait();
    Sequence WashedEnd();

    // ---- Rescue and reset (economy/bus_setting_rescue.cpp) ----
    void RescuePanelActive();
    void RescueBusWithMoney();
    void RescueWatchAD();
    void GiveRescureReward();
    void RescueBus();
    void ResetActive();
    void ResetBusWithMoney();
    void ResetWatchAd();
    void GiveResetReward();
    void ResetBus();

    // ---- Bus garage (economy/bus_setting_garage.cpp) ----
    void UpdateSelectionText();    // sets busSelection to the record of selectedBusIndex
    void BusLocker();
    void NextBus();
    void PreviouseBus();
    void SelectBus();
    void BuyBus();
    void WatchAds();
    void GiveReward();

    // ---- Paint and tyre buttons of the garage (economy/bus_setting_customisation.cpp) ----
    void ChangeColor(int index);
    void ChangeTire(int index);    // preview tyre style `index` on the bus on display
    void BuyTexture();
    void BuyTire();
    void SelectTexture();
    void SelectTire();

private:
    KeyValueStore& Store() const;
    int StoredLevelIndex() const;  // "Level", made safe against startPosition
    int StoredBusIndex() const;    // "SelectedBus", made safe against Buses
};

}  // namespace bus
