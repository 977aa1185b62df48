/*
 * Checks the first-start set-up on a store held in memory, with the device memory fixed through
 * SystemInfo. Each case calls FirstRunSetup and reads the store back; the result tells whether the
 * defaults were written. The set-up stores its own "true" flag, and that flag makes a later call
 * leave the store alone. The last test pins the composed key names.
 */
#include <gtest/gtest.h>

#include "platform/core/system.h"
#include "platform/store/key_value_store.h"
#include "state/first_run.h"
#include "state/stored_keys.h"

namespace bus {
namespace {

TEST(FirstRunTest, WritesTheEightValuesOnceThenNothing) {
    auto store = KeyValueStore::InMemory();
    SystemInfo system;
    system.memoryOverrideMb = 8000;
    ASSERT_TRUE(FirstRunSetup(*store, system));
    EXPECT_EQ(store->ReadString("FirstTimePlay"), "true");
    EXPECT_EQ(store->ReadInt("Money"), 1000);
    EXPECT_EQ(store->ReadInt("EnginePower"), 100);
    EXPECT_EQ(store->ReadInt("SelectedBus"), 0);
    EXPECT_EQ(store->ReadString("Language"), "English");
    EXPECT_EQ(store->ReadString("DriveMode"), "Normal");
    EXPECT_EQ(store->ReadString("Sound"), "On");
    EXPECT_EQ(store->ReadString("Quality"), "High");
    EXPECT_EQ(store->ReadString("Save"), "") << "no other key is written";

    // 5 differs from the default of 1000, so a second round of writing would show.
    store->WriteInt("Money", 5);
    EXPECT_FALSE(FirstRunSetup(*store, system));
    EXPECT_EQ(store->ReadInt("Money"), 5);
}

TEST(FirstRunTest, QualityByDeviceMemoryAndOnlyExactTrueCounts) {
    struct Case {
        int memoryMb;
        const char* firstTimePlay;
        bool runs;
        const char* quality;
    };
    // The first two rows sit on either side of the limit: 6144 MB still gives Low, and one more
    // gives High.
    const Case cases[] = {
        {6144, "", true, "Low"},
        {6145, "", true, "High"},
        {2048, "True", true, "Low"},  // not exactly "true": the set-up runs again
        {8192, "true", false, ""},
    };
    for (const Case& c : cases) {
        auto store = KeyValueStore::InMemory();
        SystemInfo system;
        system.memoryOverrideMb = c.memoryMb;
        if (*c.firstTimePlay) store->WriteString("FirstTimePlay", c.firstTimePlay);
        // 7 marks the state before the call: a set-up that runs replaces it with 1000, and one
        // that does not leaves it.
        store->WriteInt("Money", 7);
        EXPECT_EQ(FirstRunSetup(*store, system), c.runs) << c.memoryMb << " " << c.firstTimePlay;
        EXPECT_EQ(store->ReadString("Quality"), c.quality) << c.memoryMb;
        EXPECT_EQ(store->ReadInt("Money"), c.runs ? 1000 : 7);
    }
}

TEST(FirstRunTest, ComposedKeys) {
    EXPECT_EQ(keys::SelectedBusKey(3), "SelectedBus3");
    EXPECT_EQ(keys::TireStyleKey(2, 3), "Tire23");
    // The numbers are joined with no separator, so style (1, 0) and tyre 10 both give "Tire10" and
    // share one stored value.
    EXPECT_EQ(keys::TireStyleKey(1, 0), keys::TireKey(10)) << "the two tyre families share a prefix";
    EXPECT_EQ(keys::TextureKey(5, 0), "Texture50");
}

}  // namespace
}  // namespace bus
