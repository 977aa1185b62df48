/*
 * Places dialog rows and buttons by offsets within the dialog's rectangle, so they follow its
 * position and size.
 */
#include "scenes/game_play/dialog_rows.h"

namespace bus {

Text* BodyLine(UiKit& ui, const Dialog& d, const char* name, LabelId text, float y, float h) {
    return ui.Label(d.object, name, text, UiKit::At(d.rect, 24, y, d.rect.w - 48, h), 22);
}

// Label and value meet without overlapping: in a 600-wide dialog with valueW 200, the label spans
// 32 to 368 and the value 368 to 568.
UiRect LabelRow(UiKit& ui, const Dialog& d, const char* labelName, LabelId wording, float y, float valueW, float h) {
    ui.Label(d.object, labelName, wording, UiKit::At(d.rect, 32, y, d.rect.w - 64 - valueW, h), 20,
             TextAlign::Left, ui::kDimInk);
    return UiKit::At(d.rect, d.rect.w - 32 - valueW, y, valueW, h);
}

UiRect BottomButton(const Dialog& d, int index, int count, float w, float h) {
    // Equal gaps, edges included: two 150-wide buttons in 600 leave gaps of 100 and start at 100
    // and 350.
    const float gap = (d.rect.w - w * static_cast<float>(count)) / static_cast<float>(count + 1);
    return UiKit::At(d.rect, gap + (w + gap) * static_cast<float>(index), d.rect.h - h - 22, w, h);
}

}  // namespace bus
