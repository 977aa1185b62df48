// What the parts of the game-play scene's builder share while they build: the engine, the
// content, the UI kit, the level controller and the objects one part makes and another wires.
#pragma once
#include "scenes/ui/ui_kit.h"

namespace bus {

class BusSetting;
class Engine;
class GameObject;
class Image;
class LevelActivator;
struct ContentSet;

struct GamePlayBuild {
    GamePlayBuild(Engine& e, const ContentSet& c) : engine(e), content(c), ui(e) {}

    Engine& engine;
    const ContentSet& content;
    UiKit ui;

    int level = 0;  // the level shown: "Level", or 0 when it indexes no level
    int bus = 0;    // the bus shown: "SelectedBus", or 0 when it indexes no bus

    BusSetting* setting = nullptr;
    GameObject* screen = nullptr;  // the driving screen's elements
    GameObject* dialogs = nullptr;  // every dialog of the game-play screen
    GameObject* levels = nullptr;   // one level object per level index
    LevelActivator* activator = nullptr;  // on `levels`: shows the level in "Level"
    GameObject* buses = nullptr;    // one drivable bus per bus index

    // Made by the screen parts, handed to every bus's bus-side component.
    Image* stationRing = nullptr;       // parking ring of the fuel, service, tyre and wash stations
    GameObject* fuelMessage = nullptr;  // filling panel line for a tank that is nearly full
    GameObject* fillingText = nullptr;  // filling panel line while fuel flows
    GameObject* garage = nullptr;       // world root of the garage: its camera and display models
};

}  // namespace bus
