// The stops' fill rings: how a bus parks by staying inside, and what a stop does once it has.
#include <gtest/gtest.h>

#include "level/stops_fixture.h"
#include "platform/ui/image.h"

namespace bus::test {
namespace {

enum class Kind { PickUp, Drop };

// One row of the fill test. The step count includes the parking step itself: the test runs steps -
// 1, checks that the bus is still free, then runs one more.
struct RingCase {
    const char* name;
    Kind kind;
    int colliders;
    int steps;  // physics steps from the first stay to the park
};

class StopsRing : public StopsScene, public ::testing::WithParamInterface<RingCase> {
protected:
    // Shows the stop's group and puts the bus into it; returns the stop's completion flag.
    bool& EnterStop(Kind kind) {
        // The group is shown before the bus is placed, in both branches. The pick-up flag belongs
        // to this one stop, the drop flag is a static of DropPoint; either way a reference is
        // returned, so the caller sees later changes.
        if (kind == Kind::PickUp) {
            pickupGroup->SetActive(true);
            PlaceBus(kPickUp);
            return pickup->isPark;
        }
        dropGroup->SetActive(true);
        PlaceBus(kDrop, 90);
        return DropPoint::isPark;
    }
    Image* Ring(Kind kind) const { return kind == Kind::PickUp ? pickup->imagePark : drop->imagePark; }
};

TEST_P(StopsRing, FillsByOneStepPerBusColliderAndParksWhenFull) {
    const RingCase& c = GetParam();
    busColliders = c.colliders;
    StartStops();
    bool& parked = EnterStop(c.kind);
    Image* ring = Ring(c.kind);

    // Stops one step short of parking. With one collider that is 200 stays, and the fill is still
    // below 1; with three it is 66 x 3 = 198.
    Steps(c.steps - 1);
    EXPECT_FALSE(parked);
    EXPECT_TRUE(ring->gameObject().activeSelf()) << "shown while the bus stands in the stop";
    EXPECT_LT(ring->fillAmount(), 1.0f);
    EXPECT_TRUE(ring->gameObject().parent()->GetComponent<Collider>()->enabled());

    Steps(1);
    EXPECT_TRUE(parked);
    EXPECT_FALSE(ring->gameObject().activeSelf());
    EXPECT_EQ(ring->fillAmount(), 0.0f) << "emptied when the stop acts";
    EXPECT_FALSE(ring->gameObject().parent()->GetComponent<Collider>()->enabled()) << "trigger off";
    EXPECT_TRUE(BusBody()->frozen());
}

// The ring counts stays, one for each bus collider in each step. A single collider parks on stay
// 201, and three colliders reach the same total in a third of the steps: 67 x 3 = 201. The case
// name becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stops, StopsRing,
                         ::testing::Values(RingCase{"PickUpOneCollider", Kind::PickUp, 1, 201},
                                           RingCase{"PickUpThreeColliders", Kind::PickUp, 3, 67},
                                           RingCase{"DropOneCollider", Kind::Drop, 1, 201},
                                           RingCase{"DropThreeColliders", Kind::Drop, 3, 67}),
                         [](const auto& info) { return std::string(info.param.name); });

using StopsPickUp = StopsScene;

TEST_F(StopsPickUp, AHalfFullRingIsHiddenButKeptWhenTheBusLeavesAndComesBack) {
    StartStops();
    pickupGroup->SetActive(true);
    PlaceBus(kPickUp);
    Steps(100);
    // 100 stays bring the ring to 0.5, which makes one stay worth 0.005. The later check compares
    // exactly against the value read here, not against 0.5.
    const float half = pickup->imagePark->fillAmount();
    EXPECT_NEAR(half, 0.5f, 1e-4f);

    PlaceBus(kOpenRoad);
    Steps(50);
    EXPECT_FALSE(pickup->imagePark->gameObject().activeSelf());
    EXPECT_EQ(pickup->imagePark->fillAmount(), half) << "nothing fills or empties it while the bus is out";

    PlaceBus(kPickUp);
    Steps(1);
    EXPECT_TRUE(pickup->imagePark->gameObject().activeSelf());
    // The step just taken is the first new stay, and 100 more park the bus. 100 before leaving
    // plus 101 after gives the same 201 as an unbroken stay.
    EXPECT_EQ(StepsUntil([this] { return pickup->isPark; }), 100) << "101 stays in all after the return";
}

TEST_F(StopsPickUp, BodiesWithoutTheBusTagAreIgnored) {
    StartStops();
    pickupGroup->SetActive(true);
    PlaceCar(kPickUp);
    // 300 steps are well past the 201 a bus with one collider needs. The Touching check then
    // proves that the car really stood in the trigger, so an empty ring is not just a miss.
    Steps(300);
    EXPECT_TRUE(world.Touching(*pickup->gameObject().GetComponent<Collider>(), *car->GetComponent<Collider>()));
    EXPECT_FALSE(pickup->imagePark->gameObject().activeSelf());
    EXPECT_EQ(pickup->imagePark->fillAmount(), 0.0f);
    EXPECT_FALSE(pickup->isPark);
}

TEST_F(StopsPickUp, ParkingSnapsTheBusOntoTheStopRunsTheTicketStepAndPromptsForTheDoor) {
    StartStops();
    DropPoint::isPark = true;  // a completed pick-up starts the drop leg afresh
    Advance(1.05);
    ASSERT_TRUE(pickupGroup->activeSelf()) << "the fresh level's first task shows the pick-up stop";
    // Placed about 2.8 units off the stop and turned by 8 degrees, so the position and heading
    // checks can only pass if parking moves the bus.
    PlaceBus(kPickUp + Vec3{1.2f, 0, -2.5f}, 8);
    StepsUntil([this] { return pickup->isPark; });

    EXPECT_FALSE(DropPoint::isPark);
    EXPECT_LT(Vec3::Distance(Bus()->position(), kPickUp), 1e-4f);
    EXPECT_NEAR(Bus()->heading(), 0, 1e-3);
    EXPECT_EQ(pickup->msgText->text, "Open the Door");
    EXPECT_FALSE(setting->Maps->activeSelf()) << "the ticket step hides the map";
    EXPECT_EQ(setting->busCapacityText->text, "40");

    Steps(60);
    EXPECT_LT(Vec3::Distance(Bus()->position(), kPickUp), 1e-4f) << "held there";
}

TEST_F(StopsPickUp, ACompletedStopStaysSilentWhenTheBusComesBack) {
    StartStops();
    ParkAtPickUp();
    // A marker value that a second ticket step would overwrite. The chime count is taken after
    // parking, so the one chime expected on top of it is the one still due from the first step.
    BusSetting::pessengerCount = 7;
    const int chimes = OneShots("chime");

    PlaceBus(kOpenRoad);
    Steps(5);
    PlaceBus(kPickUp);
    Steps(100);
    ASSERT_TRUE(pickup->gameObject().activeSelf()) << "back before the stop hides itself";
    EXPECT_FALSE(pickup->imagePark->gameObject().activeSelf());
    EXPECT_EQ(pickup->imagePark->fillAmount(), 0.0f);
    EXPECT_FALSE(BusBody()->frozen()) << "not parked again";
    EXPECT_EQ(BusSetting::pessengerCount, 7) << "no second ticket step";
    EXPECT_EQ(OneShots("chime"), chimes + 1) << "only the first ticket step's second chime";
}

using StopsDrop = StopsScene;

TEST_F(StopsDrop, ParkingEndsTheResumeAndTheDistanceDisplayAndOffersTheDoorAtOnce) {
    StartStops();
    dropGroup->SetActive(true);
    setting->StartLevelSequences();
    // Both keys start as Yes, so the No read back afterwards comes from the parking.
    save->WriteString(keys::kSave, keys::kYes);
    save->WriteString(keys::kSecondCity, keys::kYes);
    ParkAtDrop();

    EXPECT_FALSE(setting->IsSequenceRunning(&BusSetting::DitanceCalculate));
    EXPECT_EQ(save->ReadString(keys::kSave), "No");
    EXPECT_EQ(save->ReadString(keys::kSecondCity), "No");
    EXPECT_TRUE(setting->DoorButton->activeSelf());
    EXPECT_TRUE(drop->msgPanel->activeSelf());
    EXPECT_EQ(drop->msgText->text, "Open the Door");
    EXPECT_LT(Vec3::Distance(Bus()->position(), kDrop), 1e-4f);
    EXPECT_NEAR(Bus()->heading(), 90, 1e-3);

    // Checks at 1.9 s and 2.1 s after parking bracket the 2 s delay.
    Advance(1.9);
    EXPECT_TRUE(drop->gameObject().activeSelf());
    Advance(0.2);
    EXPECT_FALSE(drop->gameObject().activeSelf()) << "the stop hides itself 2 s after parking";
}

TEST_F(StopsDrop, TheSharedFlagAdmitsOneDropStopPerLevel) {
    StartStops();
    dropGroup->SetActive(true);
    ParkAtDrop();
    save->WriteString(keys::kSave, keys::kYes);  // as a save point further on would

    PlaceBus(kDrop2, 90);
    // Enough steps to fill a ring that was still taking stays, but DropPoint::isPark is static and
    // already true from the first stop. The 3 s below likewise outlast the 2 s after which a
    // parked stop hides itself.
    Steps(300);
    EXPECT_FALSE(BusBody()->frozen());
    EXPECT_TRUE(drop2->gameObject().GetComponent<Collider>()->enabled());
    EXPECT_EQ(save->ReadString(keys::kSave), "Yes") << "the second stop acts on nothing";
    Advance(3);
    EXPECT_TRUE(drop2->gameObject().activeSelf());
}

struct PromptCase {
    const char* language;
    const char* open;   // the stop's line after parking
    const char* close;  // the prompt after the walk
};

class StopsPrompt : public StopsScene, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(StopsPrompt, DoorPromptsFollowTheStoredLanguage) {
    save->WriteString(keys::kLanguage, GetParam().language);
    StartStops();
    ParkAtPickUp();
    EXPECT_EQ(pickup->msgText->text, GetParam().open);
    setting->DoorButtonActive();
    EXPECT_EQ(setting->msgTextSpeedLimit->text, GetParam().close);
    EXPECT_TRUE(setting->msgPannelSpeedLimit->activeSelf()) << "the panel shows whatever its line says";
}

// The match is exact: "Arabic" and the lower-case "english" select no prompt, and both lines keep
// the text they held before. The language doubles as the test name.
INSTANTIATE_TEST_SUITE_P(Stops, StopsPrompt,
                         ::testing::Values(PromptCase{"English", "Open the Door", "Close the Door"},
                                           PromptCase{"German", "Öffne die Tür", "Schließe die Tür"},
                                           PromptCase{"Arabic", "stop text", "scene text"},
                                           PromptCase{"english", "stop text", "scene text"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace bus::test
