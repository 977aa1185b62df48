/*
 * Stores the layer's opacity, turning NaN into 0 before the clamp.
 */
#include "platform/ui/overlay.h"

#include <cmath>

namespace bus {

void Overlay::SetOpacity(float value) { opacity_ = std::isnan(value) ? 0.0f : Clamp01(value); }

}  // namespace bus
