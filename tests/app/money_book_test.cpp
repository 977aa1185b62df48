// The autopilot's money lines: each change is put down to the payment announced, the earnings on
// the results, or a fine or reward, and carries the money after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot/money_book.h"

namespace bus {
namespace {

TEST(MoneyBook, EachChangeIsOneLineWithItsReasonAndTheMoneyAfter) {
    MoneyBook book;
    std::vector<std::string> lines;
    auto say = [&](const std::string& l) { lines.push_back(l); };
    book.Observe(1000, -1, say);  // the first look only sets the start
    book.Observe(1000, -1, say);  // no change, no line
    book.Expect("wash");
    book.Observe(900, -1, say);
    book.Observe(850, -1, say);     // nobody announced it: a toll or a fine
    book.Observe(1025, 175, say);   // the results' earnings
    book.Observe(1125, -1, say);    // a reward
    book.Expect("rescue");
    book.Observe(1225, -1, say);    // a gain is never the announced payment,
    book.Observe(1125, -1, say);    // and the announcement lasts one look only
    book.Expect("fuel, 10 units");
    book.Observe(1113, -1, say);
    const std::vector<std::string> expected = {
        "money: -100 (wash), now 900",       "money: -50 (fine or charge), now 850",
        "money: +175 (earnings), now 1025",  "money: +100 (reward), now 1125",
        "money: +100 (reward), now 1225",    "money: -100 (fine or charge), now 1125",
        "money: -12 (fuel, 10 units), now 1113"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace bus
