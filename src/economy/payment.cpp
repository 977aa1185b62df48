/*
 * Takes a price from the stored money, all or nothing, and works out what fuel costs.
 */
#include "economy/payment.h"

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

// Money equal to the price is enough. On false nothing has been deducted, so callers return before
// granting anything.
bool TakePayment(BusSetting& setting, int price) {
    KeyValueStore& store = LevelStore(setting.engine());
    const int money = store.ReadInt(keys::kMoney);
    if (money < price) {
        Show(setting.lowMoneyPanel, true);
        return false;
    }
    store.WriteInt(keys::kMoney, money - price);
    return true;
}

// Costs 1.2 per unit, rounded down: 5 units cost 6, 4 cost 4. The product is widened first so it
// cannot overflow int.
int FuelPrice(int units) {
    return static_cast<int>(static_cast<long long>(units) * 6 / 5);
}

}  // namespace bus
