// The bus-side component: its enable set-up, the bus model's figures reaching the vehicle, and
// the dashboard icons.
#include <gtest/gtest.h>

#include "level/level_fixture.h"

namespace bus::test {
namespace {

// Runs BusSettingHelper on the buses of the level scene and, in the last test, on a bare object.
// Save values are written before StartLevel, because the level's set-up reads them. A helper's
// set-up has two stages: enabling resets its state at once, and InitializeBus applies the model's
// figures slightly later, which is why tests step a frame before reading speeds or log lines. The
// icon test calls operations through the class registry by name.
class BusSettingHelperSeats : public LevelScene,
                              public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(BusSettingHelperSeats, SeatsAreShownOnlyWhenSaveIsExactlyYes) {
    save->WriteString(keys::kSave, GetParam().first);
    save->WriteInt(keys::kSelectedBus, 2);  // bus 0 is set up at load, bus 2 by BusActive
    StartLevel();
    for (int bus : {0, 2})
        for (int k = 0; k < kSeats; ++k)
            EXPECT_EQ(Seat(bus, k)->activeSelf(), GetParam().second) << "bus " << bus << " seat " << k;
}

// "yes" differs from the accepted value only in case and "Yes " only by a trailing space, so a
// comparison that ignored case or trimmed the text would fail here.
INSTANTIATE_TEST_SUITE_P(BusSettingHelperSeats, BusSettingHelperSeats,
                         ::testing::Values(std::pair{"Yes", true}, std::pair{"yes", false},
                                           std::pair{"No", false}, std::pair{"", false},
                                           std::pair{"Yes ", false}));

using BusSettingHelperTest = LevelScene;

TEST_F(BusSettingHelperTest, InitializeBusLogsModelThenSceneSpeedThenTorqueAsBareNumbers) {
    save->WriteInt(keys::kSelectedBus, 2);
    StartLevel();
    Frames(1);
    // The three positions must follow one another directly, so a line logged between them, or
    // another order, fails the test.
    const long model = LogIndex("80");
    const long scene = LogIndex("120");
    const long torque = LogIndex("1200");
    ASSERT_GE(model, 0);
    EXPECT_EQ(scene, model + 1);
    EXPECT_EQ(torque, model + 2);
    // The shared limit ends up as the scene's 120 and not the model's 80.
    EXPECT_EQ(BusSetting::speedLimit, 120);
}

TEST_F(BusSettingHelperTest, EnablingAgainResetsTheBusAndReappliesItsModel) {
    StartLevel();
    Frames(1);
    BusSettingHelper& h = *buses[0].helper;
    // Everything the enable step resets is first moved off its reset value; otherwise a reset that
    // did nothing would pass.
    h.index = 2;
    h.deindex = 1;
    h.isFuel = h.isServiceChagne = h.isTireChagne = true;
    BusSetting::isdoorOpen = true;
    // 33 serves as a marker: finding it after enabling shows the figures were not yet applied, and
    // losing it a frame later shows that they were.
    buses[0].vehicle->topSpeed = 33;

    // Switching the object off and on runs the enable step again. No frame passes before the
    // checks that follow, so they see only what happens immediately.
    buses[0].object->SetActive(false);
    buses[0].object->SetActive(true);
    EXPECT_EQ(h.index, 0);
    EXPECT_EQ(h.deindex, 0);
    EXPECT_FALSE(h.isFuel || h.isServiceChagne || h.isTireChagne);
    EXPECT_FALSE(BusSetting::isdoorOpen);
    EXPECT_EQ(h.busSetting, setting);
    EXPECT_EQ(h.carControllerV3, buses[0].vehicle);
    EXPECT_FLOAT_EQ(buses[0].vehicle->topSpeed, 33) << "the figures wait 0.01 s";
    Frames(1);
    EXPECT_FLOAT_EQ(buses[0].vehicle->topSpeed, static_cast<float>(ModelSpeed(0)));
}

TEST_F(BusSettingHelperTest, IconOperationsShowAndHideTheirOwnIcon) {
    StartLevel();
    const ClassInfo& info = Describe<BusSettingHelper>("BusSettingHelper");
    BusSettingHelper* h = buses[0].helper;
    struct Pair {
        const char* on;
        const char* off;
        const char* icon;
    };
    // The strings are looked up in the registry and among the icons, so they must match the
    // registered spelling, such as "EnginIconActive" or "CriuseIconDeactive".
    const Pair pairs[] = {
        {"BusIconActive", "BusIconDeactive", "busIcon"},
        {"DoorIconActive", "DoorIconDeactive", "doorIcon"},
        {"WiperIconActive", "WiperIconDeactive", "wiperIcon"},
        {"EnginIconActive", "EnginIconDeactive", "enginIcon"},
        {"HazardIconActive", "HazardIconDeactive", "hazardIcon"},
        {"HighBeamIconActive", "HighBeamIconDeactive", "highBeamIcon"},
        {"LowBeamIconActive", "LowBeamIconDeactive", "lowBeamIcon"},
        {"HandBrakeIconActive", "HandBrakeIconDeactive", "handbrakeIcon"},
        {"CriuseIconActive", "CriuseIconDeactive", "criuseControlIcon"},
        {"HeaterIconActive", "HeaterIconDeactive", "heaterIcon"},
        {"ACIconActive", "ACIconDeactive", "acIcon"},
        {"LeftIconActive", "LeftIconDeactive", "leftIcon"},
        {"RightIconActive", "RightIconDeactive", "rightIcon"},
        {"PetrolIconActive", "PetrolIconDeactive", "petrolIcon"},
        {"MapIconActive", "MapIconDeactive", "mapIcon"},
    };
    for (const Pair& p : pairs) {
        ASSERT_NE(info.Op(p.on), nullptr) << p.on;
        ASSERT_NE(info.Op(p.off), nullptr) << p.off;
        info.Op(p.on)->call(h, Value{});
        // All icons are checked after each call, so an operation wired to a neighbour's icon is
        // caught. Comparing row addresses makes true the expected state for the current row only.
        for (const Pair& other : pairs)
            EXPECT_EQ(Icon(0, other.icon)->activeSelf(), &other == &p) << p.on << " and " << other.icon;
        info.Op(p.off)->call(h, Value{});
        EXPECT_FALSE(Icon(0, p.icon)->activeSelf()) << p.off;
    }

    // The drive modes are exclusive: no off operation is called between them, so showing one has
    // to hide the other two.
    const char* modes[][2] = {{"NormalIconActive", "normalIcon"}, {"EcoIconActive", "ecoIcon"},
                              {"PowerIconActive", "powerIcon"}};
    // Both loops bind rows by reference, because the check compares row addresses and copies would
    // never be equal.
    for (auto& mode : modes) {
        info.Op(mode[0])->call(h, Value{});
        for (auto& other : modes) EXPECT_EQ(Icon(0, other[1])->activeSelf(), &other == &mode) << mode[0];
    }

    // The expected text is the first letter of the operation's name, so "DGear" must show "D".
    for (const char* gear : {"DGear", "RGear", "NGear"}) {
        info.Op(gear)->call(h, Value{});
        EXPECT_EQ(h->gearText->text, std::string(1, gear[0]));
    }
}

TEST_F(BusSettingHelperTest, IconsOfABusWithoutThemAreSkipped) {
    GameObject* bare = engine.CreateObject("bare bus");
    auto* h = bare->AddComponent<BusSettingHelper>();
    Frames(2);  // no level controller, no vehicle: the set-up and InitializeBus must cope
    // The bare object has no icons, gear text or engine sound set up, so these calls pass only if
    // they return quietly when the target is absent.
    h->BusIconActive();
    h->NormalIconActive();
    h->DGear();
    h->EngineStopSoundPlay();
    EXPECT_TRUE(Logged("InitializeBus: no bus model record or no vehicle on bare bus"));
}

}  // namespace
}  // namespace bus::test
