/*
 * Keeps the chosen index within the options: each change goes through Set, which clamps it,
 * ignores an unchanged value and then calls the handlers if asked.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

namespace bus {

namespace {
const std::string kNoCaption;
}

void Dropdown::AddOption(std::string text) { options_.push_back(std::move(text)); }

void Dropdown::ClearOptions() {
    options_.clear();
    Set(0, true);
}

void Dropdown::Set(int index, bool notify) {
    int last = std::max(0, static_cast<int>(options_.size()) - 1);
    int next = std::clamp(index, 0, last);
    if (next == value_) return;
    value_ = next;
    if (!notify) return;
    // The current size is checked on each turn as well, since a handler may clear the list.
    for (std::size_t i = 0, n = onValueChanged_.size(); i < n && i < onValueChanged_.size(); ++i)
        onValueChanged_[i](value_);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

const std::string& Dropdown::captionText() const {
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_] : kNoCaption;
}

bool Dropdown::Open() {
    if (!CanReact() || options_.empty()) return false;
    expanded_ = true;
    return true;
}

UiRect Dropdown::OptionRect(int index) const {
    // Row 0 starts one height below the box: with y 100 and h 30, row 2 starts at 190.
    return {rect.x, rect.y + rect.h * static_cast<float>(index + 1), rect.w, rect.h};
}

int Dropdown::OptionAt(float x, float y) const {
    if (!expanded_) return -1;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        if (OptionRect(i).Contains(x, y)) return i;
    return -1;
}

bool Dropdown::Choose(int index) {
    if (!expanded_ || !CanReact() || index < 0 || index >= static_cast<int>(options_.size())) return false;
    // Closed before the handlers run, so one that calls Open leaves the list open.
    expanded_ = false;
    SetValue(index);
    return true;
}

}  // namespace bus
