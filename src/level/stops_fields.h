// BusSetting's fields for the passenger stops: the door, its button and the boarding state.
// Its operations are defined in level/bus_setting_stops.cpp.
#pragma once

namespace bus {

struct AudioClip;
class AudioSource;
class BusSetting;
class GameObject;
class Image;
struct Sprite;
template <class T>
class ClassBuilder;

struct StopsFields {
    bool isSit = false;                      // (code) the passengers of this level have boarded
    GameObject* DoorButton = nullptr;
    Image* doorImage = nullptr;
    const Sprite* openSprite = nullptr;
    const Sprite* closeSprite = nullptr;
    AudioSource* doorAudioSource = nullptr;
    const AudioClip* doorOpenClip = nullptr;
    bool isComplete = false;                 // (code) drop-off done: the door now ends the level

    // Class-wide shared values: not stored, kept across scene loads.
    static inline int pessengerCount = 45;       // passengers paying in this level
    static inline bool isdoorOpen = false;
    static void ResetShared();  // back to their values at app start

    // The fields, shared values and operations by name (stops_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
