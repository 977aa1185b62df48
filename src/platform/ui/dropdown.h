// A drop-down list: options, the chosen one, and handlers told when the choice changes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui_element.h"

namespace bus {

class Dropdown : public UiElement {
public:
    bool interactable = true;

    const std::vector<std::string>& options() const { return options_; }
    void AddOption(std::string text);
    void ClearOptions();  // value becomes 0

    // The chosen option's index, kept within the options (0 when there are none), so a stored
    // index out of range cannot reach past the list. A change calls the handlers.
    int value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::string& captionText() const;  // the chosen option's text, "" without options

    // The open list, for the renderer and the pointer: it hangs below the rectangle, one row of
    // the rectangle's height per option. Opening needs CanReact(); choosing a row closes it.
    bool expanded() const { return expanded_; }
    bool Open();
    void Close() { expanded_ = false; }
    UiRect OptionRect(int index) const;
    int OptionAt(float x, float y) const;  // -1 outside the open list
    bool Choose(int index);                // a row picked in the open list
    bool CanReact() const { return interactable && isActiveAndEnabled(); }

    void AddListener(std::function<void(int)> handler) { onValueChanged_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onValueChanged_.clear(); }

    void OnDisabled() override { expanded_ = false; }

private:
    void Set(int index, bool notify);

    std::vector<std::string> options_;
    std::vector<std::function<void(int)>> onValueChanged_;
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace bus
