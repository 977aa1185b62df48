// A text label: UTF-8 text drawn in its rectangle, centred vertically.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/ui/ui_element.h"

namespace bus {

enum class TextAlign { Left, Center, Right };

class Text : public UiElement {
public:
    Text() : UiElement(false) {}  // labels let clicks through to the button they sit on

    std::string text;  // UTF-8; "\n" starts a new line
    float fontSize = 24;  // canvas pixels
    Color color{0, 0, 0, 1};
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;  // break lines that are wider than the rectangle
};

}  // namespace bus
