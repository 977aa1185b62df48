// BusSetting's fields for driving controls and the settings panel: handbrake, gears, cruise, input
// scheme, sound, quality, map canvas.
// Its operations are defined in controls/bus_setting_controls.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class Image;
class Slider;
struct Sprite;
class Text;
template <class T>
class ClassBuilder;

struct DrivingControlsFields {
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
    GameObject* engineStartButton = nullptr;  // shown while the engine is off after emergency fuel

    // Class-wide shared values: not stored, kept across scene loads.
    static inline bool brake = false;            // handbrake pulled
    static inline bool isCriuseControl = false;
    static inline float busMaxSpeedOrignal = 0;  // km/h, the driven bus's own top speed
    static inline int criuseSpeed = 0;           // km/h
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (driving_controls_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
