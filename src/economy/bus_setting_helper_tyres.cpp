// BusSettingHelper: fitting the tyre style stored for the driven bus to every wheel. A stored
// style that the wheel lists do not have (a damaged save) fits style 0 and says so in the log.
#include <string>
#include <vector>

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

void BusSettingHelper::ActiveTire() {
    std::vector<GameObject*>* wheels[6] = {&FLTires, &FRTires, &RRTires, &RLTires, &ExtraFTires, &ExtraBTires};
    const int sets = is6Tire ? 6 : 4;
    for (int w = 0; w < sets; ++w)
        for (GameObject* style : *wheels[w]) Show(style, false);

    // The bus driven, made safe the way the level controller makes it when it activates a bus.
    if (!busSetting) busSetting = engine().FindFirstActive<BusSetting>();
    const std::size_t buses = busSetting ? busSetting->Buses.size() : 1;
    const int bus = StoredIndex(engine(), keys::kSelectedBus, buses);
    const int s = StoredIndex(engine(), keys::TireKey(bus).c_str(), FLTires.size());
    for (int w = 0; w < sets; ++w) {
        const std::vector<GameObject*>& list = *wheels[w];
        if (static_cast<std::size_t>(s) < list.size()) Show(list[s], true);
    }
}

}  // namespace bus
