// BusSetting: the garage buttons for paints and tyre styles, forwarded to the bus on display. The
// paint and tyre feature builds here; until then each operation only logs that it was requested.
#include "level/bus_setting.h"
#include "level/requested.h"

namespace bus {

void BusSetting::ChangeColor(int) { LogRequested(*this, "ChangeColor"); }
void BusSetting::ChangeTire(int) { LogRequested(*this, "ChangeTire"); }
void BusSetting::BuyTexture() { LogRequested(*this, "BuyTexture"); }
void BusSetting::BuyTire() { LogRequested(*this, "BuyTire"); }
void BusSetting::SelectTexture() { LogRequested(*this, "SelectTexture"); }
void BusSetting::SelectTire() { LogRequested(*this, "SelectTire"); }

}  // namespace bus
