// The wash station (tagged "Wash Point"): its water runs for 10 s of game time once the wash is
// paid, then the bus is free and clean and the station goes away. The level controller starts
// the wash or the skip; the bus-side component parks the bus here.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class BusSetting;
class GameObject;

class WashPoint : public Component {
public:
    bool wash = false;                 // (code)
    GameObject* water = nullptr;       // (scene) the washing water, shown while it runs
    BusSetting* busSetting = nullptr;  // (code) the scene's level controller

    static constexpr double kWashSeconds = 10;

    static void Describe(ClassBuilder<WashPoint>& b);

    void OnSceneStart() override;
    void WashStart();  // the wash was paid: the water runs
    void Skip();       // the wash was declined at the station: it goes away
    Sequence WashWait();
};

}  // namespace bus
