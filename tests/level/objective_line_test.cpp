// The objective line's choice: what the player is told for each state of a level.
#include <gtest/gtest.h>

#include "level/objective_line.h"

namespace bus::test {
namespace {

using O = ObjectiveLine::Objective;
using S = ObjectiveLine::State;

// A table of level states runs through ObjectiveLine::Choose, with no engine or scene behind it.
// With starts from a default state and lets a row switch on just the flags it is about, so the
// rest keep their defaults. The rows with several flags up fix which one wins: with doorOpen,
// doorButtonShown and dropShown set together the answer is CloseDoor, not ToDrop.
S With(void (*set)(S&)) {
    S s;
    set(s);
    return s;
}

TEST(ObjectiveLine, ChoosesTheNextThingToDo) {
    const struct { const char* what; S state; O expected; } cases[] = {
        {"nothing shown (a maintenance request)", S{}, O::None},
        {"pick-up stop up", With([](S& s) { s.pickUpShown = true; }), O::ToPickUp},
        {"in its ring", With([](S& s) { s.pickUpShown = s.inRing = true; }), O::WaitInStop},
        {"parked, door button up", With([](S& s) { s.doorButtonShown = true; }), O::OpenDoor},
        {"door open, walkers on their way", With([](S& s) { s.doorOpen = true; }), O::Boarding},
        {"everyone seated, button back", With([](S& s) { s.doorOpen = s.doorButtonShown = true; }), O::CloseDoor},
        {"driving with the door open", With([](S& s) { s.doorOpen = s.doorButtonShown = s.dropShown = true; }),
         O::CloseDoor},
        {"drop stop up", With([](S& s) { s.dropShown = true; }), O::ToDrop},
        {"in the drop stop's ring", With([](S& s) { s.dropShown = s.inRing = true; }), O::WaitInStop},
        {"getting off", With([](S& s) { s.doorOpen = s.atDropStop = true; }), O::GettingOff},
        {"results over everything", With([](S& s) { s.resultsShown = s.doorButtonShown = s.pickUpShown = true; }),
         O::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ObjectiveLine::Choose(c.state), c.expected) << c.what;
        // The label is looked up by the expected objective, not by Choose's answer, so this checks
        // LabelIdOf on its own: null for None, an id for the other objectives in the table.
        EXPECT_EQ(ObjectiveLine::LabelIdOf(c.expected) == nullptr, c.expected == O::None) << c.what;
    }
}

}  // namespace
}  // namespace bus::test
