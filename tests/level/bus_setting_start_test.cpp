// The level start: the first task of a fresh level, a resume at the saved pose, which bus is shown,
// the engine-power scaling, and stored indexes that point nowhere.
#include <gtest/gtest.h>

#include <cmath>

#include "level/level_fixture.h"

namespace bus::test {
namespace {

// Each maintenance request opens its dialog; the pick-up path shows the level's stops.
constexpr const char* kPickUp = "pick-up stops shown";
constexpr const char* kWash = "washRequestPanel";
constexpr const char* kService = "requestOilChangePanel";
constexpr const char* kTyres = "requestTireChangePanel";
// Both checks walk this whole list, so a missing request fails and so does a second one made
// alongside the right one. A new kind of first task goes unseen by the test until it is added
// here.
constexpr const char* kFirstTasks[] = {kWash, kService, kTyres, kPickUp};

// One stored state and the task it must lead to. The dirty flag goes into a static member and the
// two numbers into the save. The name becomes part of the test's name, where gtest accepts only
// letters, digits and underscores.
struct FirstTaskCase {
    const char* name;
    bool dirty;
    int enginePower;
    int tireDistance;
    const char* expected;  // the one request of kFirstTasks that must be made
};

class BusSettingFirstTask : public LevelScene, public ::testing::WithParamInterface<FirstTaskCase> {};

TEST_P(BusSettingFirstTask, ExactlyOneTaskAfterOneSecond) {
    const FirstTaskCase& c = GetParam();
    // The three values are in place before the level starts, because the choice of task depends on
    // them.
    BusSetting::isWashAble = c.dirty;
    save->WriteInt(keys::kEnginePower, c.enginePower);
    save->WriteInt(keys::kTireDistance, c.tireDistance);
    StartLevel();

    // The pick-up stops are a group the fixture holds by pointer, while the panels are looked up
    // by name on each call. A panel that is not found counts as not seen, so the check fails
    // cleanly instead of following a null pointer.
    auto seen = [&](const char* task) {
        if (std::string(task) == kPickUp) return pickups->activeSelf();
        GameObject* panel = engine.FindAny(task);
        return panel && panel->activeSelf();
    };
    // The two checks fall at 0.95 s and 1.05 s, on either side of the one-second wait, so a task
    // that comes too early or too late is caught.
    Advance(0.95);
    for (const char* task : kFirstTasks) EXPECT_FALSE(seen(task)) << task << " before 1 s";
    EXPECT_FALSE(setting->IsSequenceRunning(&BusSetting::FarCalculate));

    Advance(0.1);
    for (const char* task : kFirstTasks)
        EXPECT_EQ(seen(task), std::string(task) == c.expected) << task;
    EXPECT_TRUE(setting->IsSequenceRunning(&BusSetting::FarCalculate)) << "the distance meter starts on every path";

    // Of the four tasks, the service request alone lights the engine icon and swaps the button's
    // picture. The other three must leave both as they were.
    const bool service = std::string(c.expected) == kService;
    EXPECT_EQ(buses[0].helper->enginIcon->activeSelf(), service);
    EXPECT_EQ(setting->engineButton->sprite, service ? &engineOn : &engineOff);

    // The pick-up path and the wash request scale the torque here, half a second later; the
    // service and tyre requests scale it once their answer is given.
    const bool pickUp = std::string(c.expected) == kPickUp || std::string(c.expected) == kWash;
    // At 1.05 s the torque is still the model's full 1000. At 1.55 s the next wait has ended:
    // power 40 on the wash path gives 400 and power 51 on the pick-up path gives 510, while the
    // service case at power 50 still has 1000.
    EXPECT_FLOAT_EQ(buses[0].vehicle->maxTorque, static_cast<float>(ModelTorque(0)));
    Advance(0.5);
    const float scaled = static_cast<float>(ModelTorque(0)) * static_cast<float>(c.enginePower) / 100.0f;
    EXPECT_FLOAT_EQ(buses[0].vehicle->maxTorque, pickUp ? scaled : static_cast<float>(ModelTorque(0)));
}

// The rows fix the order and the limits. The first would qualify for a service (40) and for tyres
// (60000) as well, yet the wash wins. Service is asked for at 50 and not at 51, tyres at 50000 and
// not at 49999.
INSTANTIATE_TEST_SUITE_P(
    BusSettingFirstTask, BusSettingFirstTask,
    ::testing::Values(FirstTaskCase{"DirtyWashBeforeService", true, 40, 60000, kWash},
                      FirstTaskCase{"Power50Service", false, 50, 0, kService},
                      FirstTaskCase{"Power51NoService", false, 51, 0, kPickUp},
                      FirstTaskCase{"Tyres49999NoChange", false, 100, 49999, kPickUp},
                      FirstTaskCase{"Tyres50000Change", false, 100, 50000, kTyres},
                      FirstTaskCase{"NeverServicedReadsZero", false, 0, 0, kService}),
    [](const auto& info) { return std::string(info.param.name); });

using BusSettingTest = LevelScene;

// A resume takes its pose from the save and not from the level's start marker, and it skips the
// one-second wait of a fresh start. The checks follow the top speed and the torque through the
// steps that change them.
TEST_F(BusSettingTest, ResumePlacesTheBusAtTheSavedPoseAndTakesTheModelTopSpeed) {
    save->WriteString(keys::kSave, keys::kYes);
    save->WriteInt(keys::kLevel, 1);
    save->WriteInt(keys::kEnginePower, 80);
    save->WriteFloat(keys::kX, 12.5f);
    save->WriteFloat(keys::kY, 0.5f);
    save->WriteFloat(keys::kZ, -40);
    save->WriteFloat(keys::kYR, 135);
    // The scene is built and its first frame run separately, so the marker can be tilted before
    // the level start reads it.
    BuildScene();
    starts[1]->SetEulerAngles({0, 30, 5});  // the marker's own roll survives the saved heading
    Frames(1);

    GameObject* bus = buses[0].object;
    EXPECT_EQ(bus->position(), (Vec3{12.5f, 0.5f, -40}));
    EXPECT_NEAR(bus->heading(), 135, 1e-3);
    // The marker is turned to the saved heading of 135, and its roll of 5 must come through.
    // Replacing all its angles with the heading alone would lose the roll.
    EXPECT_NEAR(starts[1]->eulerAngles().z, 5, 1e-3);
    EXPECT_TRUE(setting->controls->activeSelf());
    EXPECT_TRUE(setting->IsSequenceRunning(&BusSetting::FarCalculate)) << "a resume starts the meter at once";
    EXPECT_FLOAT_EQ(BusSetting::busMaxSpeedOrignal, kSceneTopSpeed);

    // At 0.4 s the model's figures are on the bus but the power has not been applied yet. At 0.6 s
    // it has: 1000 x 0.8 = 800.
    Advance(0.4);
    EXPECT_FLOAT_EQ(buses[0].vehicle->topSpeed, static_cast<float>(ModelSpeed(0))) << "the model caps the bus";
    EXPECT_FLOAT_EQ(buses[0].vehicle->maxTorque, static_cast<float>(ModelTorque(0)));
    Advance(0.2);
    EXPECT_FLOAT_EQ(buses[0].vehicle->maxTorque, static_cast<float>(ModelTorque(0)) * 0.8f) << "scaled at 0.5 s";

    Advance(2);
    // No WaitforActive on a resume, but the bus's own figure is its model's, as on a fresh start,
    // so switching cruise control off cannot lift a 90 km/h bus to the scene's 120.
    EXPECT_FLOAT_EQ(BusSetting::busMaxSpeedOrignal, static_cast<float>(ModelSpeed(0)));
    // The speed limit keeps the scene's value although the bus's own top speed has moved to the
    // model's. The two are separate figures and must not be merged.
    EXPECT_EQ(BusSetting::speedLimit, static_cast<int>(kSceneTopSpeed));
    for (const char* task : kFirstTasks) EXPECT_FALSE(Logged(task)) << task;
    EXPECT_FLOAT_EQ(buses[0].vehicle->maxTorque, static_cast<float>(ModelTorque(0)) * 0.8f) << "scaled once";
}

// On a fresh start the bus takes its position and heading from the marker of the stored level,
// here marker 2 with heading 60. Power 100 keeps the service request out of the way.
TEST_F(BusSettingTest, FreshStartTakesTheModelTopSpeedAfterOneSecond) {
    save->WriteInt(keys::kEnginePower, 100);
    save->WriteInt(keys::kLevel, 2);
    StartLevel();
    EXPECT_EQ(buses[0].object->position(), starts[2]->position());
    EXPECT_NEAR(buses[0].object->heading(), 60, 1e-3);
    EXPECT_FALSE(setting->controls->activeSelf()) << "only a resume shows the controls at start";

    // The vehicle gets the model's top speed early, but the remembered original speed stays at the
    // scene's value until the one-second step. The checks at 0.5 s and 1.05 s tell the two moments
    // apart.
    Advance(0.5);
    EXPECT_FLOAT_EQ(buses[0].vehicle->topSpeed, static_cast<float>(ModelSpeed(0)));
    EXPECT_FLOAT_EQ(BusSetting::busMaxSpeedOrignal, kSceneTopSpeed);
    Advance(0.55);
    EXPECT_FLOAT_EQ(BusSetting::busMaxSpeedOrignal, static_cast<float>(ModelSpeed(0)));
    EXPECT_EQ(BusSetting::speedLimit, static_cast<int>(kSceneTopSpeed)) << "set from the scene's speed at 0.01 s";
}

// The scaling multiplies the torque the vehicle has now, not the model's figure, so it adds up:
// 1000 x 0.8 = 800, then 800 x 0.8 = 640. Code that starts this sequence again therefore weakens
// the bus once more.
TEST_F(BusSettingTest, SecondWaitInitializeWearsTheTorqueAgain) {
    save->WriteInt(keys::kEnginePower, 80);
    StartLevel();
    Advance(1.6);  // pick-up path: scaled once at 1.5 s
    ASSERT_FLOAT_EQ(buses[0].vehicle->maxTorque, 800);
    setting->StartSequence(&BusSetting::WaitInitialize);
    Advance(0.55);
    EXPECT_FLOAT_EQ(buses[0].vehicle->maxTorque, 640);
}

struct PowerPictureCase {
    int enginePower;
    bool full;
};

class BusSettingPowerPicture : public LevelScene, public ::testing::WithParamInterface<PowerPictureCase> {};

// The level is resumed here, so the picture comes at 0.5 s and not after the longer wait of a
// fresh start. The checks sit at 0.45 s and 0.55 s.
TEST_P(BusSettingPowerPicture, ConditionPictureAndIconFollowEnginePower) {
    save->WriteString(keys::kSave, keys::kYes);
    save->WriteInt(keys::kEnginePower, GetParam().enginePower);
    StartLevel();
    Advance(0.45);
    EXPECT_EQ(setting->powerImage->sprite, nullptr) << "nothing before 0.5 s";
    Advance(0.1);
    EXPECT_EQ(setting->powerImage->sprite, GetParam().full ? &fullPower : &lowPower);
    // The icon is the picture's opposite: it is lit when the power is low and dark when the full
    // picture shows.
    EXPECT_EQ(buses[0].helper->busIcon->activeSelf(), !GetParam().full);
}

// The limit lies between 64 and 65, with 65 counting as full. The other two rows test values well
// away from it.
INSTANTIATE_TEST_SUITE_P(BusSettingPowerPicture, BusSettingPowerPicture,
                         ::testing::Values(PowerPictureCase{65, true}, PowerPictureCase{64, false},
                                           PowerPictureCase{100, true}, PowerPictureCase{50, false}));

class BusSettingBusChoice : public LevelScene, public ::testing::WithParamInterface<int> {};

// Several members refer to the driven bus: the vehicle, the helper, both cameras and the stored
// indexes. They must all agree, or part of the game would go on following another bus.
TEST_P(BusSettingBusChoice, SelectedBusIsShownAndDrivenWithItsOwnRecord) {
    const int chosen = GetParam();
    save->WriteInt(keys::kSelectedBus, chosen);
    save->WriteInt(keys::kLevel, 1);
    save->WriteInt(keys::kEnginePower, 100);
    StartLevel();
    Frames(1);  // a bus shown at the start runs InitializeBus 0.01 s after it

    for (int i = 0; i < kBuses; ++i)
        EXPECT_EQ(buses[i].object->activeSelf(), i == chosen) << "bus " << i;
    const LevelBus& b = buses[chosen];
    EXPECT_EQ(setting->Bus, b.object);
    EXPECT_EQ(setting->controllerV3, b.vehicle);
    EXPECT_EQ(setting->busSettingHelper, b.helper);
    EXPECT_EQ(setting->driveCamera->target(), b.object);
    EXPECT_EQ(setting->miniMap->target(), b.object);
    EXPECT_EQ(b.object->position(), starts[1]->position());
    EXPECT_EQ(setting->oldBus, chosen);
    EXPECT_EQ(BusSetting::selectedBusIndex, chosen);
    EXPECT_EQ(setting->busSelection, b.record);

    EXPECT_FLOAT_EQ(b.vehicle->topSpeed, static_cast<float>(ModelSpeed(chosen)));
    EXPECT_FLOAT_EQ(b.vehicle->maxTorque, static_cast<float>(ModelTorque(chosen)));
    // These figures differ from bus to bus, so a mixed-up record shows at once. Bus 3 must have 7
    // gears, 43 places, no ABS but ESP; bus 0 has 4 gears, 40 places, ABS and no ESP.
    EXPECT_EQ(b.vehicle->gearCount, 4 + chosen);
    EXPECT_EQ(b.helper->pessengerCapacity, 40 + chosen);
    EXPECT_EQ(b.vehicle->abs, chosen % 2 == 0);
    EXPECT_EQ(b.vehicle->esp, chosen >= 2);
    if (chosen != 0) {
        EXPECT_FLOAT_EQ(buses[0].vehicle->topSpeed, kSceneTopSpeed) << "a hidden bus is left alone";
    }
}

// The first and the last of the four buses, which would expose an index that is off by one.
INSTANTIATE_TEST_SUITE_P(BusSettingBusChoice, BusSettingBusChoice, ::testing::Values(0, 3));

struct BadIndexCase {
    int level;
    int bus;
    const char* line;
};

class BusSettingStoredIndex : public LevelScene, public ::testing::WithParamInterface<BadIndexCase> {};

// A bad index must not stop the level. Power 100 rules out a service, and 2 s is well past the
// first task, so the pick-up stops showing at the end proves that the start ran through.
TEST_P(BusSettingStoredIndex, OutOfRangeFallsBackToZeroWithALogLine) {
    save->WriteInt(keys::kLevel, GetParam().level);
    save->WriteInt(keys::kSelectedBus, GetParam().bus);
    save->WriteInt(keys::kEnginePower, 100);
    StartLevel();
    Advance(2);
    EXPECT_TRUE(Logged(GetParam().line));
    EXPECT_EQ(setting->Bus, buses[0].object);
    EXPECT_TRUE(buses[0].object->activeSelf());
    EXPECT_EQ(buses[0].object->position(), starts[0]->position());
    EXPECT_EQ(BusSetting::selectedBusIndex, 0);
    EXPECT_EQ(setting->oldBus, 0);
    EXPECT_FLOAT_EQ(buses[0].vehicle->topSpeed, static_cast<float>(ModelSpeed(0)));
    EXPECT_TRUE(pickups->activeSelf()) << "the level carries on";
}

// The scene has 3 levels and 4 buses, so 4 is the first bus index past the end. The last row has
// both indexes wrong: it looks for the bus line in the log, while the position check covers the
// level's own fall back to 0.
INSTANTIATE_TEST_SUITE_P(
    BusSettingStoredIndex, BusSettingStoredIndex,
    ::testing::Values(BadIndexCase{99, 0, "Level 99 indexes none of 3 entries; using 0"},
                      BadIndexCase{-1, 0, "Level -1 indexes none of 3 entries; using 0"},
                      BadIndexCase{0, 99, "SelectedBus 99 indexes none of 4 entries; using 0"},
                      BadIndexCase{0, -1, "SelectedBus -1 indexes none of 4 entries; using 0"},
                      BadIndexCase{4, 4, "SelectedBus 4 indexes none of 4 entries; using 0"}));

// A missing record is not a bad index: bus 3 exists and stays selected, and there is no fall back
// to bus 0. Both steps that need the record log a line and leave the vehicle's figures alone.
TEST_F(BusSettingTest, BusWithoutGarageRecordKeepsItsSceneFigures) {
    displayRecords = 2;  // a scene whose garage lacks the displays of buses 2 and 3
    save->WriteInt(keys::kSelectedBus, 3);
    StartLevel();
    Advance(0.1);
    EXPECT_EQ(setting->busSelection, nullptr);
    EXPECT_TRUE(Logged("UpdateSelectionText: no BusSelection for bus index 3"));
    EXPECT_TRUE(Logged("InitializeBus: no bus model record or no vehicle on Bus 3"));
    EXPECT_FLOAT_EQ(buses[3].vehicle->topSpeed, kSceneTopSpeed);
}

TEST_F(BusSettingTest, OuterTemperatureIsAWholeNumberFrom0To44) {
    // Both start values lie outside the expected range, so the first temperature read replaces
    // them.
    int lowest = 100;
    int highest = -100;
    for (int seed = 0; seed < 400; ++seed) {
        // A fixed seed before each start makes the run repeatable. With 400 seeds for 45 possible
        // values, both ends of the range turn up.
        engine.random().Seed(static_cast<std::uint64_t>(seed));
        // A bare controller: no buses, no screen; its start must still run.
        GameObject* o = engine.CreateObject("bare");
        auto* bare = o->AddComponent<BusSetting>();
        Frames(1);
        const float t = bare->outerTemprature;
        ASSERT_EQ(t, std::floor(t)) << "seed " << seed;
        lowest = std::min(lowest, static_cast<int>(t));
        highest = std::max(highest, static_cast<int>(t));
        engine.Destroy(o);
        Frames(1);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 44);
}

// Cruise control is switched on beforehand to stand for a value left by an earlier level. A start
// with manual gears has to clear it as well as hide its button.
TEST_F(BusSettingTest, GearButtonsFollowTheInheritedGearboxSetting) {
    VehicleInputSettings::Instance().automaticGear = false;
    BusSetting::isCriuseControl = true;
    StartLevel();
    EXPECT_TRUE(setting->GrearButton->activeSelf());
    EXPECT_FALSE(setting->CriuseButton->activeSelf());
    EXPECT_FALSE(setting->gearAutoButtons->activeSelf());
    EXPECT_FALSE(BusSetting::isCriuseControl);
    EXPECT_EQ(setting->WiperText->text, "Wiper Off");
}

TEST_F(BusSettingTest, AutomaticGearsTurnSemiAutomaticOnAfterOneSecond) {
    VehicleInputSettings::Instance().automaticGear = true;
    BuildScene();
    // The record is changed between building the scene and its first frame, because the start
    // already reads it.
    buses[0].record->isGearSystemAuto = true;  // the bus model's gearbox has the last word
    buses[0].record->isCrouse = true;
    Frames(1);
    // The flag is cleared after the start, so finding it true at 1.05 s can come only from the
    // timed step.
    buses[0].vehicle->semiAutomatic = false;
    EXPECT_FALSE(setting->GrearButton->activeSelf());
    EXPECT_TRUE(setting->CriuseButton->activeSelf());
    EXPECT_TRUE(setting->gearAutoButtons->activeSelf());
    Advance(0.9);
    EXPECT_FALSE(buses[0].vehicle->semiAutomatic);
    Advance(0.15);
    EXPECT_TRUE(buses[0].vehicle->semiAutomatic);
}

// These members are static and outlive a scene, so each level start must reset them. The test
// plants leftovers of an earlier level first, and the slider must show the new 100 too.
TEST_F(BusSettingTest, LevelStartResetsPerLevelSharedValues) {
    BusSetting::happyLevel = 12;
    BusSetting::isWiper = true;
    BusSetting::isdoorOpen = true;
    StartLevel();
    EXPECT_EQ(BusSetting::happyLevel, 100);
    EXPECT_FALSE(BusSetting::isWiper);
    EXPECT_FALSE(BusSetting::isdoorOpen) << "the bus's enable set-up closes the door";
    EXPECT_FLOAT_EQ(setting->happyLevelSlider->value(), 100);
}

}  // namespace
}  // namespace bus::test
