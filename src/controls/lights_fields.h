// BusSetting's fields for lights, wiper and drive modes: the headlight switch, the wiper and the
// three drive modes.
// Its operations are defined in controls/bus_setting_lights.cpp.
#pragma once

namespace bus {

class Animator;
class BusSetting;
class GameObject;
class Image;
struct Sprite;
class Text;
template <class T>
class ClassBuilder;

struct LightsFields {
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

    // Class-wide shared values: not stored, kept across scene loads.
    static inline bool isWiper = false;
    static inline bool lights = false;           // automatic night lighting on
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (lights_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
