// The manager on each level object (tagged "Level"): its stop groups, stations and city parts.
//
// They are shown in route order as the level goes on. The route feature builds its creation and
// start handlers and its operations in level_manager.cpp; until then each operation only logs that
// it was requested. Fields marked (scene) are set by the scene builder.
#pragma once
#include <functional>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class Engine;
class GameObject;

class LevelManager : public Component {
public:
    using ObjectTemplate = std::function<GameObject*(Engine&)>;  // made into objects by Instantiate

    GameObject* levelPickupPoints = nullptr;  // (scene) group of the pick-up stops
    GameObject* levelDropPoints = nullptr;    // (scene) group of the drop stops
    GameObject* levelFinalPoints = nullptr;   // (scene) group holding the final parking spot
    ObjectTemplate homeCity;                  // (scene) city scenery created at level start
    ObjectTemplate nextCity;                  // (scene) the level's second city
    GameObject* washActive = nullptr;         // (scene) wash station
    GameObject* OilChange = nullptr;          // (scene) oil service station
    GameObject* tireChange = nullptr;         // (scene) tyre station
    int totalDistance = 0;                    // (scene) route length, distance units
    GameObject* homeCityobj = nullptr;        // the created home city
    GameObject* nextCityobj = nullptr;        // the created second city

    // The templates are not listed: the registry holds values and references, not builders.
    static void Describe(ClassBuilder<LevelManager>& b);

    void ActivePickupPoint();
    void ActiveDropPoint();
    void ActiveFinalPoint();
    void ActiveNextCity();
    void ActiveNextCityWithoutLoading();
    void ActiveOilChange();
    void ActiveTireChange();
    void AtiveWashPoint();
    Sequence WaitMain();
};

}  // namespace bus
