// BusSetting's fields for fuel: the amount panel and slider, the filling panel and the low-fuel
// panel.
// Its operations are defined in economy/bus_setting_fuel.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class Image;
class Slider;
class Text;
template <class T>
class ClassBuilder;

struct FuelFields {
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

    // The fields, shared values and operations by name (fuel_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
