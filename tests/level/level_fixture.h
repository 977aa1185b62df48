// A tiny game-play scene for the level controller's tests: the controller with the screen parts
// its start-up touches, a level manager, four buses (vehicle, body, bus-side component, seats and
// icons) with their garage records, three start positions, and an in-memory save.
//
// Tests write the save first, then StartLevel(): the scene is built in one go, as a scene
// builder does (enable handlers at its end), and one frame runs the level start.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/engine_fixture.h"
#include "economy/bus_selection.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/level_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "platform/world/minimap.h"
#include "platform/world/vehicle_camera.h"
#include "state/stored_keys.h"

namespace bus::test {

// Builds a small level scene in memory and keeps pointers to its parts, so tests can set them up
// and look at them directly. The constructor clears shared state and hands the engine an empty
// save; the test then fills the save and starts the level. Building goes controller first, then
// buses, then the level object, because the buses register themselves with the controller. Each
// bus is kept with its components and its garage record in one entry, indexed like the
// controller's own bus list.
struct LevelBus {
    GameObject* object = nullptr;
    VehicleController* vehicle = nullptr;
    Rigidbody* body = nullptr;
    BusSettingHelper* helper = nullptr;
    // Stays null for a bus whose index is at or past displayRecords.
    BusSelection* record = nullptr;  // on the garage display of the same index
};

// Set displayRecords and write the save before StartLevel. Use BuildScene alone to look at the
// scene before its first frame; buses, starts and setting are filled only once it has run.
class LevelScene : public EngineTest {
protected:
    static constexpr int kBuses = 4;
    static constexpr int kLevels = 3;
    // Differs from every model's speed (90 down to 75), as the torque below differs from every
    // model's torque (1000 up to 1300), so a test can see whether a bus still has the scene's
    // values or has been given its model's.
    static constexpr float kSceneTopSpeed = 120;  // what the scene gives every bus object
    static constexpr float kSceneTorque = 520;
    static constexpr int kSeats = 3;

    // Bus model i: 90, 85, 80, 75 km/h; torque 1000, 1100, ...; so a test can tell them apart.
    static int ModelSpeed(int i) { return 90 - 5 * i; }
    static int ModelTorque(int i) { return 1000 + 100 * i; }

    std::unique_ptr<KeyValueStore> save = KeyValueStore::InMemory();
    // Tests compare pictures by address, so the sprites need only a name and no image data.
    Sprite lowPower{"lowPower", {}, {}};
    Sprite fullPower{"fullPower", {}, {}};
    Sprite engineOn{"engineOn", {}, {}};
    Sprite engineOff{"engineOff", {}, {}};
    AudioClip chime{"chime", 0.5, 1};

    BusSetting* setting = nullptr;
    LevelManager* manager = nullptr;
    GameObject* pickups = nullptr;  // the level's pick-up group, shown when the stops are offered
    std::vector<LevelBus> buses;
    std::vector<GameObject*> starts;
    // Read while the buses are built, so it must be changed before that. With 2, all four buses
    // exist, but BusesSelection has two entries and buses 2 and 3 have no record.
    int displayRecords = kBuses;  // garage displays built; fewer makes "SelectedBus" outrun them

    // Static state outlives a single test, so it is cleared here; otherwise a value left by one
    // test would reach the next.
    LevelScene() {
        BusSetting::ResetShared();
        BusSettingHelper::ResetShared();
        VehicleSceneManager::Reset();
        VehicleInputSettings::Reset();
        engine.store = save.get();
    }
    // The save is a member of this class and is destroyed before the base class's engine, so the
    // engine's pointer to it is cleared first.
    ~LevelScene() override { engine.store = nullptr; }

    void StartLevel() {
        BuildScene();
        Frames(1);
    }

    void BuildScene() {
        engine.Instantiate([this](Engine& e) {
            GameObject* root = e.CreateObject("GamePlay");
            // Must come before BuildBuses, which appends to the controller's Buses and
            // BusesSelection lists.
            BuildController(e, root);
            BuildBuses(e, root);
            GameObject* level = e.CreateObject("Level 0", root);
            level->tag = "Level";
            manager = level->AddComponent<LevelManager>();
            pickups = e.CreateObject("PickUpPoints", level);
            pickups->SetActive(false);
            manager->levelPickupPoints = pickups;
            return root;
        });
    }

    // Where bus i's seat k is, and the icons by their field names.
    GameObject* Seat(int bus, int k) const { return buses[bus].helper->activeSetPessenger[k]; }
    GameObject* Icon(int bus, const char* field) const {
        // Looks the icon up through the class description, so a test can name any described field,
        // such as "petrolIcon". The name must exist there, since the result is used without a
        // check.
        const ClassInfo& info = Describe<BusSettingHelper>("BusSettingHelper");
        return info.Field(field)->get(buses[bus].helper).object;
    }

    bool Logged(std::string_view line) { return engine.log().Contains(line); }
    // Position of the first log line equal to `line`, or -1.
    long LogIndex(std::string_view line) {
        // Finds whole lines only and returns the first match, so comparing two results tells which
        // message was logged first. Check for -1 before comparing, as it would count as the
        // earliest.
        const auto& lines = engine.log().lines();
        auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
    }

private:
    template <class T>
    T* Ui(Engine& e, GameObject* parent, const char* name) {
        return e.CreateObject(name, parent)->AddComponent<T>();
    }

    void BuildController(Engine& e, GameObject* root) {
        GameObject* o = e.CreateObject("BusSetting", root);
        setting = o->AddComponent<BusSetting>();
        BusSetting& s = *setting;
        s.controls = e.CreateObject("controls", root);
        s.controls->SetActive(false);
        s.Maps = e.CreateObject("Maps", root);
        s.moneyText = Ui<Text>(e, root, "moneyText");
        s.totalMoneyText = Ui<Text>(e, root, "totalMoneyText");
        s.totalMoneyText1 = Ui<Text>(e, root, "totalMoneyText1");
        s.totalFareText = Ui<Text>(e, root, "totalFareText");
        s.enginePowerSlider = Ui<Slider>(e, root, "enginePowerSlider");
        // Both sliders are given a range up to 100 here, before the level start writes to them.
        s.enginePowerSlider->SetMaxValue(100);
        s.happyLevelSlider = Ui<Slider>(e, root, "happyLevelSlider");
        s.happyLevelSlider->SetMaxValue(100);
        s.powerImage = Ui<Image>(e, root, "powerImage");
        s.lowPower = &lowPower;
        s.fullPower = &fullPower;
        s.msgText = Ui<Text>(e, root, "msgText");
        s.msgPanel = e.CreateObject("msgPanel", root);
        s.msgPanel->SetActive(false);
        s.audioSource = o->AddComponent<AudioSource>();
        s.messageSound = &chime;
        s.envLoadingImage = e.CreateObject("envLoadingImage", root);
        s.envLoadingImage->SetActive(false);
        s.envLoadigSlider = Ui<Image>(e, root, "envLoadigSlider");
        s.envLoadigSlider->SetFillAmount(0);
        s.driveCamera = Ui<VehicleCamera>(e, root, "driveCamera");
        s.miniMap = Ui<Minimap>(e, root, "miniMap");
        s.GrearButton = e.CreateObject("GrearButton", root);
        s.CriuseButton = e.CreateObject("CriuseButton", root);
        s.gearAutoButtons = e.CreateObject("gearAutoButtons", root);
        s.WiperText = Ui<Text>(e, root, "WiperText");
        s.engineButton = Ui<Image>(e, root, "engineButton");
        s.engineButton->sprite = &engineOff;
        s.engineOn = &engineOn;
        s.engineOff = &engineOff;
        // These panels start hidden, so one found showing later was opened by the code under test.
        auto hidden = [&](const char* name) {
            GameObject* panel = e.CreateObject(name, root);
            panel->SetActive(false);
            return panel;
        };
        s.washRequestPanel = hidden("washRequestPanel");
        s.requestOilChangePanel = hidden("requestOilChangePanel");
        s.requestTireChangePanel = hidden("requestTireChangePanel");
        for (int i = 0; i < kLevels; ++i) {
            GameObject* start = e.CreateObject("start " + std::to_string(i), root);
            // Every start has its own place and heading, so a bus's position tells which one was
            // used: start 2 is at (200, 0, 100), turned 60 degrees.
            start->SetPosition({100.0f * static_cast<float>(i), 0, 50.0f * static_cast<float>(i)});
            start->SetEulerAngles({0, 30.0f * static_cast<float>(i), 0});
            starts.push_back(start);
        }
        s.startPosition = starts;
    }

    void BuildBuses(Engine& e, GameObject* root) {
        const ClassInfo& helperInfo = Describe<BusSettingHelper>("BusSettingHelper");
        for (int i = 0; i < kBuses; ++i) {
            LevelBus b;
            b.object = e.CreateObject("Bus " + std::to_string(i), root);
            b.object->tag = "Bus";
            b.body = b.object->AddComponent<Rigidbody>();
            b.vehicle = b.object->AddComponent<VehicleController>();
            b.vehicle->topSpeed = kSceneTopSpeed;
            b.vehicle->maxTorque = kSceneTorque;
            b.helper = b.object->AddComponent<BusSettingHelper>();
            for (int k = 0; k < kSeats; ++k) {
                GameObject* seat = e.CreateObject("seat " + std::to_string(k), b.object);
                // Seats start hidden, so the active ones can be counted as passengers shown by the
                // code under test.
                seat->SetActive(false);
                b.helper->activeSetPessenger.push_back(seat);
            }
            // Each name serves as both the object's name and the helper's field name, so an icon
            // added here needs a described field of exactly the same name.
            for (const char* icon : {"busIcon", "doorIcon", "wiperIcon", "enginIcon", "hazardIcon", "highBeamIcon",
                                     "lowBeamIcon", "handbrakeIcon", "criuseControlIcon", "heaterIcon", "acIcon",
                                     "leftIcon", "rightIcon", "normalIcon", "ecoIcon", "powerIcon", "petrolIcon",
                                     "mapIcon"}) {
                GameObject* io = e.CreateObject(icon, b.object);
                io->SetActive(false);
                helperInfo.Field(icon)->set(b.helper, Value::Object(io));
            }
            b.helper->gearText = Ui<Text>(e, b.object, "gearText");
            // The first bus stays active; the others wait hidden until one of them is chosen.
            if (i > 0) b.object->SetActive(false);  // the scene shows bus 0 only
            setting->Buses.push_back(b.object);

            if (i < displayRecords) {
                GameObject* display = e.CreateObject("Display " + std::to_string(i), root);
                b.record = display->AddComponent<BusSelection>();
                // The figures grow or fall with the index so that each record can be recognised.
                // Bus 2, for example, has 80 km/h, torque 1200, 42 passengers and 6 gears.
                b.record->busSpeedMax = ModelSpeed(i);
                b.record->busPowerMax = ModelTorque(i);
                b.record->busPessengerCapcity = 40 + i;
                b.record->totalGear = 4 + i;
                // With the next line this gives the four buses all four combinations: ABS only,
                // neither, both, and ESP only.
                b.record->isAbs = i % 2 == 0;
                b.record->isEsp = i >= 2;
                display->SetActive(false);  // garage displays are shown by the pause only
                setting->BusesSelection.push_back(display);
            }
            // Stores a copy, so it has to come last, after the record pointer has been set.
            buses.push_back(b);
        }
    }
};

}  // namespace bus::test
