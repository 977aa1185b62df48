// BusSetting's fields for rescue and reset: their offer panels, and where a rescue puts the bus
// until the level has passed a save point of its own.
// Its operations are defined in economy/bus_setting_rescue.cpp.
#pragma once
#include "platform/core/math.h"

namespace bus {

class BusSetting;
class GameObject;
template <class T>
class ClassBuilder;

struct RescueFields {
    GameObject* ResetPanel = nullptr;
    GameObject* rescuePanel = nullptr;
    // (code) The stored save pose ("X", "Y", "Z", "YR") as it was when this level started: while
    // it is unchanged and the level was not resumed, it belongs to another level (or to none).
    Vec3 savedPoseAtStart{};
    float savedHeadingAtStart = 0;
    bool resumedLevel = false;

    // The fields, shared values and operations by name (rescue_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
