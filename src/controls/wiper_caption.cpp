/*
 * Builds the caption from stored wording, putting the speed where {n} stands; a speed of zero or
 * less takes the off wording.
 */
#include "controls/wiper_caption.h"

#include "controls/label_wording.h"

namespace bus {

std::string WiperCaption(Engine& engine, int speed) {
    if (speed <= 0) return LabelWording(engine, "newcomer.wiperOff");
    std::string caption = LabelWording(engine, "newcomer.wiperSpeed");
    const std::size_t at = caption.find("{n}");
    if (at != std::string::npos) caption.replace(at, 3, std::to_string(speed));
    return caption;
}

}  // namespace bus
