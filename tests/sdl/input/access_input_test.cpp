// Remapped keys and buttons, kept in the save and refused where they would clash; hold or toggle
// for the pedal keys; the keyboard steering returning to the centre or staying put.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "platform/store/key_value_store.h"
#include "sdl/canvas_mapping.h"
#include "sdl/input/input_mapper.h"
#include "sdl/input/key_bindings.h"
#include "sdl/input/mapper_fixture.h"

namespace bus::sdl {
namespace {

// Feeds made-up key and button presses to an input mapper while changing the binding table it
// reads, and checks what reaches DriverInput. The mapper works from the one shared table, which
// outlives each test, so it is put back to the defaults before and after. Tests of saving and
// loading use tables of their own beside it, to show that the values came from the store. Pedals
// and steering move only as the mapper's clock runs, so those checks come after a Run.
class AccessInput : public test::MapperTest {
protected:
    void SetUp() override { BindingTable::Shared().Reset(); }
    // gtest calls this even when an ASSERT ended the test early, so a remap left halfway does not
    // reach the next test.
    void TearDown() override { BindingTable::Shared().Reset(); }
};

TEST_F(AccessInput, ARemappedKeyDrivesAndTheOldOnesNoLonger) {
    BindingTable& table = BindingTable::Shared();
    ASSERT_TRUE(table.AssignKey(Action::Door, SDLK_o).ok);
    // The old key goes first: the flag stays set once raised, so after the new key this check
    // could not tell the two apart.
    Key(SDLK_e, true);
    EXPECT_FALSE(input.door) << "the old key is free";
    Key(SDLK_o, true);
    EXPECT_TRUE(input.door);

    // Assigning one key replaces the whole row, the second key included.
    ASSERT_TRUE(table.AssignKey(Action::Throttle, SDLK_t).ok);
    Key(SDLK_w, true);  // once the second throttle key
    Key(SDLK_UP, true);
    Run(1);
    EXPECT_EQ(input.throttle, 0.0f) << "both old throttle keys are free";
    Key(SDLK_t, true);
    Run(1);
    EXPECT_GT(input.throttle, 0.9f);
    EXPECT_STREQ(BindingTable::KeysText(table.Of(Action::Throttle)).data(), "T");
    EXPECT_STREQ(BindingTable::KeysText(table.Of(Action::Brake)).data(), "Down / S") << "untouched rows keep their text";
}

TEST_F(AccessInput, AKeyOrButtonInUseIsRefusedAndNamesItsAction) {
    BindingTable& table = BindingTable::Shared();
    const BindingTable::Result key = table.AssignKey(Action::Door, SDLK_s);  // the brake's second key
    EXPECT_FALSE(key.ok);
    ASSERT_NE(key.conflict, nullptr);
    EXPECT_EQ(key.conflict->action, Action::Brake);
    EXPECT_EQ(table.Of(Action::Door).key, SDLK_e) << "a refused remap changes nothing";

    const BindingTable::Result pad = table.AssignButton(Action::Door, SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(pad.conflict, nullptr);
    EXPECT_EQ(pad.conflict->action, Action::Handbrake);

    EXPECT_TRUE(table.AssignKey(Action::Door, SDLK_e).ok) << "an action's own key is no clash";
    // A refusal without a conflict has no other action to name, so a caller must test the pointer
    // before using it.
    const BindingTable::Result escape = table.AssignKey(Action::Door, SDLK_ESCAPE);
    EXPECT_FALSE(escape.ok) << "Escape leaves a remap";
    EXPECT_EQ(escape.conflict, nullptr);
    EXPECT_FALSE(table.AssignButton(Action::Door, SDL_CONTROLLER_BUTTON_INVALID).ok);
    EXPECT_TRUE(table.IsDefault());
}

TEST_F(AccessInput, RemapsAreKeptInTheSaveAndResetToTheDefaults) {
    auto save = KeyValueStore::InMemory();
    BindingTable& table = BindingTable::Shared();
    ASSERT_TRUE(table.AssignKey(Action::Horn, SDLK_j).ok);
    ASSERT_TRUE(table.AssignButton(Action::Horn, SDL_CONTROLLER_BUTTON_MISC1).ok);
    table.Save(*save);

    // A fresh table, so the remaps can only have come from the store.
    BindingTable loaded;
    ASSERT_TRUE(loaded.Load(*save));
    EXPECT_EQ(loaded.Of(Action::Horn).key, SDLK_j);
    EXPECT_EQ(loaded.Of(Action::Horn).button, SDL_CONTROLLER_BUTTON_MISC1);
    EXPECT_EQ(loaded.Of(Action::Door).key, SDLK_e);
    Button(SDL_CONTROLLER_BUTTON_MISC1, true);
    EXPECT_TRUE(input.hornDown) << "the shared table drives the mapper";

    table.Reset();
    // The store still holds the remaps from above. Saving the defaults has to replace them, or the
    // next load would bring them back.
    table.Save(*save);
    BindingTable again;
    ASSERT_TRUE(again.Load(*save));
    EXPECT_TRUE(again.IsDefault());
}

TEST_F(AccessInput, ADamagedOrClashingStoredTableLeavesTheDefaults) {
    const char* damaged[] = {"not numbers", "104 0 99", "0 0 -1"};
    // Each text gets its own store and table, and the whole table is checked, not just the horn's
    // row.
    for (const char* stored : damaged) {
        auto save = KeyValueStore::InMemory();
        save->WriteString("BindHorn", stored);
        BindingTable t;
        EXPECT_FALSE(t.Load(*save)) << stored;
        EXPECT_TRUE(t.IsDefault()) << stored;
    }
    auto save = KeyValueStore::InMemory();
    // Only the horn has a stored row here, so the clash is with the door's default key.
    save->WriteString("BindHorn", std::to_string(SDLK_e) + " 0 -1");  // the door's key
    BindingTable t;
    EXPECT_FALSE(t.Load(*save));
    EXPECT_EQ(t.Of(Action::Horn).key, SDLK_h);
}

TEST_F(AccessInput, ACaptureTakesTheNextPressInsteadOfDriving) {
    mapper.StartCapture();
    Key(SDLK_e, true);
    EXPECT_FALSE(input.door);
    auto got = mapper.TakeCaptured();
    // Fatal, because the optional is dereferenced next.
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->key);
    EXPECT_EQ(got->keycode, SDLK_e);
    EXPECT_FALSE(mapper.capturing());
    // The release comes first, so that what follows is a new press.
    Key(SDLK_e, false);
    Key(SDLK_e, true);
    EXPECT_TRUE(input.door) << "after the capture the key drives again";

    mapper.StartCapture();
    Key(SDLK_ESCAPE, true);
    got = mapper.TakeCaptured();
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->cancelled);
    EXPECT_FALSE(input.pause) << "the Escape that cancels does not pause";

    mapper.StartCapture();
    Button(SDL_CONTROLLER_BUTTON_Y, true);
    got = mapper.TakeCaptured();
    ASSERT_TRUE(got.has_value());
    // With key false the press came from a controller, and button is the field to read.
    EXPECT_FALSE(got->key);
    EXPECT_EQ(got->button, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_FALSE(input.cameraNext);
}

TEST_F(AccessInput, ToggledPedalKeysLatchUntilTheNextTap) {
    mapper.throttleToggle = true;
    mapper.brakeToggle = true;
    // The key is already up when the clock runs, so only a latch can hold the throttle on.
    Tap(SDLK_UP);
    Run(1);
    EXPECT_GT(input.throttle, 0.9f) << "a tap latches the throttle";
    Key(SDLK_UP, true);
    // If the repeat counted, the press would unlatch and the repeat would latch again, leaving the
    // throttle on at the check below.
    Key(SDLK_UP, true, true);  // the key's repeats do not flip it back and forth
    Key(SDLK_UP, false);
    Run(1);
    EXPECT_EQ(input.throttle, 0.0f) << "a second tap lets it go";

    Tap(SDLK_w);
    Run(1);
    Tap(SDLK_DOWN);
    Run(1);
    EXPECT_EQ(input.throttle, 0.0f) << "braking lets a latched throttle go";
    EXPECT_GT(input.brake, 0.9f);
    // The brake was latched with Down and is let go with S: the latch belongs to the action, not
    // to the key.
    Tap(SDLK_s);
    Run(1);
    EXPECT_EQ(input.brake, 0.0f);

    mapper.throttleToggle = false;  // hold: only while the key is down
    Key(SDLK_UP, true);
    Run(1);
    EXPECT_GT(input.throttle, 0.9f);
    Key(SDLK_UP, false);
    Run(1);
    EXPECT_EQ(input.throttle, 0.0f);
}

TEST_F(AccessInput, SteeringReturnsToTheCentreOrStays) {
    struct Case {
        bool returns;
        bool centred;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        mapper.steerReturns = c.returns;
        input = DriverInput{};
        Key(SDLK_LEFT, true);
        Run(0.2f);
        Key(SDLK_LEFT, false);
        // A step of zero seconds refreshes input.steer without moving the clock, so this is the
        // angle at the moment of release, before any return begins.
        const float turned = [&] { mapper.Update(input, 0); return input.steer; }();
        ASSERT_LT(turned, -0.2f);
        Run(2);
        if (c.centred) {
            EXPECT_EQ(input.steer, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(input.steer, turned) << "the wheel stays where the key left it";
            Key(SDLK_RIGHT, true);
            Run(2);
            EXPECT_GT(input.steer, 0.9f) << "the other key still turns it";
            // The mapper is shared by the cases, so no key may stay down at the end of one.
            Key(SDLK_RIGHT, false);
        }
    }
}

}  // namespace
}  // namespace bus::sdl
