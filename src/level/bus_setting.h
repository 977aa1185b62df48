// The game-play scene's level controller: the driving screen, the buses and all per-level state.
//
// It owns every panel and text of the driving screen, the buses and start positions, the driven
// bus and the class-wide shared values. One class, many features. Fields come in groups, one per
// feature, in the order each feature declares them; the operations are grouped the same way, and
// each group's definitions live in that feature's own file (named above each group below). Fields
// marked (code) are set by the game logic; all others are set by the scene builder. A missing
// optional element (null pointer) is skipped by every operation.
//
// Every operation is public: the scene builder binds buttons and the scenarios call handlers by
// name through the registry (Describe, in bus_setting_registry.cpp), and the feature files call
// across one another. Timed sequences return Sequence and run through StartSequence. Inside this
// class the operation names Button, TrafficLightFine and BusService hide the classes of the same
// names: write bus::Button there.
#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class Animator;
class AudioSource;
class BusSelection;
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

class BusSetting : public Component {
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

    // ---- Passenger stops (level/bus_setting_stops.cpp) ----
    bool isSit = false;                      // (code) the passengers of this level have boarded
    GameObject* DoorButton = nullptr;
    Image* doorImage = nullptr;
    const Sprite* openSprite = nullptr;
    const Sprite* closeSprite = nullptr;
    AudioSource* doorAudioSource = nullptr;
    const AudioClip* doorOpenClip = nullptr;
    bool isComplete = false;                 // (code) drop-off done: the door now ends the level

    // ---- Fares and tickets (level/bus_setting_fares.cpp) ----
    Text* distanceText = nullptr;            // distance left to the drop stop
    float totalFare = 0;                     // (code) the level's distance units so far
    Image* fuelTankImage = nullptr;          // low-fuel warning picture
    float distance = 0;                      // (code) world units from the bus to the drop stop
    GameObject* dropPoint = nullptr;         // (code) the drop stop measured to, found once per level
    Text* ticketText = nullptr;
    GameObject* ticketPanel = nullptr;
    GameObject* OkButton = nullptr;
    Image* busConditionImageForTicket = nullptr;
    GameObject* washarrow1 = nullptr;        // clean-bus marker at the ticket step
    GameObject* washarrow2 = nullptr;        // dirty-bus marker
    Text* busCapacityText = nullptr;
    int ticketpurchased = 0;                 // (code)
    Image* fuelFillImage = nullptr;          // fuel gauge

    // ---- Level completion and pause (level/bus_setting_completion.cpp) ----
    GameObject* levelCompletePanel = nullptr;
    Image* happyLevelImage = nullptr;
    Image* busConditionImage = nullptr;
    GameObject* buttonsComplete = nullptr;
    Text* distanceLevelText = nullptr;
    Text* totalScoreText = nullptr;
    Text* fineText = nullptr;
    Text* youEarnText = nullptr;
    int totalScore = 0;                      // (code)
    int fineScore = 0;                       // (code)
    int earnScore = 0;                       // (code)
    GameObject* pausePanel = nullptr;
    GameObject* driveCameraObject = nullptr;
    GameObject* busSelectionCamera = nullptr;
    GameObject* sanFrancisco = nullptr;      // next-city panels
    GameObject* losAngeles = nullptr;
    GameObject* phoenix = nullptr;
    GameObject* sanAntonio = nullptr;
    GameObject* newOrleans = nullptr;
    GameObject* miami = nullptr;
    GameObject* lasVegas = nullptr;
    GameObject* denver = nullptr;            // every lockable city needs its panel, these four too
    GameObject* kansas = nullptr;
    GameObject* chicago = nullptr;
    GameObject* newYork = nullptr;
    std::string levelActiveName;             // (code) city unlocked by this level

    // ---- Driving controls and settings panel (controls/bus_setting_controls.cpp) ----
    GameObject* GrearButton = nullptr;       // manual gear shifter
    GameObject* ControlsPanel = nullptr;     // settings panel
    Image* handBrakeImage = nullptr;
    const Sprite* pressHandBrake = nullptr;
    const Sprite* unPressHandBrake = nullptr;
    Text* gearText = nullptr;
    Image* autoGearButtonSetting = nullptr;  // the choice's picture (active / inactive sprite)
    Image* manualGearButton = nullptr;
    GameObject* gearAutoButtons = nullptr;   // forward and reverse buttons
    const Sprite* activeSprite = nullptr;
    const Sprite* deActiveSprite = nullptr;
    Image* soundOnButton = nullptr;
    Image* soundOffButton = nullptr;
    Image* highQualityButton = nullptr;
    Image* lowQualityButton = nullptr;
    Slider* sensivitySlider = nullptr;
    GameObject* tilt = nullptr;              // input scheme markers
    GameObject* steering = nullptr;
    GameObject* buttons = nullptr;
    GameObject* CriuseButton = nullptr;
    Text* criuseControlText = nullptr;
    Image* criuseImage = nullptr;
    const Sprite* criuseOnSprite = nullptr;
    const Sprite* criuseOffSprite = nullptr;
    GameObject* mapsCanvas = nullptr;
    GameObject* mainDashboard = nullptr;

    // ---- Lights, wiper and drive modes (controls/bus_setting_lights.cpp) ----
    Text* WiperText = nullptr;
    Image* wiperImage = nullptr;
    const Sprite* wiperSpriteOn = nullptr;
    const Sprite* wiperSpriteOff = nullptr;
    Animator* wiperAnimator = nullptr;       // (code) found on the object tagged "Wiper"
    int wiperspeed = 0;                      // (code) 0 off, 1 or 2
    Image* driveModeImage = nullptr;
    const Sprite* normalMode = nullptr;
    const Sprite* ecoMode = nullptr;
    const Sprite* powerMode = nullptr;
    GameObject* normalModeButton = nullptr;  // never used by the code
    GameObject* ecoModeButton = nullptr;
    GameObject* powerModeButton = nullptr;
    int a = 1;                               // (code) headlight switch: 1 off, 2 low, 3 high
    Image* highBheem = nullptr;
    const Sprite* highBheemOn = nullptr;
    const Sprite* hightBheemOff = nullptr;
    Image* lowBheem = nullptr;
    const Sprite* lowBheemOn = nullptr;
    const Sprite* lowBheemOff = nullptr;

    // ---- Climate (rules/bus_setting_climate.cpp) ----
    bool isAcActive = false;                 // (code)
    bool isHeaterActive = false;             // (code)
    float outerTemprature = 0;               // (code) degrees Celsius
    float interTemprature = 20.0f;           // (code) degrees Celsius, the cabin
    GameObject* acButton = nullptr;
    GameObject* heaterButton = nullptr;
    Text* inerTempratureText = nullptr;
    Text* outerTempratureText = nullptr;
    Image* heaterImage = nullptr;
    const Sprite* heaterOnSprite = nullptr;
    const Sprite* heaterOffSprite = nullptr;
    Image* acImage = nullptr;
    const Sprite* acOnSprite = nullptr;
    const Sprite* acOffSprite = nullptr;

    // ---- Passenger happiness (rules/bus_setting_happiness.cpp) ----
    Image* breakeImage = nullptr;            // brake meter
    std::vector<std::string> breakAndCrashStringEnglish;  // entry i is one message in every list
    std::vector<std::string> breakAndCrashStringAfreaken;
    std::vector<std::string> breakAndCrashStringFrench;
    std::vector<std::string> breakAndCrashStringChinese;
    std::vector<std::string> breakAndCrashStringKorean;
    std::vector<std::string> breakAndCrashStringSpanish;
    std::vector<std::string> breakAndCrashStringHindi;
    std::vector<std::string> breakAndCrashStringTrukish;
    std::vector<std::string> breakAndCrashStringFilpino;
    std::vector<std::string> breakAndCrashStringRussian;
    std::vector<std::string> breakAndCrashStringGerman;
    bool isHappyDetect = true;               // (code) losses count; false for 4 s after each loss

    // ---- Speed limits (rules/bus_setting_speed_limits.cpp) ----
    bool isSpeedLimit = false;
    Text* speedLimitText = nullptr;
    Text* msgTextSpeedLimit = nullptr;       // prompt line, shared with the door prompts
    GameObject* msgPannelSpeedLimit = nullptr;

    // ---- Tolls, fines and traffic (rules/bus_setting_road_charges.cpp) ----
    GameObject* tollPlazaPanel = nullptr;
    TootPlazaTrigger* plazaTrigger = nullptr; // (code) the plaza whose toll panel is open
    Text* msgTextFine = nullptr;             // fine line, shared with the wash and engine messages
    GameObject* msgPanelFine = nullptr;
    GameObject* trafficController = nullptr;

    // ---- Fuel (economy/bus_setting_fuel.cpp) ----
    GameObject* fuelAmoutSelectionPanel = nullptr;
    Text* amountTextSelect = nullptr;
    Text* fuelPriceTextSelect = nullptr;
    Slider* fuelSlider = nullptr;
    GameObject* fuelFillPanel = nullptr;
    Text* amountText = nullptr;
    Text* fuelPriceText = nullptr;
    GameObject* okButtonFill = nullptr;
    GameObject* lowFuelPanel = nullptr;
    Slider* fuelSliderFill = nullptr;        // never used
    Image* fuelfillShowImage = nullptr;
    int fuelAmount = 1;                      // (code) units bought at this fuel point
    int fillAmount = 0;                      // (code) units filled so far
    GameObject* fuelPoint = nullptr;         // (code) the fuel point last used

    // ---- Service, tyre change and wash (economy/bus_setting_service.cpp) ----
    GameObject* requestOilChangePanel = nullptr;
    GameObject* requestTireChangePanel = nullptr;
    GameObject* washPanel = nullptr;
    GameObject* washRequestPanel = nullptr;
    GameObject* tireChangePay = nullptr;
    GameObject* tireChangePanel = nullptr;
    Image* tireChangeImage = nullptr;
    GameObject* servicePayPanel = nullptr;
    GameObject* servicePanel = nullptr;
    Image* serviceImage = nullptr;
    Image* engineButton = nullptr;           // engine warning picture
    const Sprite* engineOff = nullptr;
    const Sprite* engineOn = nullptr;

    // ---- Rescue and reset (economy/bus_setting_rescue.cpp) ----
    GameObject* ResetPanel = nullptr;
    GameObject* rescuePanel = nullptr;

    // ---- Bus garage (economy/bus_setting_garage.cpp) ----
    std::vector<GameObject*> BusesSelection;  // garage display per bus index, with a BusSelection
    std::vector<int> BusesPrice;
    GameObject* nextSelection = nullptr;
    GameObject* previouse = nullptr;
    GameObject* selectBus = nullptr;
    GameObject* buyBus = nullptr;
    GameObject* lockIcon = nullptr;
    Text* priceText = nullptr;
    GameObject* lowMoneyPanel = nullptr;     // shared by every paying feature
    Text* enginePowerText = nullptr;
    Text* maxSpeedText = nullptr;
    Text* totalGearText = nullptr;
    Text* pessengerCapacityText = nullptr;
    Text* ecoText = nullptr;
    Text* criouseText = nullptr;
    Text* autoLightText = nullptr;
    Text* absText = nullptr;
    Text* espText = nullptr;
    Text* gearSystem = nullptr;
    GameObject* ecoPanel = nullptr;
    GameObject* autoGearButton = nullptr;
    std::vector<Image*> busSelectionButton;  // garage buttons showing the bus's pictures
    BusSelection* busSelection = nullptr;    // (code) record of the bus on display

    GameObject* adsLoadingPanel = nullptr;   // never used

// ---- Class-wide shared values: not stored, kept across scene loads ----
    static inline bool isWiper = false;
    static inline bool isWashAble = false;       // the bus is dirty and must be washed
    static inline bool brake = false;            // handbrake pulled
    static inline bool lights = false;           // automatic night lighting on
    static inline bool isCriuseControl = false;
    static inline float busMaxSpeedOrignal = 0;  // km/h, the driven bus's own top speed
    static inline int criuseSpeed = 0;           // km/h
    static inline int happyLevel = 100;          // percent
    static inline bool isBreak = false;          // a hard brake is in progress
    static inline int speedLimit = 0;            // km/h
    static inline int pessengerCount = 45;       // passengers paying in this level
    static inline int ticketPrice = 100;
    static inline int totalLevelDistance = 0;    // route length, distance units
    static inline int selectedBusIndex = 0;      // bus index on display in the garage
    static inline bool isdoorOpen = false;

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
