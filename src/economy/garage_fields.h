// BusSetting's fields for the bus garage: browsing, buying and selecting buses, their figures,
// paints and tyres.
// Its operations are defined in economy/bus_setting_garage.cpp, economy/bus_setting_customisation.cpp.
#pragma once
#include <vector>

namespace bus {

class BusSelection;
class BusSetting;
class GameObject;
class Image;
class Text;
template <class T>
class ClassBuilder;

struct GarageFields {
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

    // Class-wide shared values: not stored, kept across scene loads.
    static inline int selectedBusIndex = 0;      // bus index on display in the garage
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (garage_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
