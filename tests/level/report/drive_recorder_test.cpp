// The drive recorder on a hand-made level: a bus object moved by the test, the level controller's
// panels as plain objects, the save in memory.
#include "level/report/drive_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/alloc_counter.h"
#include "common/engine_fixture.h"
#include "level/bus_setting.h"
#include "level/drop_point.h"
#include "platform/core/game_object.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/message_catalogue.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

class DriveRecorderTest : public EngineTest {
protected:
    std::unique_ptr<KeyValueStore> save = KeyValueStore::InMemory();
    BusSetting setting;  // only its fields are read: no handlers run
    DriveRecorder* recorder = nullptr;
    GameObject* bus = nullptr;

    GameObject* Panel(const char* name) {
        GameObject* o = engine.CreateObject(name);
        o->SetActive(false);
        return o;
    }

    DriveRecorderTest() {
        BusSetting::ResetShared();
        DropPoint::ResetShared();
        engine.store = save.get();
        save->WriteInt(keys::kMoney, 1000);
        save->WriteInt(keys::kLevel, 1);
        bus = engine.CreateObject("Bus");
        setting.Bus = bus;
        setting.levelCompletePanel = Panel("levelCompletePanel");
        setting.fuelFillPanel = Panel("fuelFillPanel");
        setting.tollPlazaPanel = Panel("tollPlazaPanel");
        setting.msgPanelFine = Panel("msgPanelFine");
        setting.msgTextFine = setting.msgPanelFine->AddComponent<Text>();
        setting.msgText = engine.CreateObject("msgText")->AddComponent<Text>();
        setting.breakeImage = engine.CreateObject("breakeImage")->AddComponent<Image>();
        setting.breakeImage->SetFillAmount(0);
        setting.isSpeedLimit = true;
        BusSetting::speedLimit = 40;
        recorder = engine.CreateObject("Recorder")->AddComponent<DriveRecorder>();
        recorder->setting = &setting;
        recorder->levelNames = {"Start City", "Second City"};
        engine.FlushCreated();
    }
    ~DriveRecorderTest() override {
        engine.DestroyAllObjects();
        engine.store = nullptr;
    }

    // The bus moves 1 m along z every frame.
    void Drive(double seconds) {
        const double end = engine.time().gameTime + seconds - 1e-9;
        while (engine.time().gameTime < end) {
            Vec3 p = bus->position();
            p.z += 1;
            bus->SetLocalPosition(p);
            engine.Frame(kFrame);
        }
    }
    void Pay(int change) { save->WriteInt(keys::kMoney, save->ReadInt(keys::kMoney) + change); }
};

TEST_F(DriveRecorderTest, SamplesTenTimesASecondWithoutAllocating) {
    Drive(1);  // the start and the first samples: set-up may allocate
    const long allocations = AllocationsDuring([&] {
        Drive(5);
        BusSetting::happyLevel -= 2;  // a loss, a fine and a door: events allocate nothing either
        Pay(-100);
        BusSetting::isdoorOpen = true;
        Drive(2);
    });
    // A rescue puts the bus 500 m away: not driven.
    bus->SetLocalPosition(bus->position() + Vec3{500, 0, 0});
    Drive(0.05);
    if (CounterWorks()) {
        EXPECT_EQ(allocations, 0);
    }
    const DriveLog& log = recorder->log();
    // 8 s at 10 Hz, the first sample at the start: 81, give or take the frame the last one falls in.
    EXPECT_NEAR(static_cast<double>(log.sampleCount()), 81, 1.5);
    const DriveSample& last = log.sample(log.sampleCount() - 1);
    EXPECT_NEAR(last.time, 8.0, 0.1);
    EXPECT_NEAR(last.distance, 480, 61);  // 60 m a second
    EXPECT_EQ(last.limit, 40);
    EXPECT_EQ(last.happiness, 98);
    EXPECT_EQ(log.city, "Second City");
    for (std::size_t i = 1; i < log.sampleCount(); ++i) {
        EXPECT_GT(log.sample(i).time, log.sample(i - 1).time);
    }
}

TEST_F(DriveRecorderTest, EventsInOrderPutDownToTheirCause) {
    Drive(0.5);
    BusSetting::isdoorOpen = true;
    Drive(0.5);
    setting.fuelFillPanel->SetActive(true);  // the player pays for fuel and the panel closes
    Drive(0.3);
    setting.fuelFillPanel->SetActive(false);
    Pay(-250);
    Drive(2);  // long past the fuel panel: a loss now is a fine
    Pay(-100);
    Drive(0.3);  // the fine's message comes up after its money went
    setting.msgTextFine->text = "RED LIGHT FINE 100 USD DEDUCTED";
    setting.msgPanelFine->SetActive(true);
    Drive(0.5);
    setting.msgPanelFine->SetActive(false);
    setting.breakeImage->SetFillAmount(1);  // the brake meter fills, then the loss empties it
    Drive(0.2);
    setting.breakeImage->SetFillAmount(0);
    setting.msgText->text = "Drive gently!";
    BusSetting::happyLevel = 98;
    Drive(0.5);
    setting.msgText->text = std::string(messages::kHotWeatherTurnOnAc.english());
    BusSetting::happyLevel = 96;
    Drive(0.5);
    setting.msgText->text = "Ouch";
    BusSetting::happyLevel = 94;
    Drive(0.5);
    setting.tollPlazaPanel->SetActive(true);
    Drive(0.2);
    setting.tollPlazaPanel->SetActive(false);
    Pay(-20);
    Drive(0.5);
    Pay(+35);
    Drive(0.5);
    setting.levelCompletePanel->SetActive(true);
    Drive(0.5);
    const std::size_t samples = recorder->log().sampleCount();
    Pay(+500);  // the results' earnings, after the log ended
    Drive(1);

    struct Want {
        DriveEventKind kind;
        int amount;
        const char* note;
    };
    const Want want[] = {
        {DriveEventKind::DoorOpen, 0, ""},
        {DriveEventKind::Fuel, -250, ""},
        {DriveEventKind::Fine, -100, "RED LIGHT FINE 100 USD DEDUCTED"},
        {DriveEventKind::HardBrake, 2, "Drive gently!"},
        {DriveEventKind::Climate, 2, "HOT WEATHER, TURN ON A/C"},
        {DriveEventKind::Crash, 2, "Ouch"},
        {DriveEventKind::Toll, -20, ""},
        {DriveEventKind::Fare, 35, ""},
    };
    const DriveLog& log = recorder->log();
    ASSERT_EQ(log.eventCount(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.event(i).kind, want[i].kind);
        EXPECT_EQ(log.event(i).amount, want[i].amount);
        EXPECT_EQ(log.event(i).Note(), want[i].note);
        EXPECT_EQ(log.event(i).limit, 40);
        if (i > 0) {
            EXPECT_GT(log.event(i).distance, log.event(i - 1).distance);
        }
    }
    EXPECT_TRUE(recorder->finished());
    EXPECT_EQ(log.sampleCount(), samples);
    const DriveTotals t = log.Totals();
    EXPECT_EQ(t.fines, 100);
    EXPECT_EQ(t.fuel, 250);
    EXPECT_EQ(t.tolls, 20);
    EXPECT_EQ(t.fares, 35);
    EXPECT_EQ(t.happinessLost, 6);
    EXPECT_EQ(t.hardBrakes, 1);
    EXPECT_EQ(t.crashes, 1);
}

TEST(DriveLogTest, AFullBufferKeepsWhatItHasAndCountsTheRest) {
    DriveLog log(3, 2);
    for (int i = 0; i < 5; ++i) log.Add(DriveSample{.time = static_cast<float>(i)});
    for (int i = 0; i < 3; ++i) log.Add(DriveEvent{.amount = i});
    EXPECT_EQ(log.sampleCount(), 3u);
    EXPECT_EQ(log.sample(2).time, 2);
    EXPECT_EQ(log.droppedSamples(), 2u);
    EXPECT_EQ(log.eventCount(), 2u);
    EXPECT_EQ(log.droppedEvents(), 1u);
}

TEST(DriveLogTest, ANoteIsCutAtAWholeCharacter) {
    DriveEvent e;
    std::string hindi;
    for (int i = 0; i < 30; ++i) hindi += "\xE0\xA4\x95";  // U+0915, three bytes
    e.SetNote(hindi);
    EXPECT_EQ(e.Note().size(), 63u);  // 21 whole characters of the 63 bytes that fit
    e.SetNote("short");
    EXPECT_EQ(e.Note(), "short");
}

}  // namespace
}  // namespace bus::test
