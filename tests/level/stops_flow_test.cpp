// The passenger loop of a level: the door button, the door and its cameras, boarding and
// alighting walks with their seats, and the prompt at the end of each walk.
#include <gtest/gtest.h>

#include "level/stops_fixture.h"
#include "platform/ui/image.h"

namespace bus::test {
namespace {

// Plays the passenger trip by pressing the door button, moving the bus and advancing game time,
// then checks seats, prompts, cameras and log lines. The order matters: opening the door at the
// pick-up starts boarding, the last arrival opens the drop leg, and opening at the drop starts
// alighting, after which a close completes the level. WalkAll ties seats and reports to the
// walkers frame by frame. Later tests call the walk handlers directly, without the door, and the
// last one covers the hand targets of the child characters. Waits are checked just before or just
// after they end.
class StopsLoop : public StopsScene {
protected:
    PathFollower* Walker(SittingHandler* h, int i) const { return h->characters[i]->GetComponent<PathFollower>(); }
    int Arrived(SittingHandler* h) const {
        int n = 0;
        for (GameObject* c : h->characters) n += c->GetComponent<PathFollower>()->hasArrived() ? 1 : 0;
        return n;
    }
    // Counts active characters. That equals those who set off only when alighting, where each
    // walker stays hidden until its turn.
    int SetOff(SittingHandler* h) const {
        int n = 0;
        for (GameObject* c : h->characters) n += c->activeSelf() ? 1 : 0;
        return n;
    }
    // Frames until every walker of `h` has arrived (at most `seconds`), checking after each frame
    // that the seats and the end-of-walk report keep pace with the arrivals.
    void WalkAll(SittingHandler* h, double seconds, int seatsBefore, int seatSign, const char* report) {
        // The deadline is in game time. A failed ASSERT in here leaves only this helper, so the
        // calling test still runs on.
        const double end = engine.time().gameTime + seconds;
        const int walkers = static_cast<int>(h->characters.size());
        while (Arrived(h) < walkers && engine.time().gameTime < end) {
            Frames(1);
            // Only the sign of seatSign counts. Boarding fills a seat on arrival: 0 before and 2
            // arrived gives 2 shown. Alighting empties it on setting off: 3 before and 1 away
            // gives 2 shown.
            if (seatSign > 0) {
                ASSERT_EQ(SeatsShown(), seatsBefore + Arrived(h)) << "a seat per arrival";
            } else {
                ASSERT_EQ(SeatsShown(), seatsBefore - SetOff(h)) << "a seat per walker that set off";
            }
            // Count matches whole log lines over the entire run, so the report must not have been
            // logged before this walk.
            ASSERT_EQ(Count(report), Arrived(h) == walkers ? 1 : 0) << "the report comes with the last arrival";
        }
        // Tells a finished walk from one that ran out of time.
        ASSERT_EQ(Arrived(h), walkers);
    }
};

TEST_F(StopsLoop, BoardAtThePickUpAlightAtTheDropAndCompleteWithTheDoor) {
    StartStops();
    ParkAtPickUp();
    EXPECT_FALSE(setting->DoorButton->activeSelf());
    Advance(1.02);
    EXPECT_TRUE(setting->DoorButton->activeSelf()) << "the ticket step offers the door after 1 s";
    EXPECT_TRUE(pickup->msgPanel->activeSelf());

    setting->DoorOpenClose();
    EXPECT_TRUE(BusSetting::isdoorOpen);
    // Boarding begins 2 s after the press; the extra 0.02 s steps past the end of that wait.
    Advance(2.02);
    EXPECT_TRUE(setting->isSit) << "the first opening boards";
    EXPECT_FALSE(pickup->gameObject().activeSelf()) << "the stop has hidden itself";
    WalkAll(boarders, 15, 0, +1, "False");
    EXPECT_EQ(SeatsShown(), 3);
    EXPECT_FALSE(boarders->gameObject().activeSelf()) << "the pick-up's SittingPoint steps aside";

    // The end of boarding: the drop leg.
    EXPECT_TRUE(setting->DoorButton->activeSelf());
    EXPECT_EQ(setting->msgTextSpeedLimit->text, "Close the Door");
    EXPECT_TRUE(setting->msgPannelSpeedLimit->activeSelf());
    EXPECT_FALSE(BusBody()->frozen()) << "free to drive with the door still open";
    EXPECT_TRUE(dropGroup->activeSelf());
    EXPECT_TRUE(setting->IsSequenceRunning(&BusSetting::DitanceCalculate));
    EXPECT_FALSE(finalGroup->activeSelf());

    setting->DoorOpenClose();  // close
    EXPECT_FALSE(BusSetting::isdoorOpen);
    ParkAtDrop();
    EXPECT_TRUE(setting->DoorButton->activeSelf());

    setting->DoorOpenClose();  // open: alight
    Advance(2.02);
    EXPECT_FALSE(setting->isSit);
    // The first walker sets off 1 s after alighting began, about 3 s after the press.
    Advance(1.0);
    EXPECT_TRUE(Logged("deactive 0"));
    EXPECT_FALSE(Helper()->activeSetPessenger[0]->activeSelf()) << "seats empty from the first";
    EXPECT_TRUE(Helper()->activeSetPessenger[1]->activeSelf());
    // One seat is already empty here, but the count passed is the 3 from before the walk, since
    // SetOff includes the walker already out.
    WalkAll(alighters, 15, 3, -1, "True");
    EXPECT_EQ(SeatsShown(), 0);
    EXPECT_TRUE(finalGroup->activeSelf());
    EXPECT_TRUE(setting->isComplete);
    EXPECT_FALSE(BusBody()->frozen());

    setting->DoorOpenClose();  // close before the final parking: the level completes at once
    EXPECT_TRUE(parking->isComplete);
    EXPECT_FALSE(setting->isComplete);
    // The door is closed at this point, so the two presses open it and close it again. With
    // isComplete already false, that second close must leave the saved distance alone.
    const int distance = save->ReadInt(keys::kDistance);
    setting->DoorOpenClose();
    setting->DoorOpenClose();
    EXPECT_EQ(save->ReadInt(keys::kDistance), distance) << "a later close completes nothing";
}

TEST_F(StopsLoop, AResumedLevelAlightsAtTheDropFromTheFirstSeat) {
    // Written before the scene is built, because the level decides at its start whether it
    // resumes.
    save->WriteString(keys::kSave, keys::kYes);
    StartStops();
    EXPECT_EQ(SeatsShown(), 3) << "a resumed level starts with every seat taken";
    Advance(0.05);
    ASSERT_TRUE(dropGroup->activeSelf());
    ParkAtDrop();

    setting->DoorOpenClose();
    // Covers the 2 s door wait and the 1 s before the first walker, so exactly one of the three
    // seats is empty.
    Advance(3.02);
    EXPECT_TRUE(Logged("deactive 0"));
    EXPECT_FALSE(Helper()->activeSetPessenger[0]->activeSelf());
    EXPECT_EQ(SeatsShown(), 2);
    WalkAll(alighters, 15, 3, -1, "True");
    EXPECT_EQ(SeatsShown(), 0);
    EXPECT_TRUE(finalGroup->activeSelf());
}

TEST_F(StopsLoop, EveryPressHidesTheDoorButtonAndThePromptAndPlaysTheDoor) {
    StartStops();
    for (int press = 0; press < 4; ++press) {
        // Each press hides both, so they are shown again first; otherwise the later checks would
        // pass without the press doing anything.
        setting->DoorButton->SetActive(true);
        setting->msgPannelSpeedLimit->SetActive(true);
        setting->DoorOpenClose();
        EXPECT_FALSE(setting->DoorButton->activeSelf()) << "press " << press;
        EXPECT_FALSE(setting->msgPannelSpeedLimit->activeSelf()) << "press " << press;
        EXPECT_EQ(OneShots("door"), press + 1);
        // Starting from a closed door, presses 0 and 2 open it and presses 1 and 3 close it.
        EXPECT_EQ(BusSetting::isdoorOpen, press % 2 == 0);
        EXPECT_EQ(setting->doorImage->sprite, press % 2 == 0 ? &openSprite : &closeSprite);
        EXPECT_EQ(Icon(0, "doorIcon")->activeSelf(), press % 2 == 0);
        // Longer than the 2 s door waits, so one press's sequence ends before the next begins.
        Advance(2.5);
    }
}

using DoorSequences = StopsScene;

TEST_F(DoorSequences, OpeningSwitchesToTheDoorCameraAtOnceAndAnimatesAfterOneSecond) {
    StartStops();
    setting->DoorOpenClose();
    EXPECT_FALSE(chase->activeSelf());
    EXPECT_TRUE(front->activeSelf());
    // The checks at 0.95 s and 1.05 s bracket the 1 s wait; an empty clip name means nothing has
    // played yet.
    Advance(0.95);
    EXPECT_EQ(door->currentClipName(), "");
    Advance(0.1);
    EXPECT_EQ(door->currentClipName(), "Open");
}

TEST_F(DoorSequences, ClosingAnimatesAtOnceAndSwitchesBackToTheChaseCameraAfterTwoSeconds) {
    StartStops();
    setting->DoorOpenClose();
    // Lets the opening animation start at 1 s, so that the close follows a door that really
    // opened.
    Advance(1.5);
    setting->DoorOpenClose();
    Frames(1);
    EXPECT_EQ(door->currentClipName(), "Close");
    // With the single frame before it this stays just short of 2 s, and the next 0.15 s passes it.
    Advance(1.9);
    EXPECT_FALSE(chase->activeSelf());
    EXPECT_TRUE(front->activeSelf());
    Advance(0.15);
    EXPECT_TRUE(chase->activeSelf());
    EXPECT_FALSE(front->activeSelf());
}

using SittingHandlerWalks = StopsLoop;

TEST_F(SittingHandlerWalks, WithNoCharactersBothWalksEndAtOnceAndReportNothing) {
    StartStops();
    pickupGroup->SetActive(true);
    boarders->characters.clear();
    boarders->SetForSitting();
    EXPECT_FALSE(boarders->IsSequenceRunning(&SittingHandler::Sitting));
    boarders->SetForPlace();
    EXPECT_FALSE(boarders->IsSequenceRunning(&SittingHandler::SittingHandle));
    // Long enough to reach the times at which a real walk would log its first lines, 1 s for a
    // seat and 2 s for boarding.
    Advance(3);
    EXPECT_FALSE(Logged("sittingend"));
    EXPECT_FALSE(Logged("deactive 0"));
    EXPECT_FALSE(Logged("False")) << "the end-of-walk report is the scene's, not the handler's";
}

// Walkers set off at 1, 3 and 5 s, and "sittingend" follows each by a second, at 2, 4 and 6 s. The
// waits here add up to 6.05 s, just past the last one.
TEST_F(SittingHandlerWalks, BoardingSetsOneWalkerOffEveryTwoSeconds) {
    StartStops();
    pickupGroup->SetActive(true);
    boarders->SetForSitting();
    Advance(0.95);
    EXPECT_FALSE(Walker(boarders, 0)->walking());
    Advance(0.1);
    EXPECT_TRUE(Walker(boarders, 0)->walking());
    EXPECT_FALSE(Logged("sittingend"));
    Advance(1.0);
    EXPECT_EQ(Count("sittingend"), 1);
    EXPECT_FALSE(Walker(boarders, 1)->walking());
    Advance(1.0);
    EXPECT_TRUE(Walker(boarders, 1)->walking());
    Advance(3.0);
    EXPECT_EQ(Count("sittingend"), 3);
    EXPECT_FALSE(boarders->IsSequenceRunning(&SittingHandler::Sitting)) << "2 s per character";
}

TEST_F(SittingHandlerWalks, AlightingShowsEachWalkerAndEmptiesTheNextSeatAsItSetsOff) {
    StartStops();
    // Nobody boarded in this test, so the seats are filled by hand to give the walk something to
    // empty.
    for (GameObject* seat : Helper()->activeSetPessenger) seat->SetActive(true);
    dropGroup->SetActive(true);
    alighters->SetForPlace();
    Advance(1.05);
    EXPECT_TRUE(alighters->characters[0]->activeSelf());
    EXPECT_TRUE(Walker(alighters, 0)->walking());
    EXPECT_FALSE(alighters->characters[1]->activeSelf()) << "still inside";
    EXPECT_FALSE(Helper()->activeSetPessenger[0]->activeSelf());
    EXPECT_EQ(SeatsShown(), 2);
    Advance(2.0);
    EXPECT_EQ(SeatsShown(), 1);
    EXPECT_TRUE(Logged("deactive 1"));
}

// The extra 9 m takes about 7 s at 1.3 m/s, more than the 4 s head start the first walker has over
// the third. A report tied to the last one to set off would come too early and fail in WalkAll.
TEST_F(SittingHandlerWalks, TheReportCountsArrivalsSoWalkersMayArriveOutOfOrder) {
    StartStops();
    pickupGroup->SetActive(true);
    // The first to set off has the longer way: it arrives last.
    Walker(boarders, 0)->waypoints.push_back(Walker(boarders, 0)->waypoints.back() + Vec3{0, 0, -9});
    Advance(0.02);
    boarders->SetForSitting();
    WalkAll(boarders, 20, 0, +1, "False");
    EXPECT_GT(engine.time().gameTime, 10.0) << "the long walk took its time";
}

// Seats count from 0, so with three of them the fourth call asks for seat 3 and only logs.
// Emptying keeps its own count from 0, and the fifth call still logs "deactive 4" although no such
// seat exists.
TEST_F(SittingHandlerWalks, MoreWalkersThanSeatsShowAndHideNothingPastTheLastSeat) {
    StartStops();
    for (int i = 0; i < 5; ++i) setting->ActiveSit();
    EXPECT_EQ(SeatsShown(), 3);
    EXPECT_TRUE(Logged("Bus 0: no seat 3 to fill"));
    for (int i = 0; i < 5; ++i) setting->DeActiveSit();
    EXPECT_EQ(SeatsShown(), 0);
    EXPECT_TRUE(Logged("deactive 4"));
}

using StopsIkChildPick = StopsScene;

TEST_F(StopsIkChildPick, HoldsBothHandsOnTheirTargetsAtStartAndOnEveryPass) {
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    Animator* model = nullptr;
    IkChildPick* first = nullptr;
    IkChildPick* second = nullptr;
    engine.Instantiate([&](Engine& e) {
        GameObject* root = e.CreateObject("children");
        left = e.CreateObject("rail", root);
        right = e.CreateObject("hand", root);
        left->SetPosition({1, 1, 0});
        right->SetPosition({-1, 1, 0});
        GameObject* child = e.CreateObject("child", root);
        model = child->AddComponent<Animator>();
        first = child->AddComponent<IkChildPick>();
        first->animationPlayer = model;
        first->left = left;
        first->right = right;
        // Has no model and no targets, so the start and every pass must cope with a character that
        // lacks them.
        second = e.CreateObject("other child", root)->AddComponent<IkChildPick>();
        return root;
    });
    Frames(1);
    EXPECT_EQ(IkChildPick::iklegth, 1.0f);
    EXPECT_EQ(IkChildPick::iklegth1, 1.0f);
    // Both characters write the shared value, and the test does not depend on which of them starts
    // last.
    EXPECT_TRUE(IkChildPick::IKMAGNET == first || IkChildPick::IKMAGNET == second);
    EXPECT_EQ(model->IKPosition(IkGoal::LeftHand), (Vec3{1, 1, 0})) << "applied once at start";
    EXPECT_EQ(model->IKPositionWeight(IkGoal::RightHand), 1.0f);

    // With the pass on, the targets are read again each frame, so the moved rail and the new
    // right-hand weight show after one frame.
    model->ikPass = true;
    left->SetPosition({2, 1, 3});
    IkChildPick::iklegth1 = 0.25f;
    Frames(1);
    EXPECT_EQ(model->IKPosition(IkGoal::LeftHand), (Vec3{2, 1, 3}));
    EXPECT_EQ(model->IKPositionWeight(IkGoal::RightHand), 0.25f);

    // The value may name either character, so it is checked only once both are destroyed.
    engine.DestroyImmediate(&second->gameObject());
    engine.DestroyImmediate(&first->gameObject());
    EXPECT_EQ(IkChildPick::IKMAGNET, nullptr) << "the class-wide value never points at a freed character";
}

}  // namespace
}  // namespace bus::test
