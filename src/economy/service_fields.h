// BusSetting's fields for service, tyre change and wash: the request, payment and progress panels.
// Its operations are defined in economy/bus_setting_service.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class Image;
struct Sprite;
template <class T>
class ClassBuilder;

struct ServiceFields {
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

    // Class-wide shared values: not stored, kept across scene loads.
    static inline bool isWashAble = false;       // the bus is dirty and must be washed
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (service_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
