// The line at the top of the driving screen that tells the player what to do next, in the stored
// language: drive to the pick-up stop (with the metres left along the route), wait in the stop,
// open the door, passengers boarding 12/20, close the door, drive to the drop stop, passengers
// getting off. It reads the level's state and changes none of it; with nothing to say (a
// maintenance request, the results) its panel is hidden.
#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class BusSetting;
class DropPoint;
class GameObject;
class PathVizualizer;
class PickUpPoint;
class Text;

class ObjectiveLine : public Component {
public:
    enum class Objective { None, ToPickUp, WaitInStop, OpenDoor, Boarding, CloseDoor, ToDrop, GettingOff };

    // What the level shows now, as the line needs it.
    struct State {
        bool resultsShown = false;
        bool pickUpShown = false;  // a pick-up stop is up and has not taken the bus yet
        bool dropShown = false;    // a drop stop is up and has not taken the bus yet
        bool inRing = false;       // the bus stands in the ring of the stop it drives to
        bool doorButtonShown = false;
        bool doorOpen = false;
        bool atDropStop = false;   // parked at the drop stop
    };
    static Objective Choose(const State& s);
    static const char* LabelIdOf(Objective o);  // id in texts.json; null for None

    Text* line = nullptr;         // (scene)
    GameObject* panel = nullptr;  // (scene) hidden while there is nothing to say

    static void Describe(ClassBuilder<ObjectiveLine>& b);
    void OnSceneStart() override;
    void OnFrame() override;

    // Metres along the route points still ahead from `from` to the route point nearest `stop`,
    // then on to it; the straight distance when there is no route or no route point is left.
    static float MetresAlongRoute(const PathVizualizer* route, const GameObject& from, const GameObject& stop);

private:
    void Refresh();
    // What the scene holds, listed once at its start: a refresh only asks which is shown.
    std::vector<BusSetting*> levels_;
    std::vector<PickUpPoint*> picks_;
    std::vector<DropPoint*> drops_;
    std::vector<PathVizualizer*> routes_;
    double sinceRefresh_ = 1e9;
    std::string wanted_;  // kept, so a steady frame builds the line without allocating
};

}  // namespace bus
