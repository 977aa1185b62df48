// The whole game from a fresh save: the built-in driver plays all eleven cities one after another
// through the real program, and its printed books balance to the unit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace bus {
namespace {

struct ProgramRun {
    std::vector<std::string> lines;
    int status = -1;
};

ProgramRun PlayElevenCities() {
    ProgramRun run;
    char dir[] = "/tmp/bus-sim-eleven-XXXXXX";
    if (!mkdtemp(dir)) return run;
    const std::string command = std::string("'") + BUS_SIM_EXE + "' --headless --autoplay --level 0 --levels 11 --save-dir '" +
                                dir + "' 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    char buf[512];
    std::string line;
    while (std::fgets(buf, sizeof buf, out)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    run.status = pclose(out);
    [[maybe_unused]] int removed = std::system((std::string("rm -rf '") + dir + "'").c_str());
    return run;
}

TEST(AutoplayElevenCities, AllElevenFromAFreshSaveAndTheMoneyLinesAddUp) {
    const ProgramRun run = PlayElevenCities();
    ASSERT_FALSE(run.lines.empty());
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.lines.back();

    // Each money line carries its change and the money after it: the chain must hold from the
    // first run's 1000 to the money the run ends with, and no change may go unprinted.
    const std::regex moneyLine(R"(^autoplay: money: ([+-]\d+) \((.+)\), now (-?\d+)$)");
    const std::regex completeLine(R"(^autoplay: level complete: .* earnings (-?\d+), money after (-?\d+) .*$)");
    const std::regex endLine(R"(^autoplay: (\d+) of 11 levels completed, money (-?\d+),.*$)");
    int money = 1000;
    int levels = 0;
    int washes = 0;
    int finalMoney = -1;
    std::vector<int> earningsBooked;
    std::smatch m;
    for (const std::string& l : run.lines) {
        if (std::regex_match(l, m, moneyLine)) {
            money += std::stoi(m[1]);
            EXPECT_EQ(money, std::stoi(m[3])) << l;
            if (m[2] == "earnings") earningsBooked.push_back(std::stoi(m[1]));
            if (m[2] == "wash") ++washes;
        } else if (std::regex_match(l, m, completeLine)) {
            ++levels;
            EXPECT_EQ(std::stoi(m[2]), money) << "every change before the results was printed: " << l;
            ASSERT_FALSE(earningsBooked.empty()) << l;
            EXPECT_EQ(earningsBooked.back(), std::stoi(m[1])) << l;
        } else if (std::regex_match(l, m, endLine)) {
            EXPECT_EQ(std::stoi(m[1]), 11);
            finalMoney = std::stoi(m[2]);
        }
    }
    EXPECT_EQ(levels, 11);
    EXPECT_EQ(finalMoney, money) << "the printed changes add up to the final money";
    // Every city after the first starts dirty; the driver can pay for each wash.
    EXPECT_EQ(washes, 10);
}

}  // namespace
}  // namespace bus
