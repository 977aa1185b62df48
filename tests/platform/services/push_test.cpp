// Push messages: the inbox shown once as a toast, files that are no message, the daily reminder,
// the registration token, and listeners that go with their component.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/alloc_counter.h"
#include "frontend/push_messaging.h"
#include "frontend/toast.h"
#include "platform/services/local_services.h"
#include "platform/services/services_fixture.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"

namespace bus {
namespace {

namespace fs = std::filesystem;

// Follows push messages from a JSON file in the inbox folder, through LocalPush and its handlers,
// to the log and the toast. Most tests go through a PushMessaging component made by Start(), which
// returns once the daily topic is subscribed, so a message written afterwards finds its listener.
// Some call PollInbox() themselves instead of waiting for the regular look. What must outlast a
// run, such as the token, the subscriptions and the last day played, is checked by opening another
// LocalPush on the same folder.
class Push : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterComponentClasses();
    }
    PushMessaging* Start() {
        auto* p = engine.CreateObject("PushMessaging")->AddComponent<PushMessaging>();
        Frames(1);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(FramesUntil([&] { return LocalServices::Of(engine).push().subscribed("DailyNotifications"); }));
        return p;
    }
    LocalPush& push() { return LocalServices::Of(engine).push(); }
    Toast& toast() { return Toast::Of(engine); }
};

TEST_F(Push, AnInboxMessageIsShownOnceAsAToast) {
    Start();
    WriteFile(folder / "inbox" / "001.json", R"({"from": "Alice", "title": "News", "body": "A new city opened!"})");
    Frames(61);  // the inbox is looked at once a second
    EXPECT_TRUE(engine.log().Contains("Received a new message from : Alice"));
    EXPECT_TRUE(toast().panel->activeSelf());
    EXPECT_EQ(toast().message->text, "News: A new city opened!");
    EXPECT_FALSE(fs::exists(folder / "inbox" / "001.json"));
    // The first delivery stays in the log, so the later search has to begin at this mark or it
    // would find that one again.
    const std::size_t mark = engine.log().total();
    Frames(300);  // the toast goes by itself, and the message does not come back
    EXPECT_FALSE(toast().panel->activeSelf());
    EXPECT_FALSE(engine.log().Contains("Received a new message from : Alice", mark));
}

TEST_F(Push, FilesThatAreNoMessageAreSetAsideAndOtherTopicsWait) {
    Start();
    WriteFile(folder / "inbox" / "a.json", "not json");
    // Text that does not parse may be a file still being written, so it is set aside only once it
    // is old enough. b.json needs no such date: it parses but has no body.
    const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(10);
    fs::last_write_time(folder / "inbox" / "a.json", old);  // long written: not a message on its way in
    WriteFile(folder / "inbox" / "b.json", R"({"title": "no body"})");
    WriteFile(folder / "inbox" / "c.json", R"({"topic": "Weekly", "body": "later"})");
    WriteFile(folder / "inbox" / "d.txt", R"({"body": "not a .json file"})");
    push().PollInbox();
    Frames(1);
    EXPECT_TRUE(fs::exists(folder / "inbox" / "a.json.bad"));
    EXPECT_TRUE(fs::exists(folder / "inbox" / "b.json.bad"));
    EXPECT_TRUE(fs::exists(folder / "inbox" / "c.json")) << "kept for a subscriber to come";
    EXPECT_TRUE(fs::exists(folder / "inbox" / "d.txt"));
    // None of the four files names a sender, and such a message is logged as from "inbox", so this
    // line would show if one had been delivered.
    EXPECT_FALSE(engine.log().Contains("Received a new message from : inbox"));
    push().SubscribeAsync("Weekly");
    push().PollInbox();
    Frames(1);
    EXPECT_TRUE(engine.log().Contains("Received a new message from : inbox"));
    EXPECT_EQ(toast().message->text, "later");
}

TEST(PushReminder, DueOnTheFirstRunOfADayAfterADayWithoutPlay) {
    struct Case {
        long lastPlay;  // -1: never played
        long today;
        bool due;
    };
    // Due when at least one whole day was missed: 98 to 100 skips day 99 and is due, 99 to 100
    // skips none. A player who never played has no day to count from and gets no reminder.
    for (const Case& c : {Case{-1, 100, false}, Case{100, 100, false}, Case{99, 100, false}, Case{98, 100, true},
                          Case{10, 100, true}}) {
        const fs::path folder = fs::path(::testing::TempDir()) / "push-reminder";
        // The last day played is kept in this folder, so each case has to start with it empty.
        fs::remove_all(folder);
        Engine engine;
        {
            // The earlier run ends with this block, leaving the folder as the only thing that
            // carries its day over to the next run.
            LocalPush first(engine);
            if (c.lastPlay >= 0) first.StartRun(folder.string(), c.lastPlay);
        }
        LocalPush push(engine);
        push.StartRun(folder.string(), c.today);
        push.SubscribeAsync("DailyNotifications");
        int shown = 0;
        push.AddMessageHandler([&](const PushMessage& m) {
            ++shown;
            EXPECT_EQ(m.labelId, LocalPush::kReminderLabel);
        });
        push.Tick(0);
        EXPECT_EQ(shown, c.due ? 1 : 0) << c.lastPlay << " -> " << c.today;
        // Its handler adds to the same count, so a due case must stay at 1 after both runs. It
        // subscribes to nothing itself, as subscriptions are read back from the folder.
        LocalPush again(engine);  // a second run the same day
        again.StartRun(folder.string(), c.today);
        again.AddMessageHandler([&](const PushMessage&) { ++shown; });
        again.Tick(0);
        EXPECT_EQ(shown, c.due ? 1 : 0) << "at most one a day";
        fs::remove_all(folder);
    }
}

TEST_F(Push, TheTokenIsMadeOnceKeptAndNeverLoggedAndListenersGoWithTheirComponent) {
    PushMessaging* p = Start();
    const std::string token = push().token();
    ASSERT_EQ(token.size(), 32u);
    Frames(1);
    EXPECT_TRUE(engine.log().Contains("Push messaging: received a registration token"));
    for (const std::string& line : engine.log().lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    EXPECT_EQ(push().handlerCount(), 2u);

    // Both listeners must be gone at once, as no frame runs before the count is read.
    p->SetEnabled(false);
    EXPECT_EQ(push().handlerCount(), 0u) << "a disabled component does not listen";
    engine.Destroy(&p->gameObject());
    Start();  // the next scene's copy subscribes again with its own pair, and only that
    EXPECT_TRUE(FramesUntil([&] { return push().handlerCount() == 2u; }));
    // Gives a late or doubled registration time to show up, which the wait above would miss by
    // stopping as soon as it sees two.
    Frames(30);
    EXPECT_EQ(push().handlerCount(), 2u);
    EXPECT_EQ(push().token(), token);

    LocalPush later(engine);
    later.StartRun(folder.string(), LocalPush::LocalToday());
    EXPECT_EQ(later.token(), token) << "kept in the save folder";
    EXPECT_TRUE(later.subscribed("DailyNotifications"));
}

}  // namespace
}  // namespace bus

namespace bus {
namespace {

TEST_F(Push, SteadyFramesWithAnInboxAndAllServicesListeningTouchNoHeap) {
    // Without a working counter a result of zero would prove nothing, so the test is skipped
    // rather than passed.
    if (!test::CounterWorks()) GTEST_SKIP() << "another allocation counter is in use";
    Start();
    fs::create_directories(folder / "inbox");
    // Dated back so that the folder does not count as just changed, which could have it read again
    // during the measured frames.
    fs::last_write_time(folder / "inbox", fs::file_time_type::clock::now() - std::chrono::seconds(10));
    // First-time allocations have to happen before the measurement. At 60 frames a second, 130
    // frames cover two looks at the inbox, and the 180 measured ones cover three more.
    Frames(130);  // the token is out, the empty inbox read once
    EXPECT_EQ(test::AllocationsDuring([&] { Frames(180); }), 0) << "three looks at an unchanged inbox";
}

}  // namespace
}  // namespace bus
