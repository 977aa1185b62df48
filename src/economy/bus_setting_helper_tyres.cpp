// BusSettingHelper: fitting the stored tyre style to the wheels. The paint and tyre feature builds
// here; until then the operation only logs that it was requested.
#include "level/bus_setting_helper.h"
#include "level/requested.h"

namespace bus {

void BusSettingHelper::ActiveTire() { LogRequested(*this, "ActiveTire"); }

}  // namespace bus
