// Small layout helpers for the game-play dialogs: a body line, a label with its value, a row of
// buttons along the bottom. The body lines and row labels are fixed labels, in the stored language.
#pragma once
#include "scenes/ui/ui_kit.h"

namespace bus {

class Button;

// A line of body text across the dialog at height y (from the dialog's top).
Text* BodyLine(UiKit& ui, const Dialog& d, const char* name, LabelId text, float y, float h = 40);
// A fixed label on the left of row y and the value element's rectangle on its right.
UiRect LabelRow(UiKit& ui, const Dialog& d, const char* labelName, LabelId wording, float y, float valueW = 200,
                float h = 40);
// Button `index` of `count` spread across the bottom of the dialog.
UiRect BottomButton(const Dialog& d, int index, int count, float w = 150, float h = 52);

}  // namespace bus
