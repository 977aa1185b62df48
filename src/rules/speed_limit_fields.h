// BusSetting's fields for speed limits: the limit in force, its label and its prompt panel.
// Its operations are defined in rules/bus_setting_speed_limits.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class Text;
template <class T>
class ClassBuilder;

struct SpeedLimitFields {
    bool isSpeedLimit = false;
    Text* speedLimitText = nullptr;
    Text* msgTextSpeedLimit = nullptr;       // prompt line, shared with the door prompts
    GameObject* msgPannelSpeedLimit = nullptr;

    // Class-wide shared values: not stored, kept across scene loads.
    static inline int speedLimit = 0;            // km/h
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (speed_limit_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
