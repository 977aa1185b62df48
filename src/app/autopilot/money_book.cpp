#include "app/autopilot/money_book.h"

namespace bus {

void MoneyBook::Observe(int money, int earnings, const Say& say) {
    if (!started_) {
        started_ = true;
        money_ = money;
        return;
    }
    const int change = money - money_;
    // A payment shows at the very next look, so an announcement lasts for one look only.
    std::string expected = std::move(expected_);
    expected_.clear();
    if (change == 0) return;
    std::string why;
    if (change < 0 && !expected.empty()) {
        why = std::move(expected);
    } else if (change > 0 && earnings >= 0 && change == earnings) {
        why = "earnings";
    } else {
        why = change < 0 ? "fine or charge" : "reward";
    }
    money_ = money;
    if (say) say("money: " + std::string(change > 0 ? "+" : "") + std::to_string(change) + " (" + why + "), now " +
                 std::to_string(money));
}

}  // namespace bus
