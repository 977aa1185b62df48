/*
 * Holds the shared settings in a function-local static, built at the first Instance call.
 */
#include "platform/vehicle/vehicle_input_settings.h"

namespace bus {

VehicleInputSettings& VehicleInputSettings::Instance() {
    static VehicleInputSettings settings;
    return settings;
}

// Assigns over the same object, so references already held stay valid.
void VehicleInputSettings::Reset() { Instance() = VehicleInputSettings{}; }

}  // namespace bus
