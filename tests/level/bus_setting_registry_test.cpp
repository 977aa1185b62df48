// The level controller's data model as the scene builder and the scenarios see it: defaults,
// shared values and their reset, and the operations of features still to come.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level/level_fixture.h"
#include "rules/toot_plaza_trigger.h"

namespace bus::test {
namespace {

using BusSettingRegistry = LevelScene;

// Examines the level components through their registry descriptions, which list fields and
// operations by name. Field checks read a new BusSetting for per-object defaults and pass a null
// object for static values. Operation checks call whatever is not listed as built on bare
// components, then compare the log with the names called. The tables of names here therefore have
// to move together with the registry: a new static value or a newly built operation needs an
// entry.
TEST_F(BusSettingRegistry, ConstructorDefaults) {
    const ClassInfo& info = Describe<BusSetting>("BusSetting");
    // This object is never attached to the engine, so the values read are those of construction
    // alone, with no start-up or scene wiring mixed in.
    BusSetting fresh;
    const std::pair<const char*, Value> defaults[] = {
        {"a", Value::Int(1)},          {"interTemprature", Value::Float(20)}, {"isHappyDetect", Value::Bool(true)},
        {"fuelAmount", Value::Int(1)}, {"oldBus", Value::Int(0)},              {"totalFare", Value::Float(0)},
        {"wiperspeed", Value::Int(0)}, {"isAcActive", Value::Bool(false)},    {"levelActiveName", Value::String("")},
        {"Bus", Value::Object(nullptr)},
    };
    for (const auto& [name, expected] : defaults) {
        const FieldInfo* f = info.Field(name);
        // Stops the test at an unregistered name, because the next line reads through the pointer.
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(ValuesEqual(f->get(&fresh), expected)) << name << " is " << f->get(&fresh).ToString();
    }
    EXPECT_TRUE(info.Field("Buses")->isList);
    EXPECT_TRUE(info.Field("breakAndCrashStringGerman")->isList);
}

TEST_F(BusSettingRegistry, ResetSharedRestoresEverySharedValue) {
    const ClassInfo& info = Describe<BusSetting>("BusSetting");
    // The table serves twice: as the values expected before anything is changed and as those
    // expected after ResetShared.
    const std::map<std::string, Value> initial = {
        {"isWiper", Value::Bool(false)},        {"isWashAble", Value::Bool(false)},
        {"brake", Value::Bool(false)},          {"lights", Value::Bool(false)},
        {"isCriuseControl", Value::Bool(false)}, {"busMaxSpeedOrignal", Value::Float(0)},
        {"criuseSpeed", Value::Int(0)},         {"happyLevel", Value::Int(100)},
        {"isBreak", Value::Bool(false)},        {"speedLimit", Value::Int(0)},
        {"pessengerCount", Value::Int(45)},     {"ticketPrice", Value::Int(100)},
        {"totalLevelDistance", Value::Int(0)},  {"selectedBusIndex", Value::Int(0)},
        {"isdoorOpen", Value::Bool(false)},
    };
    std::set<std::string> listed;
    for (const FieldInfo& f : info.fields) {
        // Only static fields can be read and written with a null object, as is done below; the
        // others need an instance.
        if (!f.isStatic) continue;
        listed.insert(f.name);
        // A static value added to the registry without an entry here stops the test by name,
        // before at() could throw for the missing key.
        ASSERT_TRUE(initial.count(f.name)) << f.name << " has no initial value here";
        // Static values outlive the objects of a single test, so this holds only if whatever ran
        // earlier in the process left them at their start values.
        EXPECT_TRUE(ValuesEqual(f.get(nullptr), initial.at(f.name))) << f.name << " at start";
        const Value& v = initial.at(f.name);
        // The replacement must differ from the start value, or a forgotten reset would go unseen.
        // The booleans all start false and become true; the numbers start at 0, 45 or 100 and
        // become 7. A Float field gets an Int here too, so its setter has to accept one.
        Value changed = v.type == Value::Type::Bool ? Value::Bool(true) : Value::Int(7);
        ASSERT_TRUE(f.set(nullptr, changed)) << f.name;
    }
    // Each listed name was already found in the table, so equal sizes mean the two sets are the
    // same. A table entry that is no longer registered as static makes the count fall short.
    EXPECT_EQ(listed.size(), initial.size()) << "every shared value is in the registry";

    BusSetting::ResetShared();
    // Reads every value again after the reset. One that ResetShared misses still holds true or 7
    // and is reported by name.
    for (const auto& [name, v] : initial)
        EXPECT_TRUE(ValuesEqual(info.Field(name)->get(nullptr), v)) << name << " after reset";

    // The rain flag belongs to the helper class and has its own reset, so BusSetting::ResetShared
    // above does not stand in for it. It is set and read directly, not through the registry.
    BusSettingHelper::isRain = true;
    BusSettingHelper::ResetShared();
    EXPECT_FALSE(BusSettingHelper::isRain);
}

// Calls every registered operation of a component with no argument, or a null or 0 one.
void CallAll(const ClassInfo& info, Component* c, const std::set<std::string>& skip) {
    for (const OpInfo& op : info.ops) {
        // Built operations have real effects and log other lines or none, so calling them would
        // upset the log checks that follow.
        if (skip.count(op.name)) continue;
        // A false return is taken to mean that the operation did not accept an empty value, and it
        // is tried once more with the integer 0.
        if (!op.call(c, Value{})) {
            // A failed ASSERT leaves only this helper, not the test that called it. The class's
            // remaining operations then go uncalled, and the name check afterwards reports them as
            // well.
            ASSERT_TRUE(op.call(c, Value::Int(0))) << op.name;
        }
    }
}

// Has to be given the same `skip` set as the CallAll before it. A name skipped there but not here
// would be expected in the log without ever having been called.
void ExpectEachLoggedItsName(Engine& engine, const ClassInfo& info, const std::set<std::string>& skip) {
    for (const OpInfo& op : info.ops) {
        if (skip.count(op.name)) continue;
        EXPECT_TRUE(engine.log().Contains(op.name + " requested")) << info.name << "." << op.name;
    }
}

TEST_F(BusSettingRegistry, OperationsOfLaterFeaturesOnlyLogTheirName) {
    // Each component sits alone on its own object, with no level built around it, so an operation
    // that only logs has nothing it needs to find.
    GameObject* o = engine.CreateObject("controller");
    auto* s = o->AddComponent<BusSetting>();
    GameObject* b = engine.CreateObject("bus");
    auto* h = b->AddComponent<BusSettingHelper>();
    auto* r = engine.CreateObject("display")->AddComponent<BusSelection>();
    auto* t = engine.CreateObject("plaza")->AddComponent<TootPlazaTrigger>();
    Frames(3);  // past the bare bus's InitializeBus, which has no record to apply
    // The lines from start-up have to go, because the last loop accepts only operation requests.
    // InitializeBus, for one, logs a complaint about the missing record. That loop wants a line to
    // end with " requested" and to be longer than those ten characters, so that a name stands
    // before it.
    engine.log().Clear();

    // Built now: the start-up and its sequences, the texts, the overlay, the garage record pick
    // (UpdateSelectionText, tested with the level start); the ticket button and changeSprite have
    // nothing to do by design.
    const std::set<std::string> built = {
        "BusActive",      "UpdateText",    "LoadingEnv",  "StartLevelSequences", "StopLevelSequences",
        "ShowMsgText",    "WaitInitialize", "WaitforActive", "SceneActive",      "LoadingEnvWait",
        "EnvSliderLoading", "TicketCollectOk", "UpdateSelectionText",
        // stops, doors and seating
        "DoorOpenClose", "DoorButtonActive", "ActiveSit", "DeActiveSit", "SittingOrPlace",
        // fares and tickets
        "FarCalculate", "DitanceCalculate", "TicketPurchase", "TicketCollectOkWait",
        // completion, pause and the next city
        "LevelComplete", "LevelCompleteCount", "Restart", "Home", "Next", "Pause", "Resume", "SelectLevel",
        "ActiveNextLevelPanel",
        // the garage, its paints and tyre styles (ChangeTire(int) too, which has no record to
        // forward to here and says nothing)
        "BusLocker", "NextBus", "PreviouseBus", "SelectBus", "BuyBus", "WatchAds", "GiveReward", "ChangeColor",
        "BuyTexture", "BuyTire", "SelectTexture", "SelectTire",
        // driving controls and the settings panel
        "HandBrake", "CiuseOff", "CriuseControl", "GearD", "GearR", "GearUp", "GearDown", "AutoGear", "ManualGear",
        "ActiveGearButtonSprite", "ControlsOn", "SettingOK", "SensivitySet", "ChangeSensivity", "Tilt", "Button",
        "Steering", "SetImageType", "SoundON", "SoundOff", "SoundOnOff", "HighQuality", "LowQuality", "SetQualtity",
        "HornOn", "HornOff", "ActiveMapCanvas", "DeAcativeMapCanvas", "waitForSwitchEngineMsg", "StartEngineClick",
        "ResetDrivingControls",
        // happiness, climate, lights, wiper and drive modes
        "HappLevel", "HappyLevelDetect", "HapplyLevelDetectWithAC", "HapplyLevelDetectWithHeeter", "HappyLevelWait",
        "HappyLevelUp", "TimeToDetect", "ACButtonClick", "HeaterButtonClick", "WaitForTemprature",
        "InterTempratureControl", "AcControl", "HeaterControl", "LightSwitch", "AutoLightOn", "AutoLightOf",
        "WiperOnOff", "EcoMode", "NormalMode", "PowerMode", "DriveModeChange",
        // fuel, service, tyres, wash, rescue and reset
        "FuelSliderValueSet", "AmountCalculate", "FuelPayClick", "SkipForFuel", "FuelOK", "ResetfuelAmout",
        "SetFuelPoint", "LowFuelPanelActive", "PayEmergencyFuel", "WatchAdsFuel", "SkipFuel",
        "GiveEmergencyFuelReward", "EmergencyFuel", "FuelFillingWait", "WaitForFuelActive", "BusServiceMsg",
        "OilChangeYes", "OilChangeNo", "ServicePayClick", "SkipForService", "BusService", "CheckTireChange",
        "TireChangeYes", "TireChangeNo", "ChangeTireClick", "SkipForTireChange", "ChangeTire", "WashMsg", "WashYes",
        "WashNo", "PayForBusWash", "SkipForWash", "BusWashed", "ServiceWait", "ChangeTireWait", "WashedEnd",
        "RescuePanelActive", "RescueBusWithMoney", "RescueWatchAD", "GiveRescureReward", "RescueBus", "ResetActive",
        "ResetBusWithMoney", "ResetWatchAd", "GiveResetReward", "ResetBus", "RememberRescuePose",
        // speed limits, red lights, tolls and traffic
        "StartSpeedLimit", "EndSpeedLimit", "CheckOverSpeed", "SetSpeedLimit", "SpeedLimitEnd", "EndSpeed",
        "TrafficLightFine", "ActiveTollPlaza", "TollPay", "ActiveTrafficController", "FineTextShow"};
    // A name in this set is left out of both the call and the log check. An operation that starts
    // doing real work belongs here; left out, it would be called on the bare helper and be
    // expected to log its name.
    const std::set<std::string> helperBuilt = {
        "InitializeBus", "BusIconActive", "BusIconDeactive", "DoorIconActive", "DoorIconDeactive", "WiperIconActive",
        "WiperIconDeactive", "EnginIconActive", "EnginIconDeactive", "HazardIconActive", "HazardIconDeactive",
        "HighBeamIconActive", "HighBeamIconDeactive", "LowBeamIconActive", "LowBeamIconDeactive",
        "HandBrakeIconActive", "HandBrakeIconDeactive", "CriuseIconActive", "CriuseIconDeactive", "HeaterIconActive",
        "HeaterIconDeactive", "ACIconActive", "ACIconDeactive", "LeftIconActive", "LeftIconDeactive",
        "RightIconActive", "RightIconDeactive", "PetrolIconActive", "PetrolIconDeactive", "MapIconActive",
        "MapIconDeactive", "NormalIconActive", "EcoIconActive", "PowerIconActive", "DGear", "RGear", "NGear",
        "EngineStopSoundPlay", "DoorOpen", "DoorClose", "WaitDoorOpen", "WaitDoorClose", "ActivePessenger",
        "DeActivePessenger", "ActiveTire",
        "DeActivePessenger", "LightOnOff", "DropActive", "StopDropSequence", "DeActiveDrop", "WiperActive",
        "waitForDropActive"};
    const std::set<std::string> none;
    // Each class keeps its own set because names are matched without their class. "ChangeTire"
    // exists on both BusSetting and BusSelection, and an entry in one set does not exempt the
    // other.
    const std::set<std::string> selectionBuilt = {
        "ActiveForChange", "ChangeTexture", "ChangeTire", "UnlcokTexture", "UnlcokTire", "SelectChangeTexture",
        "SelectChangeTire", "TextureLocker", "TireLocker", "changeSprite"};
    const std::set<std::string> plazaBuilt = {"GiveWay"};

    // CallAll takes a plain Component pointer, so the compiler cannot notice a description paired
    // with the wrong object. Each description has to go with the component of its own type.
    const ClassInfo& si = Describe<BusSetting>("BusSetting");
    const ClassInfo& hi = Describe<BusSettingHelper>("BusSettingHelper");
    const ClassInfo& ri = Describe<BusSelection>("BusSelection");
    const ClassInfo& ti = Describe<TootPlazaTrigger>("TootPlazaTrigger");
    // All four classes are called before any check, and their requests gather in one log that the
    // closing loop then reads as a whole.
    CallAll(si, s, built);
    CallAll(hi, h, helperBuilt);
    CallAll(ri, r, selectionBuilt);
    CallAll(ti, t, plazaBuilt);
    ExpectEachLoggedItsName(engine, si, built);
    ExpectEachLoggedItsName(engine, hi, helperBuilt);
    ExpectEachLoggedItsName(engine, ri, selectionBuilt);
    ExpectEachLoggedItsName(engine, ti, plazaBuilt);

    // Nothing else happened: every line is some operation's request.
    for (const std::string& line : engine.log().lines())
        EXPECT_TRUE(line.size() > 10 && line.ends_with(" requested")) << line;
}

}  // namespace
}  // namespace bus::test
