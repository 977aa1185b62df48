// The scene list and the "Game Play" scene as the builders make it from the shipped content: the
// level controller's screen fully wired, the level objects and buses, stored indexes that name
// nothing, button bindings, background loading, and one stay per physics step at a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/game_scene_fixture.h"
#include "content/content_loader.h"
#include "economy/bus_selection.h"
#include "level/active_next_city.h"
#include "level/active_next_patch.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "level/level_activator.h"
#include "level/level_manager.h"
#include "level/parking.h"
#include "level/path_helper.h"
#include "level/path_vizualizer.h"
#include "level/pick_up_point.h"
#include "level/sitting_handler.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/core/registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_element.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "platform/world/vehicle_camera.h"
#include "scenes/game_play/physics_layers.h"
#include "scenes/level_geometry.h"
#include "scenes/scene_art.h"
#include "scenes/scene_list.h"
#include "scenes/ui/button_binding.h"
#include "scenes/ui/close_on_click.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

// An engine with a physics world, an in-memory save and the game's scene list.
class SceneFixture : public GameSceneTest {
protected:
    // Builds the scene at once, without running a frame, so a test can look at it before the level
    // starts. Loading again replaces the active scene, and pointers taken from the earlier one
    // must not be used afterwards.
    void Load(const char* scene) {
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(scene))) << engine.scenes().lastError();
    }

    // Hidden objects are included, which the checks on hidden levels, buses and panels depend on.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        engine.FindAll(out);
        return out;
    }

    // Also checks that exactly one controller exists. The reference is good only until the next
    // Load, so tests that load in a loop fetch it again.
    BusSetting& Setting() {
        auto all = All<BusSetting>();
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }

    bool Logged(const std::string& line) { return engine.log().Contains(line); }
};

using SceneList = SceneFixture;
using GamePlayScene = SceneFixture;

// Every collider on the object or below it, hidden ones too.
std::vector<Collider*> CollidersOf(GameObject* root) {
    // The second argument brings in inactive objects; without it the five buses not in use would
    // appear to have no colliders.
    std::vector<Collider*> out;
    root->GetComponentsInChildren(out, true);
    return out;
}

TEST_F(SceneList, ScenesInOrderAndEveryDescribedClassRegisteredOnce) {
    EXPECT_EQ(engine.scenes().sceneCount(), 3);
    EXPECT_EQ(engine.scenes().NameAt(0), kSplashScene);
    EXPECT_EQ(engine.scenes().NameAt(1), kMainMenuScene);
    EXPECT_EQ(engine.scenes().NameAt(2), kGamePlayScene);
    // Scenario files name the scenes in words, so the names themselves are pinned here.
    EXPECT_STREQ(kSplashScene, "Splash");
    EXPECT_STREQ(kMainMenuScene, "Main Menu");
    EXPECT_STREQ(kGamePlayScene, "Game Play");

    // The count is taken after the fixture has already registered the classes, so a second call
    // that added duplicates would show as a larger number.
    const std::size_t classes = Registry::Instance().classes().size();
    RegisterComponentClasses();
    EXPECT_EQ(Registry::Instance().classes().size(), classes) << "registering again adds nothing";
    for (const char* name : {"BusSetting", "BusSettingHelper", "LevelActivator", "LevelManager", "ActiveNextCity",
                             "ActiveNextPatch", "PathHelper", "PathVizualizer", "PickUpPoint", "DropPoint",
                             "SittingHandler", "WalkReport", "IkChildPick", "Parking", "TootPlazaTrigger", "BusSelection",
                             "LanguageHelper", "VehicleController", "PathFollower", "LevelGeometry", "ButtonBinding",
                             "CloseOnClick"})
        EXPECT_NE(Registry::Instance().Find(name), nullptr) << name;
}

TEST_F(SceneList, SplashShowsTheTitle) {
    Load(kSplashScene);
    GameObject* title = engine.Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->text, kGameTitle);
}

TEST_F(SceneList, ArtHasDistinctNamesAndColoursAndSoundsHaveLengths) {
    std::set<std::string> names;
    const auto& art = ArtTable();
    for (std::size_t i = 0; i < art.size(); ++i) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(names.insert(art[i].name).second) << art[i].name;
        // Compares with earlier entries only, so each pair is checked once and no entry meets
        // itself.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(art[i].color == art[j].color) << art[i].name << " / " << art[j].name;
        }
    }
    for (const SoundEntry& s : SoundTable()) EXPECT_GT(s.seconds, 0) << s.name;
    // An unknown picture name has to throw, so a misspelt name stops a scene build instead of
    // passing unnoticed.
    EXPECT_THROW(Art("noSuchPicture"), std::runtime_error);
}

// The reference fields the data model says code sets; every other one the builder must fill.
const std::set<std::string> kSetByCode = {"Bus",           "controllerV3", "busSettingHelper", "dropPoint",
                                          "wiperAnimator", "plazaTrigger", "fuelPoint",        "busSelection"};

// Numbers, texts and flags have no "unset" state to check, so only these three kinds of value
// count.
bool IsReference(const Value& v) {
    return v.type == Value::Type::Object || v.type == Value::Type::Component || v.type == Value::Type::Asset;
}
// A reference sits in one of three pointers depending on its type, so it is null only when all
// three are.
bool IsNull(const Value& v) { return !v.object && !v.component && !v.asset; }

// Every scalar reference field of c is set, and every entry of its reference lists, except `skip`.
void ExpectReferencesSet(const ClassInfo& info, Component* c, const std::set<std::string>& skip,
                         const std::string& where) {
    // Works from the registered description of the class, so a newly described field is checked
    // without touching the test. Static fields are left out, and so are those named in skip.
    for (const FieldInfo& f : info.fields) {
        if (f.isStatic || skip.count(f.name)) continue;
        // A list is judged entry by entry, so an empty one passes. Where a list must have content
        // the tests check its size separately.
        if (f.isList) {
            for (std::size_t i = 0; i < f.size(c); ++i) {
                Value v = f.at(c, i);
                if (IsReference(v)) {
                    EXPECT_FALSE(IsNull(v)) << where << "." << f.name << "[" << i << "]";
                }
            }
            continue;
        }
        Value v = f.get(c);
        if (IsReference(v)) {
            EXPECT_FALSE(IsNull(v)) << where << "." << f.name;
        }
    }
}

TEST_F(GamePlayScene, OneControllerWithEveryReferenceFieldSetAndItsScreenOnTheCanvas) {
    Load(kGamePlayScene);
    BusSetting& s = Setting();
    ExpectReferencesSet(*Registry::Instance().Find("BusSetting"), &s, kSetByCode, "BusSetting");
    // Six of the eight skipped fields must also be null right after the build, which shows that
    // the builder leaves them to the running game. No frame may run before this check, because the
    // level start sets Bus.
    for (const char* code : {"Bus", "controllerV3", "busSettingHelper", "dropPoint", "plazaTrigger", "fuelPoint"})
        EXPECT_TRUE(IsNull(Registry::Instance().Find("BusSetting")->Field(code)->get(&s))) << code << " is code's";
    EXPECT_EQ(s.Buses.size(), 6u);
    EXPECT_EQ(s.startPosition.size(), 11u);
    EXPECT_EQ(s.BusesSelection.size(), 6u);
    ASSERT_EQ(s.BusesPrice.size(), 6u);
    // Prices and buses are matched by position alone, so both must keep the order of the content's
    // bus list.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(s.BusesPrice[i], content.buses[i].price);
    // The reference check above accepts empty lists, hence these two.
    EXPECT_FALSE(s.busSelectionButton.empty());
    EXPECT_FALSE(s.breakAndCrashStringEnglish.empty());

    // Shown while driving: the controls, the map and the dashboard; every panel hidden.
    for (GameObject* shown : {s.controls, s.Maps, s.mapsCanvas, s.mainDashboard})
        EXPECT_TRUE(shown->activeInHierarchy()) << shown->name;
    for (GameObject* panel :
         {s.msgPanel, s.msgPannelSpeedLimit, s.msgPanelFine, s.envLoadingImage, s.DoorButton, s.ticketPanel,
          s.levelCompletePanel, s.pausePanel, s.ControlsPanel, s.tollPlazaPanel, s.fuelAmoutSelectionPanel,
          s.fuelFillPanel, s.lowFuelPanel, s.lowMoneyPanel, s.requestOilChangePanel, s.requestTireChangePanel,
          s.washPanel, s.washRequestPanel, s.tireChangePay, s.tireChangePanel, s.servicePayPanel, s.servicePanel,
          s.ResetPanel, s.rescuePanel, s.adsLoadingPanel, s.sanFrancisco, s.losAngeles, s.phoenix, s.sanAntonio,
          s.newOrleans, s.miami, s.lasVegas, s.denver, s.kansas, s.chicago, s.newYork, s.acButton, s.heaterButton, s.busSelectionCamera, s.trafficController})
        EXPECT_FALSE(panel->activeInHierarchy()) << panel->name;
    // The bars start empty, so nothing looks part-filled before its first update.
    EXPECT_FLOAT_EQ(s.envLoadigSlider->fillAmount(), 0);
    EXPECT_FLOAT_EQ(s.breakeImage->fillAmount(), 0);
    EXPECT_FLOAT_EQ(s.serviceImage->fillAmount(), 0);
    EXPECT_FLOAT_EQ(s.happyLevelSlider->maxValue(), 100);
    EXPECT_EQ(s.driveCameraObject, &s.driveCamera->gameObject());

    // Covers hidden elements as well: each rectangle needs a real size and must lie wholly on the
    // canvas, edges included. An element at x 10 with width 20 passes when the canvas is at least
    // 30 wide.
    for (UiElement* e : All<UiElement>()) {
        const UiRect& r = e->rect;
        EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= kCanvasWidth && r.y + r.h <= kCanvasHeight)
            << e->gameObject().name << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST_F(GamePlayScene, SixBusesWithOneTaggedColliderAndTheirModelsFigures) {
    // Two loads with different stored buses show that the choice decides which bus is active, not
    // a fixed first one. The figures of all six are checked both times.
    for (int selected : {0, 4}) {
        save->WriteInt(keys::kSelectedBus, selected);
        Load(kGamePlayScene);
        BusSetting& s = Setting();
        const ClassInfo& helperInfo = *Registry::Instance().Find("BusSettingHelper");
        const ClassInfo& recordInfo = *Registry::Instance().Find("BusSelection");
        for (std::size_t i = 0; i < s.Buses.size(); ++i) {
            const BusModel& model = content.buses[i];
            GameObject* bus = s.Buses[i];
            SCOPED_TRACE(bus->name);
            EXPECT_EQ(bus->activeSelf(), static_cast<int>(i) == selected);

            // Triggers recognise the bus by its "Bus" tag. With two tagged colliders a stop would
            // be told twice per physics step and fill its ring early, so exactly one is allowed;
            // the others go on a layer of their own.
            int tagged = 0;
            for (Collider* c : CollidersOf(bus)) {
                EXPECT_FALSE(c->isTrigger);
                if (c->gameObject().tag == "Bus") {
                    ++tagged;
                    EXPECT_EQ(c->gameObject().layer(), layers::kBus);
                } else {
                    EXPECT_EQ(c->gameObject().layer(), layers::kBusBody) << c->gameObject().name;
                }
            }
            EXPECT_EQ(tagged, 1);

            auto* body = bus->GetComponent<Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->type, BodyType::Dynamic);
            EXPECT_FLOAT_EQ(body->mass, model.physics.mass);
            auto* vc = bus->GetComponent<VehicleController>();
            ASSERT_NE(vc, nullptr);
            // Holds only before a frame has run: the level start overwrites topSpeed with the
            // selection figure, busSpeedMax.
            EXPECT_FLOAT_EQ(vc->topSpeed, model.drivable.topSpeedKmh) << "the bus object's own, before the model";
            EXPECT_FLOAT_EQ(vc->fuelCapacity, model.drivable.fuelCapacity);
            EXPECT_FLOAT_EQ(vc->fuelRate, model.drivable.fuelConsumptionRate);
            EXPECT_EQ(vc->gearCount, model.selection.totalGear);
            EXPECT_FLOAT_EQ(vc->finalDrive, model.physics.finalDrive);

            auto* helper = bus->GetComponent<BusSettingHelper>();
            ASSERT_NE(helper, nullptr);
            // The three skipped fields are not the builder's to fill, so they are not required
            // here.
            ExpectReferencesSet(helperInfo, helper, {"busSetting", "carControllerV3", "animator"}, bus->name);
            // One seated figure per seat, all hidden at first; boarding shows them one at a time,
            // and counting the shown ones gives the passengers on board.
            EXPECT_EQ(helper->activeSetPessenger.size(), static_cast<std::size_t>(model.drivable.seats));
            for (GameObject* seat : helper->activeSetPessenger) EXPECT_FALSE(seat->activeSelf());
            EXPECT_EQ(helper->FLTires.size(), model.tyres.size());
            // Each tyre model has an extra rear entry only on a six-tyre bus; on the others the
            // list must be empty, not filled with nulls.
            EXPECT_EQ(helper->ExtraBTires.size(), model.drivable.is6Tire ? model.tyres.size() : 0u);
            EXPECT_EQ(helper->is6Tire, model.drivable.is6Tire);
            EXPECT_EQ(helper->isCriuse, model.drivable.isCriuse);
            EXPECT_EQ(helper->fuelPayPanel, s.fuelAmoutSelectionPanel);
            EXPECT_EQ(helper->washPayPanel, s.washPanel);
            // The group may be switched off, so hidden children are included in the search.
            std::vector<Light*> lights;
            helper->lights->GetComponentsInChildren(lights, true);
            EXPECT_EQ(lights.size(), 2u);
            auto* doors = bus->GetComponent<Animator>();
            ASSERT_NE(doors, nullptr);
            // The door is driven by trigger names, so both the names and the order of the two
            // clips are fixed here.
            ASSERT_EQ(doors->clips.size(), 2u);
            EXPECT_EQ(doors->clips[0].trigger, "DoorOpen");
            EXPECT_EQ(doors->clips[1].trigger, "DoorClose");

            auto* record = s.BusesSelection[i]->GetComponent<BusSelection>();
            ASSERT_NE(record, nullptr);
            ExpectReferencesSet(recordInfo, record, {}, "BusSelection " + std::to_string(i));
            // The garage record carries the selection figures, which are separate from the
            // drivable ones checked on the vehicle above.
            EXPECT_EQ(record->busSpeedMax, model.selection.busSpeedMax);
            EXPECT_EQ(record->busPowerMax, model.selection.busPowerMax);
            EXPECT_EQ(record->busPessengerCapcity, model.selection.busPessengerCapcity);
            EXPECT_EQ(record->isGearSystemAuto, model.selection.isGearSystemAuto);
            EXPECT_EQ(record->textureButton.size(), model.paints.size());
            EXPECT_EQ(record->tirePrice.size(), model.tyres.size());
            EXPECT_EQ(record->textureButton[0]->gameObject().children().front()->name, "Lock")
                << "a swatch's first child is its lock mark";
            // The garage displays start hidden, whichever bus is selected.
            EXPECT_FALSE(s.BusesSelection[i]->activeSelf());
        }
    }
}

TEST_F(GamePlayScene, ElevenLevelObjectsInOrderWithOnlyTheStoredOneShown) {
    // The first, a middle and the last index, so an off-by-one at either end would show.
    for (int stored : {0, 7, 10}) {
        save->WriteInt(keys::kLevel, stored);
        Load(kGamePlayScene);
        // The search finds hidden levels too. The checks below rely on it giving them in level
        // order, since they pair result i with content level i.
        std::vector<LevelGeometry*> levels = All<LevelGeometry>();
        ASSERT_EQ(levels.size(), 11u);
        auto activators = All<LevelActivator>();
        ASSERT_EQ(activators.size(), 1u);
        ASSERT_EQ(activators[0]->Levels.size(), 11u);
        for (int i = 0; i < 11; ++i) {
            LevelGeometry* g = levels[static_cast<std::size_t>(i)];
            const LevelData& data = content.levels[static_cast<std::size_t>(i)];
            GameObject* level = &g->gameObject();
            SCOPED_TRACE(level->name);
            EXPECT_EQ(g->levelIndex, i);
            // Compares addresses, not values: the geometry points into the content set, which
            // therefore has to outlive the scene.
            EXPECT_EQ(g->data, &data);
            EXPECT_EQ(level->tag, "Level");
            EXPECT_EQ(level->activeSelf(), i == stored);
            // The start position belongs to the level object itself, so parent() leads from a
            // start back to its level; later tests use that to find the level being played.
            EXPECT_EQ(Setting().startPosition[static_cast<std::size_t>(i)]->parent(), level);
            EXPECT_EQ(activators[0]->Levels[static_cast<std::size_t>(i)], level);

            auto* manager = level->GetComponent<LevelManager>();
            ASSERT_NE(manager, nullptr);
            // The two city objects are created while the level runs, so they are not expected
            // after the build.
            ExpectReferencesSet(*Registry::Instance().Find("LevelManager"), manager, {"homeCityobj", "nextCityobj"},
                                level->name);
            EXPECT_EQ(manager->totalDistance, data.totalDistance);
            // These groups all start hidden. The game shows them as the tasks come up, beginning
            // with the pick-up stops.
            for (GameObject* hidden : {manager->levelPickupPoints, manager->levelDropPoints, manager->levelFinalPoints,
                                       manager->OilChange, manager->tireChange, manager->washActive})
                EXPECT_FALSE(hidden->activeSelf()) << hidden->name;

            GameObject* pickUp = manager->levelPickupPoints->FindChild("PickUpPoint");
            ASSERT_NE(pickUp, nullptr);
            EXPECT_TRUE(pickUp->GetComponent<Collider>()->isTrigger);
            EXPECT_EQ(pickUp->layer(), layers::kTriggers);
            EXPECT_FLOAT_EQ(pickUp->position().x, data.pickUpStop.x);
            EXPECT_FLOAT_EQ(pickUp->position().z, data.pickUpStop.z);
            for (const char* part : {"imagePark", "msgPanel", "WaitingPassengers"})
                EXPECT_NE(pickUp->FindChild(part), nullptr) << part;
            // The stop's walkers, for the bus shown: one per seat it has, at most one per seat shown inside.
            const BusModel& driven = content.buses[0];
            // The smaller of two figures, so that each walker has a seat to take. For example, a
            // capacity of 30 with 24 seats gives 24 walkers. This test stores no bus, hence index
            // 0.
            const std::size_t walkers = static_cast<std::size_t>(
                std::min(driven.selection.busPessengerCapcity, driven.drivable.seats));
            // The same number is needed at both stops: those who board at the first are the ones
            // who leave at the second.
            for (GameObject* group : {manager->levelPickupPoints, manager->levelDropPoints}) {
                SittingHandler* handler = nullptr;
                // The handler is found by its tag among the direct children, not by name, and the
                // null check below catches a group without one.
                for (GameObject* child : group->children())
                    if (child->tag == "SittingPoint") handler = child->GetComponent<SittingHandler>();
                ASSERT_NE(handler, nullptr) << group->name;
                EXPECT_EQ(handler->characters.size(), walkers) << group->name;
            }
            GameObject* drop = manager->levelDropPoints->FindChild("DropPoint");
            ASSERT_NE(drop, nullptr);
            EXPECT_EQ(drop->tag, "Drop Point");
            EXPECT_NE(manager->levelFinalPoints->FindChild("FinalParking"), nullptr);
            EXPECT_EQ(manager->washActive->tag, "Wash Point");

            auto* parking = manager->levelFinalPoints->FindChild("FinalParking")->GetComponent<Parking>();
            ASSERT_NE(parking, nullptr);
            EXPECT_EQ(parking->unlockedCityName, data.finalParking.unlockedCityName);
            EXPECT_NE(parking->parkingImage, nullptr);
            EXPECT_EQ(pickUp->GetComponent<PickUpPoint>()->doorButton, Setting().DoorButton);
            EXPECT_NE(drop->GetComponent<DropPoint>()->imagePark, nullptr);
            EXPECT_NE(level->FindChild("SecondCityTrigger")->GetComponent<ActiveNextCity>(), nullptr);
            // Not every patch swaps the road, so patches without the component are passed over;
            // those that have it need both the patch to remove and a template for the next.
            for (GameObject* patch : level->FindChild("RoadPatches")->children()) {
                if (auto* swap = patch->GetComponent<ActiveNextPatch>()) {
                    EXPECT_NE(swap->homePatch, nullptr);
                    EXPECT_TRUE(static_cast<bool>(swap->nextPath));
                }
            }

            // The route points in driving order, each in the route line's list at its place.
            GameObject* route = level->FindChild("Route");
            ASSERT_NE(route, nullptr);
            auto* line = level->FindChild("PathVizualizer")->GetComponent<PathVizualizer>();
            ASSERT_NE(line, nullptr);
            // Sizes are asserted before the loop, because it indexes the children, the drawn route
            // and the content with the same k.
            ASSERT_EQ(route->children().size(), data.routePoints.size());
            ASSERT_EQ(line->pathMain.size(), data.routePoints.size());
            for (std::size_t k = 0; k < data.routePoints.size(); ++k) {
                GameObject* point = route->children()[k];
                EXPECT_EQ(line->pathMain[k], point);
                // Searching backwards from position 0 can match only at the start, so this tests
                // the prefix and leaves the rest of the name free.
                EXPECT_EQ(point->name.rfind(data.routePoints[k].save ? "SavePoint" : "RoutePoint", 0), 0u) << point->name;
                EXPECT_TRUE(point->GetComponent<Collider>()->isTrigger);
                EXPECT_EQ(point->GetComponent<PathHelper>()->isSaveGame, data.routePoints[k].save);
            }
        }
    }
}

TEST_F(GamePlayScene, CityTemplatesMakeStaticBuildingBoxes) {
    Load(kGamePlayScene);
    // The first manager found is level 0's, which is why the content of level 0 is used for
    // comparison.
    auto* manager = All<LevelManager>().front();
    const LevelData& data = content.levels[0];
    // Dereferenced directly, so level 0's content must list a part with its home city's name.
    const CityPart& home = *data.FindCityPart(data.homeCity);
    // The level holds its cities as templates, not as finished objects. Instantiating one here
    // does by hand what the level does when it starts.
    GameObject* city = engine.Instantiate(manager->homeCity);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->name, data.homeCity) << "the renderer shows a part while an object of its name is active";
    EXPECT_EQ(city->parent(), &manager->gameObject());
    std::vector<Collider*> blocks = CollidersOf(city);
    // Exactly one collider per building, so the indexes of the two lists can be matched below.
    ASSERT_EQ(blocks.size(), home.buildings.size());
    for (Collider* c : blocks) {
        EXPECT_FALSE(c->isTrigger);
        EXPECT_EQ(c->gameObject().layer(), layers::kBuildings);
        EXPECT_EQ(c->attachedRigidbody(), nullptr) << "static";
    }
    // The first building stands where its part's frame puts it.
    const Building& first = home.buildings.front();
    // The footprint is given in the part's own frame; PlaceBox turns it into world coordinates.
    // Comparing with the raw footprint would be wrong for any part that is moved or turned.
    const GroundBox world = PlaceBox(home.placement, first.footprint);
    EXPECT_NEAR(blocks.front()->gameObject().position().x, world.x, 1e-3);
    EXPECT_NEAR(blocks.front()->gameObject().position().z, world.z, 1e-3);
    EXPECT_FLOAT_EQ(blocks.front()->size.x, first.footprint.sizeX);
}

TEST_F(GamePlayScene, StoredIndexesThatNameNothingPlayIndexZeroWithALogLine) {
    // One index past the end and one below zero, since both directions have to fall back. With 11
    // levels the valid range is 0 to 10, and with 6 buses 0 to 5.
    save->WriteInt(keys::kLevel, 99);
    save->WriteInt(keys::kSelectedBus, -1);
    Load(kGamePlayScene);
    EXPECT_TRUE(Logged("Level 99 indexes none of 11 entries; using 0"));
    EXPECT_TRUE(Logged("SelectedBus -1 indexes none of 6 entries; using 0"));
    BusSetting& s = Setting();
    // The fallback has to show entry 0 and hide the rest; having none active would leave the level
    // without a bus.
    EXPECT_TRUE(s.startPosition[0]->parent()->activeSelf());
    for (std::size_t i = 1; i < s.startPosition.size(); ++i) EXPECT_FALSE(s.startPosition[i]->parent()->activeSelf());
    EXPECT_TRUE(s.Buses[0]->activeSelf());
    for (std::size_t i = 1; i < s.Buses.size(); ++i) EXPECT_FALSE(s.Buses[i]->activeSelf());
    // A fallback used only for showing objects could still fail when the start code reads the
    // stored index again, so the level is run as well.
    Advance(2);  // the level start and its first task run on the fallback
    EXPECT_EQ(s.Bus, s.Buses[0]);
}

TEST_F(GamePlayScene, LevelStartsOnTheBuiltScene) {
    // Stored before the load. Level and bus get different non-zero indexes, so mixing the two up
    // would pick the wrong start or the wrong bus.
    save->WriteInt(keys::kMoney, 750);
    save->WriteInt(keys::kEnginePower, 100);
    save->WriteInt(keys::kLevel, 2);
    save->WriteInt(keys::kSelectedBus, 3);
    Load(kGamePlayScene);
    BusSetting& s = Setting();
    Advance(1.2);
    ASSERT_EQ(s.Bus, s.Buses[3]);
    EXPECT_EQ(s.moneyText->text, "750");
    const Vec3 start = s.startPosition[2]->position();
    // Half a metre of room, because the bus has been under physics for over a second since it was
    // placed.
    EXPECT_NEAR(s.Bus->position().x, start.x, 0.5);
    EXPECT_NEAR(s.Bus->position().z, start.z, 0.5);
    EXPECT_FLOAT_EQ(s.controllerV3->topSpeed, static_cast<float>(content.buses[3].selection.busSpeedMax))
        << "the bus model's figures reached the vehicle";
    // Only the shown level is active, so the first active manager is the one being played; the
    // parent check below confirms that it is level 2's.
    auto* manager = engine.FindFirstActive<LevelManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->gameObject(), s.startPosition[2]->parent());
    EXPECT_TRUE(manager->levelPickupPoints->activeSelf()) << "the first task showed the shown level's pick-up stops";
    EXPECT_NE(manager->homeCityobj, nullptr) << "the level put up its home city";
}

TEST_F(GamePlayScene, EveryButtonAndSliderRunsAnOperationThatExists) {
    Load(kGamePlayScene);
    // The operations use what the level start sets, such as Bus, so pressing buttons before a
    // frame has run would test a state the player never meets.
    Frames(1);  // the level has started, as when the player first touches the screen
    std::vector<Button*> buttons = All<Button>();
    ASSERT_GT(buttons.size(), 60u);
    int bound = 0;
    for (Button* button : buttons) {
        GameObject& o = button->gameObject();
        SCOPED_TRACE(o.name);
        std::vector<ButtonBinding*> bindings;
        // An object can carry several bindings and all of them run on one press, so they are
        // gathered here instead of taking just the first.
        for (auto& c : o.components())
            if (auto* binding = dynamic_cast<ButtonBinding*>(c.get())) bindings.push_back(binding);
        auto* closer = o.GetComponent<CloseOnClick>();
        // A button has to do something: run a bound operation or close a panel. One with neither
        // fails here.
        ASSERT_TRUE(!bindings.empty() || closer) << "a button that does nothing";
        for (ButtonBinding* binding : bindings) {
            const ClassInfo* info = Registry::Instance().ClassOf(*binding->target);
            ASSERT_NE(info, nullptr);
            ASSERT_NE(binding->op(), nullptr);
            bool listed = false;
            // Compares addresses, so the binding must point at the registry's own entry for the
            // target's class, not at a copy or at another class's operation of the same name.
            for (const OpInfo& op : info->ops) listed = listed || &op == binding->op();
            EXPECT_TRUE(listed) << "the operation is one of " << info->name << "'s";
            EXPECT_EQ(binding->op()->name, binding->operation);
            EXPECT_EQ(binding->op()->takesArgument, binding->withArgument);
        }
        // Show it (and what holds it), then press it as the player would.
        for (GameObject* g = &o; g; g = g->parent()) g->SetActive(true);
        // Earlier presses in this loop may have changed the state of later buttons, so each one is
        // made pressable first.
        button->interactable = true;
        ASSERT_TRUE(button->PointerDown());
        ASSERT_TRUE(button->PointerUp());
        ASSERT_TRUE(button->Click());
        // Down, up and click are all sent, yet the operation must run once: a binding that
        // answered to more than one of them would count 2.
        for (ButtonBinding* binding : bindings) EXPECT_EQ(binding->calls, 1) << binding->operation;
        if (closer) {
            EXPECT_FALSE(closer->panel->activeSelf());
        }
        ++bound;
    }
    EXPECT_EQ(bound, static_cast<int>(buttons.size()));

    BusSetting& s = Setting();
    for (Slider* slider : {s.fuelSlider, s.sensivitySlider}) {
        auto* binding = slider->gameObject().GetComponent<ButtonBinding>();
        ASSERT_NE(binding, nullptr) << slider->gameObject().name;
        // Moving the handle stands in for a press: one change of value must give one call.
        slider->SetValue(slider->maxValue());
        EXPECT_EQ(binding->calls, 1) << binding->operation;
    }
}

TEST_F(GamePlayScene, BindingFailsLoudlyForAMissingOrMisfitOperation) {
    Load(kGamePlayScene);
    BusSetting& s = Setting();
    // The probe has a Button but no Slider, which the slider case below needs in order to fail.
    GameObject* button = engine.CreateObject("Probe");
    button->AddComponent<Button>();
    // Runs one binding and gives back the error text. If nothing is thrown it returns "(no
    // error)", which contains none of the expected phrases, so a missing error fails the check
    // too.
    auto message = [&](auto bind) -> std::string {
        try {
            bind();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(no error)";
    };
    // The error has to name class and operation together, so a misspelt binding can be found from
    // the message alone.
    EXPECT_NE(message([&] { BindButton(button, &s, "DoorOpenAndClose"); }).find("BusSetting.DoorOpenAndClose"),
              std::string::npos);
    // The next two cases mirror each other: an operation that needs a value bound without one, and
    // one that takes none bound with 3.
    EXPECT_NE(message([&] { BindButton(button, &s, "SelectLevel"); }).find("needs an argument"), std::string::npos);
    EXPECT_NE(message([&] { BindButton(button, &s, "Pause", 3); }).find("takes no argument"), std::string::npos);
    // Light is not among the described classes, so there is no list in which to look up its
    // operation.
    Light* unregistered = button->AddComponent<Light>();
    EXPECT_NE(message([&] { BindButton(button, unregistered, "Pause"); }).find("not registered"), std::string::npos);
    EXPECT_NE(message([&] { BindSlider(button, &s, "AmountCalculate"); }).find("no Slider"), std::string::npos);
    // Checked after all five failures, so a binding has to be validated before its component is
    // added to the button.
    EXPECT_EQ(button->GetComponent<ButtonBinding>(), nullptr) << "nothing half-bound is left behind";

    // The name is bound with a value here, so the version that takes an argument has to be chosen.
    ButtonBinding& ok = BindButton(button, &s, "ChangeTire", 2);
    EXPECT_TRUE(ok.op()->takesArgument) << "the garage's tyre preview, not the tyre change";
}

TEST_F(GamePlayScene, BackgroundLoadReportsRisingProgressAndSwitchesByItself) {
    Load(kMainMenuScene);
    GameObject* menu = engine.Find("MainMenu");
    ASSERT_NE(menu, nullptr);
    // Returns straight away; the building is spread over the frames that follow, and the handle
    // carries progress, error and the done flag.
    auto handle = engine.scenes().LoadSceneAsync(kGamePlayScene);
    std::vector<float> seen;
    // The cap of 200 frames turns a load that never finishes into a failure instead of an endless
    // loop.
    for (int frame = 0; frame < 200 && !handle->isDone; ++frame) {
        Frames(1);
        // The handle may finish during the frame just run, so it is looked at again: only then is
        // the old scene still expected to be active.
        if (!handle->isDone) {
            seen.push_back(handle->progress);
            EXPECT_EQ(engine.scenes().activeName(), kMainMenuScene) << "the menu runs while the scene builds";
        }
    }
    ASSERT_TRUE(handle->isDone) << handle->error;
    EXPECT_TRUE(handle->error.empty()) << handle->error;
    // At least 23 samples. A load that did its work in a few large steps would give fewer and
    // freeze the menu for longer at a time.
    ASSERT_GE(seen.size(), 6u + 11u + 6u) << "a step for the content, each UI group, level and bus";
    // Strictly rising, so a loading bar never stands still or runs backwards between samples.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << "step " << i;
    // Full progress is kept for the finished switch; as long as the load is pending the value
    // stays below 1.
    EXPECT_LT(seen.back(), 1.0f);
    EXPECT_FLOAT_EQ(handle->progress, 1.0f);
    EXPECT_EQ(engine.scenes().activeName(), kGamePlayScene);
    EXPECT_EQ(engine.Find("MainMenu"), nullptr);
    EXPECT_EQ(All<BusSetting>().size(), 1u);
    Advance(1.2);
    EXPECT_NE(Setting().Bus, nullptr) << "the scene started after the switch";
}

// The built scene plays a level through: the pick-up stop's ring, the ticket step, the door, the
// walkers taking every seat, the drop stop, the walkers leaving, the final parking and the results.
TEST_F(GamePlayScene, AFreshLevelPlaysFromThePickUpToTheResults) {
    save->WriteInt(keys::kLevel, 0);
    save->WriteInt(keys::kEnginePower, 100);
    save->WriteInt(keys::kMoney, 500);
    Load(kGamePlayScene);
    BusSetting& s = Setting();
    Advance(1.5);
    auto* manager = engine.FindFirstActive<LevelManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->levelPickupPoints->activeSelf());
    // Puts the bus squarely on a volume and keeps it there. The body is released for the move,
    // since an earlier hold left it frozen, and frozen again so that it cannot roll off while the
    // stop's ring fills. The rotation is copied too, so the bus stands the way the stop faces.
    auto hold = [&](GameObject* volume) {
        auto* body = s.Bus->GetComponent<Rigidbody>();
        body->SetFrozen(false);
        s.Bus->SetPosition(volume->position());
        s.Bus->SetRotation(volume->rotation());
        body->SetFrozen(true);
    };
    // Counts the seats whose figure is shown; boarding turns them on and leaving turns them off,
    // so the number follows the passengers.
    auto seated = [&] {
        int n = 0;
        for (GameObject* seat : s.busSettingHelper->activeSetPessenger) n += seat->activeSelf() ? 1 : 0;
        return n;
    };
    const int walkers = std::min(content.buses[0].selection.busPessengerCapcity, content.buses[0].drivable.seats);

    GameObject* pickUp = manager->levelPickupPoints->FindChild("PickUpPoint");
    hold(pickUp);
    // The ring fills on the 201st physics step of an uninterrupted stay, and 4.1 s covers that.
    Advance(4.1);
    ASSERT_TRUE(pickUp->GetComponent<PickUpPoint>()->isPark);
    Advance(1.2);
    ASSERT_TRUE(s.DoorButton->activeInHierarchy()) << "the ticket step put the door button up";
    // The same button serves both ways: this click opens the door, and the one after boarding
    // closes it.
    ASSERT_TRUE(s.DoorButton->GetComponent<Button>()->Click());
    // Two seconds for each walker plus 30 to spare, so the wait grows with the bus. Twenty walkers
    // would get 70 s.
    Advance(2.0 * walkers + 30);
    EXPECT_EQ(seated(), walkers) << "each walker took a seat";
    EXPECT_TRUE(manager->levelDropPoints->activeSelf());
    // The door has to be closed before the drive to the next stop, as a player would do it.
    ASSERT_TRUE(s.DoorButton->GetComponent<Button>()->Click());  // close the door and drive on
    Advance(2.5);

    GameObject* drop = manager->levelDropPoints->FindChild("DropPoint");
    hold(drop);
    Advance(4.1);
    // Parking at the drop stop resets the stored save flag, so this is read before the door is
    // opened.
    EXPECT_EQ(save->ReadStringRef(keys::kSave), "No");
    ASSERT_TRUE(s.DoorButton->activeInHierarchy());
    ASSERT_TRUE(s.DoorButton->GetComponent<Button>()->Click());
    Advance(2.0 * walkers + 30);
    EXPECT_EQ(seated(), 0) << "each walker left its seat";
    // The final parking appears only once the last walker has left, so it cannot be used before
    // this point.
    ASSERT_TRUE(manager->levelFinalPoints->activeSelf());

    hold(manager->levelFinalPoints->FindChild("FinalParking"));
    Advance(2.1);
    EXPECT_TRUE(manager->levelFinalPoints->FindChild("FinalParking")->GetComponent<Parking>()->isComplete);
    // The results come a little after the parking completes, so they are looked for separately and
    // later.
    Advance(2.6);
    EXPECT_TRUE(s.levelCompletePanel->activeSelf());
    EXPECT_TRUE(s.youEarnText->gameObject().activeSelf());
    EXPECT_GT(save->ReadInt(keys::kMoney), 500) << "the fares were paid";
    // Finishing level 0 must unlock the city of level 1, which is stored under that level's own
    // key.
    EXPECT_EQ(save->ReadStringRef(content.levels[1].cityKey), keys::kUnlocked);
}

// Counts what the stop's object is told each physics step, from any collider.
class StayCounter : public Component {
public:
    int stays = 0;
    int fromTagged = 0;
    // Sits on the stop's own object, so it gets the same calls as the stop. Counting all calls
    // beside the tagged ones shows whether untagged parts of the bus reach the stop as well.
    void OnTriggerStay(Collider& other) override {
        ++stays;
        if (other.gameObject().tag == "Bus") ++fromTagged;
    }
};

TEST_F(GamePlayScene, ABusHeldInItsPickUpStopGetsOneStayPerStepAndParksOnThe201st) {
    // All six buses are tried because their bodies differ, while the time needed to park must not.
    for (int busIndex = 0; busIndex < 6; ++busIndex) {
        save->WriteInt(keys::kSelectedBus, busIndex);
        Load(kGamePlayScene);
        BusSetting& s = Setting();
        Frames(1);  // level start: the bus stands at the level's start
        auto* manager = engine.FindFirstActive<LevelManager>();
        ASSERT_NE(manager, nullptr);
        // Shown by hand instead of waiting for the first task, so the count starts from a known
        // moment.
        manager->levelPickupPoints->SetActive(true);
        GameObject* stop = manager->levelPickupPoints->FindChild("PickUpPoint");
        auto* pickUp = stop->GetComponent<PickUpPoint>();
        auto* counter = stop->AddComponent<StayCounter>();

        GameObject* bus = s.Buses[static_cast<std::size_t>(busIndex)];
        SCOPED_TRACE(bus->name);
        bus->SetPosition(stop->position());
        bus->SetRotation(stop->rotation());
        // Frozen, so the bus stays inside the volume for all the steps; leaving it would interrupt
        // the count.
        bus->GetComponent<Rigidbody>()->SetFrozen(true);

        // Steps are counted from here, as the scene has already run some before the bus was
        // placed.
        const std::uint64_t first = engine.time().physicsStepCount;
        // Frames are run until the step counter has moved on by one, because a frame need not
        // contain a physics step. The exact count below also needs frames that hold no more than
        // one.
        for (int step = 1; step <= 201; ++step) {
            while (engine.time().physicsStepCount < first + static_cast<std::uint64_t>(step)) Frames(1);
            ASSERT_EQ(counter->stays, step) << "one stay per physics step, whatever the bus's body";
            ASSERT_EQ(pickUp->isPark, step == 201) << "the ring fills on the 201st step, step " << step;
        }
        // Equal to the total number of stays, so all of them came from the tagged collider and
        // none from the rest of the body.
        EXPECT_EQ(counter->fromTagged, 201);
    }
}

}  // namespace
}  // namespace bus::test
