// The autopilot's books: every change of "Money" it sees becomes one line
//   "money: <signed change> (<why>), now <money>"
// so the lines of a run add up to its final money, whatever feature moved it. A change is put
// down to the payment the driver has just made, to the level's earnings while the results are
// shown, or else to a fine or charge (a loss) or a reward (a gain).
#pragma once
#include <functional>
#include <string>

namespace bus {

class MoneyBook {
public:
    using Say = std::function<void(const std::string&)>;

    // The driver is paying for `what` now: a loss at the next look is booked under it.
    void Expect(std::string what) { expected_ = std::move(what); }
    // One look at the money; `earnings` is what the results show, or -1 outside them.
    void Observe(int money, int earnings, const Say& say);
    bool started() const { return started_; }
    int money() const { return money_; }

private:
    std::string expected_;
    int money_ = 0;
    bool started_ = false;
};

}  // namespace bus
