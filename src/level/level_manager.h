// The manager on each level object (tagged "Level"): its stop groups, stations and city parts.
//
// When its level is shown it creates the home city and sets the route length; the groups are
// then shown in route order (pick-up stops, drop stops, final parking, and stations on request);
// nothing here hides a group again, the stops hide themselves. A resumed level ("Save" is "Yes")
// shows its drop stops 0.01 s after the start and, when "SecondCity" is "Yes" too, puts up the
// second city at once. Fields marked (scene) are set by the scene builder.
#pragma once
#include "level/object_template.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class BusSetting;
class GameObject;

class LevelManager : public Component {
public:
    using ObjectTemplate = bus::ObjectTemplate;  // made into objects by Instantiate

    GameObject* levelPickupPoints = nullptr;  // (scene) group of the pick-up stops, hidden at first
    GameObject* levelDropPoints = nullptr;    // (scene) group of the drop stops, hidden at first
    GameObject* levelFinalPoints = nullptr;   // (scene) group holding the final parking spot
    ObjectTemplate homeCity;                  // (scene) city scenery created at level start
    ObjectTemplate nextCity;                  // (scene) the level's second city
    GameObject* washActive = nullptr;         // (scene) wash station
    GameObject* OilChange = nullptr;          // (scene) oil service station
    GameObject* tireChange = nullptr;         // (scene) tyre station
    int totalDistance = 0;                    // (scene) route length, distance units
    GameObject* homeCityobj = nullptr;        // (code) the created home city
    GameObject* nextCityobj = nullptr;        // (code) the created second city

    // The templates are not listed: the registry holds values and references, not builders.
    static void Describe(ClassBuilder<LevelManager>& b);

    void OnCreated() override;     // home city, route length
    void OnSceneStart() override;  // a resumed level's drop stops and second city

    void ActivePickupPoint();
    void ActiveDropPoint();        // also starts the level controller's drop-leg sequences
    void ActiveFinalPoint();
    void ActiveNextCity();         // the second city behind the 3 s loading overlay
    void ActiveNextCityWithoutLoading();
    void ActiveOilChange();
    void ActiveTireChange();
    void AtiveWashPoint();
    Sequence WaitMain();           // 0.01 s, then the drop stops

private:
    void Show(GameObject* target, const char* field);
    void SwapInNextCity();
    BusSetting* Controller(const char* wanting) const;
};

}  // namespace bus
