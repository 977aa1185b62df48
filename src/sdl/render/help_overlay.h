// The help screen (F1): every key and gamepad binding in force (remapped ones too) in a table over the dimmed game, in the
// stored language (texts.json "help.*"); a binding without a label of its own shows its English.
#pragma once
#include <string_view>

#include "sdl/render/painter.h"
#include "sdl/text/text_renderer.h"

namespace bus::sdl {

enum class Action;

// The label id in texts.json of an action's name, of a gamepad control named in words; null
// when it has none (it is then shown as written in the bindings).
const char* HelpLabelOf(Action action);
const char* HelpPadLabelOf(std::string_view gamepadEnglish);

class HelpOverlay {
public:
    bool visible = false;
    void Toggle() { visible = !visible; }
    // `language` is the stored "Language" value.
    void Draw(Painter& p, TextRenderer& text, float outputScale, std::string_view language) const;
};

}  // namespace bus::sdl
