#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace bus {

float Slider::Clamped(float v) const {
    // A range set upside down still bounds the value, rather than letting anything through.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    return std::clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    if (!notify) return;
    // By index and size at entry: a handler may add another (it waits for the next change) or
    // clear the list (the rest are skipped).
    for (std::size_t i = 0, n = onValueChanged_.size(); i < n && i < onValueChanged_.size(); ++i)
        onValueChanged_[i](value_);
}

void Slider::SetMinValue(float v) {
    if (std::isnan(v)) return;
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v)) return;
    max_ = v;
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    float span = max_ - min_;
    return span == 0 ? 0.0f : (value_ - min_) / span;
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_));
}

}  // namespace bus
