// How every upkeep job takes its price: equal money pays, less shows the low-money panel.
#pragma once

namespace bus {

class BusSetting;

// Reads "Money"; below `price` shows the low-money panel and changes nothing else, otherwise
// writes "Money" - price. The caller refreshes the texts. True when paid.
bool TakePayment(BusSetting& setting, int price);

// Fuel costs 1.2 a unit, truncated: the same as units * 6 / 5 for every amount the tank can hold,
// but without a float that could round 5 units down to 5.
int FuelPrice(int units);

}  // namespace bus
