// BusSetting's fields for climate control: the cabin and outside temperatures, the A/C and the
// heater.
// Its operations are defined in rules/bus_setting_climate.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class Image;
struct Sprite;
class Text;
template <class T>
class ClassBuilder;

struct ClimateFields {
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

    // The fields, shared values and operations by name (climate_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
