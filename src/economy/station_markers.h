// The oil service and tyre stations' own components. The bus-side component does their work
// (parking ring, payment panel); these mark the stations and keep the scene's panel references.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class GameObject;
class Image;

class BusService : public Component {
public:
    GameObject* controls = nullptr;         // (scene)
    GameObject* servicePayPanel = nullptr;  // (scene)
    bool isServiceChagne = false;           // (code) cleared at start
    Image* fillImage = nullptr;             // (scene)

    static void Describe(ClassBuilder<BusService>& b);
    void OnSceneStart() override { isServiceChagne = false; }
};

class TireChange : public Component {
public:
    GameObject* controls = nullptr;      // (scene)
    GameObject* tirePayPanel = nullptr;  // (scene)
    bool isTireChagne = false;           // (code) cleared at start
    Image* fillImage = nullptr;          // (scene)

    static void Describe(ClassBuilder<TireChange>& b);
    void OnSceneStart() override { isTireChagne = false; }
};

}  // namespace bus
