// The flat dashboard of the driving screen: speed, gear letter and lamps, park, fuel, indicator
// and hazard lamps blinking with their tick, refreshed every 0.3 s from the vehicle dashboard
// readings on the same object; it also drives the bus's own indicator, park and gear icons.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class AudioSource;
class BusSettingHelper;
class Dropdown;
class Image;
class Text;
class VehicleDashboardReadings;
struct Sprite;
struct VehicleInputSettings;

class DashboardDisplay : public Component {
public:
    // The vehicle scene manager's display types, in their order; stored, and used by nothing.
    enum class DisplayType { Full, Customization, TopButtonsOnly, Off };

    Text* KMHLabel = nullptr;
    Text* GearLabel = nullptr;
    Image* Park = nullptr;
    const Sprite* parkOn = nullptr;
    const Sprite* parkOff = nullptr;
    Image* leftIndicator = nullptr;
    Image* rightIndicator = nullptr;
    const Sprite* leftIndicatorOn = nullptr;
    const Sprite* leftIndicatorOff = nullptr;
    const Sprite* rightIndicatorOn = nullptr;
    const Sprite* rightIndicatorOff = nullptr;
    const Sprite* hazardOn = nullptr;
    const Sprite* hazardOff = nullptr;
    Image* hazard = nullptr;
    Image* fuelIndicator = nullptr;   // only its colour changes
    Image* DGear = nullptr;           // gear lamps: green when selected, else white
    Image* RGear = nullptr;
    Image* NGear = nullptr;
    Dropdown* mobileControllers = nullptr;  // touch scheme choice, for the mobile controller type
    AudioSource* indicatorSound = nullptr;
    DisplayType displayType = DisplayType::Full;

    static constexpr double kRefreshSeconds = 0.3;
    static constexpr double kBlinkHalfSeconds = 0.5;
    static constexpr float kLowFuel = 10;  // fuel units, not a share of the tank

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSceneStart() override;

    void SetDisplayType(DisplayType type);
    void CheckController();
    void WaitForActiveDisplay();  // the refresh
    Sequence HazardWait();
    Sequence RightIndicatorWait();
    Sequence LeftIndicatorWait();

    static void Describe(ClassBuilder<DashboardDisplay>& b);

private:
    void StopBlinking();
    void Gear();
    void Indicators();

    VehicleDashboardReadings* readings_ = nullptr;
    const VehicleInputSettings* settings_ = nullptr;
    BusSettingHelper* helper_ = nullptr;  // the driven bus's, as the last refresh found it
    int controllerNotice_ = 0;
    int displayNotice_ = 0;
    bool ishazard = false;
    bool isRightIndicator = false;
    bool isLeftIndicator = false;
    bool isIndicator = true;
};

}  // namespace bus
