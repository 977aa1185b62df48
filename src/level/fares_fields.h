// BusSetting's fields for fares and tickets: the distance meter, the distance to the drop stop and
// the ticket panel.
// Its operations are defined in level/bus_setting_fares.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class Image;
class Text;
template <class T>
class ClassBuilder;

struct FaresFields {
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

    // Class-wide shared values: not stored, kept across scene loads.
    static inline int ticketPrice = 100;
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (fares_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
