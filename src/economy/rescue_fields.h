// BusSetting's fields for rescue and reset: their offer panels.
// Its operations are defined in economy/bus_setting_rescue.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
template <class T>
class ClassBuilder;

struct RescueFields {
    GameObject* ResetPanel = nullptr;
    GameObject* rescuePanel = nullptr;

    // The fields, shared values and operations by name (rescue_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
