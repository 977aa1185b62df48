// The soak: the built-in driver plays level after level in one process, each on a fresh save
// file of its own, while the resident memory is sampled after every level. It replays the start
// city, since the economy does not yet let the driver go on from city to city. Once the first level
// has warmed every cache, the memory must stay flat. BUS_SOAK_LEVELS sets the count (100).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_test_dir.h"
#include "state/scene_names.h"
#include "state/first_run.h"
#include "state/stored_keys.h"

namespace bus {
namespace {

long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr long kAllowedGrowthKb = 2 * 1024;

// AddressSanitizer holds freed memory back for a while, so resident memory says nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeaningful = false;
#else
constexpr bool kMemoryMeaningful = true;
#endif
#else
constexpr bool kMemoryMeaningful = true;
#endif

TEST(Soak, LevelAfterLevelInOneProcessKeepsMemoryFlat) {
    const char* env = std::getenv("BUS_SOAK_LEVELS");
    const int levels = env && *env ? std::atoi(env) : 100;
    ASSERT_GE(levels, 2);
    BusSetting::ResetShared();
    SessionOptions options;
    options.memoryStore = true;  // replaced by a fresh save file before every level
    GameSession session(options);
    Engine& engine = session.engine();
    const int gamePlay = engine.scenes().IndexOf(kGamePlayScene);
    Autopilot* pilot = nullptr;
    long first = 0, last = 0, peak = 0;
    for (int level = 1; level <= levels; ++level) {
        test::StoreTestDir dir;
        KeyValueStore store(dir.path());
        ASSERT_EQ(store.notice(), "");
        engine.store = &store;
        FirstRunSetup(store, engine.system());
        if (level == 1) {
            store.WriteInt(keys::kLevel, 0);
            ASSERT_TRUE(session.Start(gamePlay));
        } else {
            // Level 0 again, chosen on the results screen as the player chooses a city. A bus
            // left dirty by the last level would now be sent to the wash, which the driver does
            // not do yet: the level state starts as in a fresh run, like the save.
            BusSetting* setting = engine.FindFirstActive<BusSetting>();
            ASSERT_NE(setting, nullptr);
            setting->Next();
            BusSetting::ResetShared();
            BusSettingHelper::ResetShared();
            DropPoint::ResetShared();
            setting->SelectLevel(0);
            engine.Frame(1.0 / 60.0);  // the load takes effect at the end of this frame
        }
        if (!pilot) {
            pilot = AddAutopilot(engine);
            pilot->report = [](const std::string& line) { if (std::getenv("BUS_SOAK_VERBOSE")) std::printf("%s\n", line.c_str()); };
        }
        ASSERT_TRUE(PlayOneLevel(engine, *pilot, 900)) << "level " << level << " did not complete";
        EXPECT_GT(store.ReadInt(keys::kMoney), 1000) << "level " << level << " earned nothing";
        engine.FlushStore();
        ASSERT_TRUE(store.persistent());
        engine.store = &session.store();  // the next level's save replaces this one
        last = ResidentKb();
        if (level == 1) first = last;
        peak = std::max(peak, last);
    }
    std::printf("soak: %d levels, resident memory %ld KB after level 1, %ld KB after level %d, peak %ld KB\n",
                levels, first, last, levels, peak);
    if (kMemoryMeaningful) {
        EXPECT_LE(peak - first, kAllowedGrowthKb) << "memory grew after the first level";
    }
}

}  // namespace
}  // namespace bus
