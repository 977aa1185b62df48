// The accessibility page, opened from the settings panel, and its key and gamepad bindings page.
#include <string>

#include "controls/access_panel.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_play/dialog_rows.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {

// With the gap of 12 the columns start at 270, 432 and 594; a third choice ends at 744, inside the
// dialog's width of 780.
constexpr float kChoiceW = 150;
constexpr float kChoiceH = 46;

// The actions' names, in the bindings' order (the help screen's labels).
constexpr const char* kActionLabels[AccessPanel::kRows] = {
    "help.throttle", "help.brake", "help.steerLeft", "help.steerRight", "help.handbrake", "help.door",
    "help.horn", "help.headlights", "help.highBeam", "help.wiper", "help.leftIndicator", "help.rightIndicator",
    "help.hazard", "help.camera", "help.driveGear", "help.reverseGear", "help.cruise", "help.startEngine",
    "help.pause", "help.help", "help.fullScreen", "help.frameRate",
};

// Lays out the accessibility page's rows of choices. It holds references only, so it must not
// outlive the build call that makes it. Face leaves the newest button and its rectangle in
// lastButton and last, where Choice picks them up for the label.
struct Page {
    GamePlayBuild& b;
    AccessPanel& panel;
    const Dialog& d;

    // Builds one choice button and returns its Image, which the panel keeps to show the choice as
    // selected or not. The button starts with the panel's unselectedSprite, so that field must be
    // set before the first call. The operation is bound by name, without an argument.
    Image* Face(const char* name, float y, int column, const char* op) {
        const UiRect r = UiKit::At(d.rect, 270 + (kChoiceW + 12) * static_cast<float>(column), y, kChoiceW, kChoiceH);
        Button* button = b.ui.MakeButton(d.object, name, r, Color{1, 1, 1, 1}, panel.unselectedSprite);
        BindButton(&button->gameObject(), &panel, op);
        Image* face = button->gameObject().GetComponent<Image>();
        last = r;
        lastButton = &button->gameObject();
        return face;
    }
    // Face must run first: the label becomes a child of the button it has just made and covers the
    // same rectangle.
    Image* Choice(const char* name, LabelId wording, float y, int column, const char* op) {
        Image* face = Face(name, y, column, op);
        b.ui.Label(lastButton, "Label", wording, last, 18);
        return face;
    }
    // The wording runs from 32 to 262, which leaves 8 before the first choice column at 270.
    void Row(const char* name, LabelId wording, float y) {
        b.ui.Label(d.object, name, wording, UiKit::At(d.rect, 32, y, 230, kChoiceH), 20, TextAlign::Left, ui::kDimInk);
    }

    UiRect last{};
    GameObject* lastButton = nullptr;
};

// Builds the bindings page as a second dialog beside the accessibility page and hands its object,
// captions and message line to the panel. Each action gets a key button and a gamepad button, both
// bound with the row's index, so kActionLabels must keep the order of the panel's bindings or a
// label would stand beside another action's buttons.
void BuildKeysPage(GamePlayBuild& b, AccessPanel& panel) {
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "KeysPanel", LabelId{"access.keysTitle"}, 1120, 680);
    panel.keysPanel = d.object;
    constexpr float rowH = 40, gap = 4;
    for (std::size_t i = 0; i < AccessPanel::kRows; ++i) {
        // Rows 0 to 10 fill the left column and the rest the right one: row 13 lands at x 572 and
        // y 66 + 2 * 44 = 154.
        const float x = i < 11 ? 24.0f : 572.0f;
        const float y = 66 + static_cast<float>(i % 11) * (rowH + gap);
        const std::string row = "Binding" + std::to_string(i);
        ui.Label(d.object, row + " Label", LabelId{kActionLabels[i]}, UiKit::At(d.rect, x, y, 196, rowH), 18,
                 TextAlign::Left, ui::kDimInk);
        Button* key = ui.TextButton(d.object, row + " Key", "-", UiKit::At(d.rect, x + 200, y, 160, rowH), ui::kQuietButton);
        // One operation serves all the rows; the index passed with it tells the panel which action
        // to remap.
        BindButton(&key->gameObject(), &panel, "RemapKey", static_cast<int>(i));
        // Relies on the button's first child being its caption; a child placed before it would
        // give the panel the wrong object's text. The dash is just the starting caption.
        panel.keyTexts[i] = key->gameObject().children().front()->GetComponent<Text>();
        Button* pad = ui.TextButton(d.object, row + " Pad", "-", UiKit::At(d.rect, x + 366, y, 160, rowH), ui::kQuietButton);
        BindButton(&pad->gameObject(), &panel, "RemapPad", static_cast<int>(i));
        panel.padTexts[i] = pad->gameObject().children().front()->GetComponent<Text>();
    }
    // The eleventh row ends at 66 + 10 * 44 + 40 = 546, so the message at 556 stays clear of the
    // bindings.
    panel.message = ui.Label(d.object, "Message", std::string(), UiKit::At(d.rect, 24, 556, 1072, 36), 20,
                             TextAlign::Center, ui::kTitleInk);
    Button* reset = ui.TextButton(d.object, "ResetKeysButton", LabelId{"access.resetKeys"}, BottomButton(d, 0, 2, 240),
                                  ui::kStopButton);
    BindButton(&reset->gameObject(), &panel, "ResetKeys");
    Button* ok = ui.TextButton(d.object, "KeysOkButton", LabelId{"common.ok"}, BottomButton(d, 1, 2, 240), ui::kGoButton);
    BindButton(&ok->gameObject(), &panel, "CloseKeys");
}

}  // namespace

// Builds both pages, connects them to one AccessPanel and adds the button that opens it. The level
// controller's ControlsPanel and its two sprites are copied here, so they must be set before this
// call. The caller chooses where on the settings panel the opening button goes.
void BuildAccessPanel(GamePlayBuild& b, const UiRect& openButton) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "AccessPanel", LabelId{"access.title"}, 780, 580);
    // On an object of its own that stays shown, so the window's input finds it on either page.
    auto* panel = ui.Group(b.dialogs, "Accessibility")->AddComponent<AccessPanel>();
    // These fields come before the choices below, because each button takes its first sprite from
    // the panel.
    panel->panel = d.object;
    panel->returnTo = s.ControlsPanel;
    panel->selectedSprite = s.activeSprite;
    panel->unselectedSprite = s.deActiveSprite;
    Page page{b, *panel, d};

    page.Row("Label TextSize", LabelId{"access.textSize"}, 70);
    // Braced lists are evaluated from left to right, so the buttons are created in column order,
    // and a face's place in the list equals its column: 0 for 100, 1 for 125, 2 for 150.
    panel->scaleFaces = {page.Choice("Scale100", LabelId{"access.scale100"}, 70, 0, "Scale100"),
                         page.Choice("Scale125", LabelId{"access.scale125"}, 70, 1, "Scale125"),
                         page.Choice("Scale150", LabelId{"access.scale150"}, 70, 2, "Scale150")};
    page.Row("Label Colours", LabelId{"access.colours"}, 132);
    panel->paletteFaces = {page.Choice("PaletteStandard", LabelId{"access.standard"}, 132, 0, "PaletteStandard"),
                           page.Choice("PaletteSafe", LabelId{"access.safeColours"}, 132, 1, "PaletteSafe")};
    // The throttle and the brake have separate rows and operations, so one can be held while the
    // other toggles.
    page.Row("Label ThrottleKey", LabelId{"access.throttleKey"}, 194);
    panel->throttleFaces = {page.Choice("ThrottleHold", LabelId{"access.hold"}, 194, 0, "ThrottleHold"),
                            page.Choice("ThrottleToggle", LabelId{"access.toggle"}, 194, 1, "ThrottleToggle")};
    page.Row("Label BrakeKey", LabelId{"access.brakeKey"}, 256);
    panel->brakeFaces = {page.Choice("BrakeHold", LabelId{"access.hold"}, 256, 0, "BrakeHold"),
                         page.Choice("BrakeToggle", LabelId{"access.toggle"}, 256, 1, "BrakeToggle")};
    page.Row("Label SteerReturn", LabelId{"access.steerReturn"}, 318);
    panel->steerFaces = {page.Choice("SteerReturns", LabelId{"access.toCentre"}, 318, 0, "SteerReturns"),
                         page.Choice("SteerStays", LabelId{"access.stays"}, 318, 1, "SteerStays")};

    // Spans the first two choice columns and the gap between them: 2 * 150 + 12 = 312 wide, from
    // 270 to 582.
    Button* keys = ui.TextButton(d.object, "KeysButton", LabelId{"access.keysTitle"},
                                 UiKit::At(d.rect, 270, 384, 2 * kChoiceW + 12, kChoiceH), ui::kButton);
    BindButton(&keys->gameObject(), panel, "OpenKeys");
    BodyLine(ui, d, "ScaleNote", LabelId{"access.scaleNote"}, 440, 40);
    Button* ok = ui.TextButton(d.object, "AccessOkButton", LabelId{"common.ok"}, BottomButton(d, 0, 1, 200), ui::kGoButton);
    BindButton(&ok->gameObject(), panel, "Close");

    BuildKeysPage(b, *panel);

    // The way in, on the settings panel.
    ui.order = ui::kDialogOrder;
    // A child of the settings panel rather than of this dialog, so it is shown and hidden together
    // with the settings.
    Button* open = ui.TextButton(s.ControlsPanel, "AccessButton", LabelId{"access.title"}, openButton, ui::kButton);
    BindButton(&open->gameObject(), panel, "Open");
}

}  // namespace bus
