#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/core/system.h"

namespace bus {
namespace {

TEST(SystemInfoTest, MemoryComesFromTheSystemUnlessOverridden) {
    SystemInfo s;
    EXPECT_GT(s.DeviceMemoryMb(), 64);
    s.memoryOverrideMb = 6144;
    EXPECT_EQ(s.DeviceMemoryMb(), 6144);
}

TEST(SystemInfoTest, OnlyPlainWebAddressesAreOpened) {
    SystemInfo s;  // headless: recorded, no browser started
    EXPECT_TRUE(s.OpenUrl("https://example.org/store/apps/details?id=x"));
    EXPECT_FALSE(s.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(s.OpenUrl("https://a b"));
    EXPECT_FALSE(s.OpenUrl("--help"));
    ASSERT_EQ(s.openedUrls().size(), 1u);
}

TEST(RandomTest, SameSeedSameNumbersAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 45);
        EXPECT_EQ(x, b.Range(0, 45));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 45);
    }
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) ++seen[a.Range(-1, 2) + 1];
    for (int n : seen) EXPECT_GT(n, 800) << "every value comes up";
}

}  // namespace
}  // namespace bus
