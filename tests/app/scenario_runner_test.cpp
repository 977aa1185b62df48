/*
 * Runs short text scripts against a small live object tree and checks the return code, the printed
 * report and the state left behind. The fixture registers a component under a script name, builds
 * its objects and hands the engine an in-memory store; each script then goes through a fresh
 * runner on that same engine. Anything a script changes therefore stays for the next script in the
 * same test. The tokenizer is tested separately at the end, without an engine.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario/runner.h"
#include "app/scenario/tokenizer.h"
#include "common/engine_fixture.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bus::test {
namespace {

// A small controller with the kinds of fields the game's components have.
class Board : public Component {
public:
    Text* title = nullptr;
    GameObject* okButton = nullptr;
    std::vector<GameObject*> lamps;
    int presses = 0;
    float gauge = 0.5f;
    static inline int sharedCount = 45;

    void Ok() { ++presses; engine().log().Write("Ok pressed"); }
    void Add(int n) { presses += n; }
    // A script starts this with "call" and moves it on with the clock commands. The wait counts
    // game time, so the title stays as it was while the time scale is 0.
    Sequence Later() {
        co_await Seconds(1);
        title->text = "later";
    }
    static void Describe(ClassBuilder<Board>& b) {
        // The strings are the names scripts use in paths and calls, so renaming one breaks the
        // scripts below even if the C++ member keeps its name.
        b.Field("title", &Board::title).Field("okButton", &Board::okButton).Field("lamps", &Board::lamps)
            .Field("presses", &Board::presses).Field("gauge", &Board::gauge)
            .Static("sharedCount", &Board::sharedCount)
            .Op("Ok", &Board::Ok).Op("Add", &Board::Add).Seq("Later", &Board::Later);
    }
};

class ScenarioRunnerTest : public EngineTest {
protected:
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
    Board* board = nullptr;
    void SetUp() override {
        Describe<Board>("Board");
        // The fixture keeps ownership and the engine gets the bare pointer, so the store has to
        // stay alive while scripts read or write it.
        engine.store = store.get();
        GameObject* root = engine.CreateObject("board");
        board = root->AddComponent<Board>();
        board->title = engine.CreateObject("title", root)->AddComponent<Text>();
        board->title->text = "Hello";
        board->okButton = engine.CreateObject("ok", root);
        // The press goes through the button's listener, so a script's "press" reaches Ok() the way
        // a click would, and can fail if the button does not react.
        board->okButton->AddComponent<Button>()->AddListener([this] { board->Ok(); });
        for (int i = 0; i < 2; ++i) {
            GameObject* lamp = engine.CreateObject("lamp" + std::to_string(i), root);
            // Lamp 0 gets 0.25 and lamp 1 gets 0.5, so a read of lamps[1].fill also proves that
            // the index was honoured.
            lamp->AddComponent<Image>()->SetFillAmount(0.25f * (i + 1));
            board->lamps.push_back(lamp);
        }
        Frames(1);
    }
    // Returns the runner's code, 0 when the script passed. The report replaces what was in output,
    // on failure too, so one string can serve several runs.
    int Run(const std::string& script, std::string* output = nullptr) {
        std::ostringstream out;
        scenario::Runner runner(engine, out);
        int rc = runner.RunText(script);
        if (output) *output = out.str();
        return rc;
    }
};

TEST_F(ScenarioRunnerTest, PathsReadWriteAndCompare) {
    std::string out;
    int rc = Run(R"(
# fields, properties, lists, statics, store and time
expect Board.title.text "Hello"
set Board.title.text "Caf\u00e9 \"x\"\n"
expect board.title.text "Café \"x\"\n"
expect Board.lamps[1].fill 0.5
expect Board.lamps[0].active true
set Board.lamps[0].active false
expect Board.lamps[0].active false
expect Board.gauge 0.5
set Board.sharedCount 12
expect Board.sharedCount 12
expect Board.okButton Board.okButton
set store.Money 1000
expect store.Money 1000
set store.Save "Yes"
expect store.Save "Yes"
set store.X 1.5
expect store.X 1.5
expect store.Never ""
expect time.scale 1
)", &out);
    EXPECT_EQ(rc, 0) << out;
    // The count covers the 13 expect lines; the six set lines are not in it.
    EXPECT_NE(out.find("13 passed, 0 failed"), std::string::npos) << out;
    // Checks the C++ variable itself, since a runner that only remembered the written value would
    // also satisfy the script. The static keeps 12 after this test, so other tests cannot count on
    // 45.
    EXPECT_EQ(Board::sharedCount, 12);
}

TEST_F(ScenarioRunnerTest, PressCallAdvanceAndLog) {
    std::string out;
    // One press and Add 4 give 5. Later waits one second: after 0.5 s the title is unchanged,
    // after 0.5 + 0.6 = 1.1 s it has switched.
    int rc = Run(R"(
press Board.okButton
expect Board.presses 1
expect-log "Ok pressed"
call Board Add 4
expect Board.presses 5
call Board[0] Later
advance 0.5
expect Board.title.text "Hello"
advance 0.6
expect Board.title.text "later"
set ok.interactable false
)", &out);
    EXPECT_EQ(rc, 0) << out;
    // A second runner still meets the button disabled by the first script's last line, because
    // that state lives in the engine.
    EXPECT_NE(Run("press Board.okButton\n", &out), 0);
    EXPECT_NE(out.find("did not react"), std::string::npos) << out;
}

TEST_F(ScenarioRunnerTest, FailuresNameTheLineWhatWasExpectedAndWhatWasSeen) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"expect Board.presses 0\nexpect Board.presses 3\n", "line 2: expected Board.presses = 3, saw 0"},
        {"expect Board.lamps[7].fill 1\n", "lamps[7]: the list has 2"},
        {"expect Nowhere.text \"\"\n", "'Nowhere' is neither a component type nor an object"},
        {"set time.scale 0\nadvance 1\n", "line 2: advance while time stands still"},
        {"expect-log \"never written\"\n", "expected the log line \"never written\""},
        {"call Board Add \"x\"\n", "does not fit"},
        {"expect Board.title.text \"open\n", "string not closed"},
        {"fly away\n", "unknown command 'fly'"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(Run(c.script, &out), 1) << c.script;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.script << "\n" << out;
        EXPECT_NE(out.find(" failed\n"), std::string::npos);
        // One case stops the clock, and the engine is shared by the whole loop, so the scale is
        // put back before the next script.
        engine.time().timeScale = 1;
    }
}

// Numbers that would hang the run or take an integer path with no integer behind them.
TEST_F(ScenarioRunnerTest, UnboundedOrNonFiniteNumbersAreRefusedWithTheirLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Different limits are hit here: 1e400 overflows a double to infinity, while 1e300 is a finite
    // double but too large for the float gauge. The blank first line in one script shows that
    // empty lines are counted too.
    const Case cases[] = {
        {"frames 1e12\n", "line 1: '1e12' is not a whole number"},
        {"frames 99999999999\n", "line 1: '99999999999' is outside 0..216000"},
        {"frames -1\n", "outside 0..216000"},
        {"frames nan\n", "'nan' is not a whole number"},
        {"\nadvance-real inf\n", "line 2: 'inf' is not a finite number"},
        {"advance-real 1e9\n", "'1e9' seconds is outside 0..3600"},
        {"advance-real nan\n", "'nan' is not a finite number"},
        {"advance NaN\n", "'NaN' is not a finite number"},
        {"advance 1e400\n", "'1e400' is not a finite number"},
        {"steps inf\n", "'inf' is not a whole number"},
        {"seed -5\n", "outside 0.."},
        {"seed infinity\n", "is not a whole number"},
        {"scene 1e300\n", "no scene '1e300'"},
        {"scene 99999999999999999999\n", "no scene"},
        {"call Board Add inf\n", "'inf' is not a finite number"},
        {"call Board Add 99999999999999999999\n", "too large for a whole number"},
        {"call Board Add 1e30\n", "does not fit"},
        {"set Board.presses nan\n", "'nan' is not a finite number"},
        {"set Board.gauge 1e300\n", "cannot write 1e+300 as gauge"},
        {"set store.X 1e300\n", "cannot write 1e+300 as a stored value"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(Run(c.script, &out), 1) << c.script;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.script << "\n" << out;
    }
    // None of the refused Add calls or writes may have changed the counter on the way to its
    // error.
    EXPECT_EQ(board->presses, 0);
    std::string out;
    // Each step is within the 3600 s allowed for one command, but four of them already make 4 x
    // 3600 = 14400 s, so the limit on the total has to stop the script. The message is matched
    // from the colon on, leaving open which line is named.
    EXPECT_EQ(Run("advance-real 3600\nadvance-real 3600\nadvance-real 3600\nadvance-real 3600\nadvance-real 3600\nadvance-real 1\n", &out), 1);
    EXPECT_NE(out.find(": the scenario has already run the clock for more than 14400 s"), std::string::npos) << out;
}

TEST_F(ScenarioRunnerTest, RealTimeRunsOnWhileGameTimeStandsStill) {
    std::string out;
    // The frozen stretch needs advance-real, because advance is refused at scale 0. Two real
    // seconds leave the one-second wait untouched; one game second then completes it.
    int rc = Run(R"(
call Board Later
set time.scale 0
advance-real 2
expect Board.title.text "Hello"
set time.scale 1
advance 1
expect Board.title.text "later"
)", &out);
    EXPECT_EQ(rc, 0) << out;
}

TEST(ScenarioTokenizerTest, BlanksQuotesEscapesAndComments) {
    std::vector<scenario::Token> t;
    std::string error;
    ASSERT_TRUE(scenario::Tokenize("set  a.b \"x y\" # note", t, error));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].text, "x y");
    EXPECT_TRUE(t[2].quoted);
    ASSERT_TRUE(scenario::Tokenize("expect p \"\\u0915\\\\\"", t, error));
    EXPECT_EQ(t[2].text, "\xE0\xA4\x95\\");
    EXPECT_FALSE(scenario::Tokenize("expect p \"\\q\"", t, error));
    ASSERT_TRUE(scenario::Tokenize("   # only a comment", t, error));
    // The vector still held tokens from earlier calls, so this also shows that Tokenize clears its
    // output and that a comment-only line is valid.
    EXPECT_TRUE(t.empty());
}

}  // namespace
}  // namespace bus::test
