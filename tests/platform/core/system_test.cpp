/*
 * Checks the device memory figure, the opening of web addresses and the seeded random numbers.
 * OpenUrl turns down what is not a plain web address and records what it accepts; it starts an
 * opener process only when launchBrowser is set. Such a process counts as running until
 * ReapLaunched finds it finished, so that call has to be repeated.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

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
    // Refused in turn: a scheme that is not web, a space inside, and text an opener could take for
    // an option. None of them is recorded.
    EXPECT_FALSE(s.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(s.OpenUrl("https://a b"));
    EXPECT_FALSE(s.OpenUrl("--help"));
    ASSERT_EQ(s.openedUrls().size(), 1u);
}

// An opener that takes its time (a browser starting) must not hold up the frame that asked.
TEST(SystemInfoTest, OpeningAnAddressDoesNotWaitForTheOpener) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char dir[] = "/tmp/bus-opener-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string opener = std::string(dir) + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nsleep 1\n";
    chmod(opener.c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Put first in PATH, so a lookup of xdg-open finds the slow script before an installed one.
    setenv("PATH", (std::string(dir) + ":" + oldPath).c_str(), 1);

    SystemInfo s;
    s.launchBrowser = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(s.OpenUrl("https://example.org/a"));
    // The limit is half of the script's 1 s sleep, so waiting for it would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(s.runningLaunches(), 1u);
    s.ReapLaunched();
    EXPECT_EQ(s.runningLaunches(), 1u) << "still sleeping";
    for (int i = 0; i < 100 && s.runningLaunches() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        s.ReapLaunched();
    }
    EXPECT_EQ(s.runningLaunches(), 0u) << "the finished opener was reaped";
    unlink(opener.c_str());
    rmdir(dir);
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
    // The upper end is excluded: the draws are -1, 0 and 1, shifted to indexes 0 to 2. About 1000
    // of each are expected.
    for (int i = 0; i < 3000; ++i) ++seen[a.Range(-1, 2) + 1];
    for (int n : seen) EXPECT_GT(n, 800) << "every value comes up";
}

}  // namespace
}  // namespace bus
