// A horizontal slider: a value kept within its range, with handlers told of every change.
#pragma once
#include <functional>
#include <vector>

#include "platform/ui/ui_element.h"

namespace bus {

class Slider : public UiElement {
public:
    bool interactable = true;  // the player can drag it

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    // Each keeps the value within the range; a value that changes calls the handlers, as
    // dragging does (the fuel amount relies on that when its range is moved). NaN is ignored.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    // 0 at the minimum, 1 at the maximum: where the handle is drawn and where a drag puts it.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // Called with the new value. Added while a scene is built; calling them allocates nothing.
    void AddListener(std::function<void(float)> handler) { onValueChanged_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onValueChanged_.clear(); }

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    std::vector<std::function<void(float)>> onValueChanged_;
};

}  // namespace bus
