// The settings panel: input scheme, steering help, sound, graphics quality and gearbox. Each
// choice is a button whose face shows the selected or unselected picture; the panel's handlers
// mark the current choices when it opens.
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/game_play/dialog_rows.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {

constexpr float kChoiceW = 130;
constexpr float kChoiceH = 46;

// A row's label ends where its choices begin, so a large text size never runs under them.
float RowValueW(const Dialog& d) { return d.rect.w - 220 + 12 - 32; }

UiRect Choice(const Dialog& d, float y, int column) {
    return UiKit::At(d.rect, 220 + (kChoiceW + 12) * static_cast<float>(column), y, kChoiceW, kChoiceH);
}

// A choice button with its face picture (returned) and its label.
Image* ChoiceButton(GamePlayBuild& b, const Dialog& d, const char* name, LabelId wording, float y, int column,
                    const char* op) {
    BusSetting& s = *b.setting;
    Button* button = b.ui.MakeButton(d.object, name, Choice(d, y, column), Color{1, 1, 1, 1}, s.deActiveSprite);
    b.ui.Label(&button->gameObject(), "Label", wording, Choice(d, y, column), 18);
    BindButton(&button->gameObject(), &s, op);
    return button->gameObject().GetComponent<Image>();
}

// An input-scheme choice: a plain button with the scheme's marker (a tick) on it.
GameObject* SchemeChoice(GamePlayBuild& b, const Dialog& d, const char* name, LabelId wording, int column,
                         const char* op, const char* markerName) {
    BusSetting& s = *b.setting;
    const UiRect r = Choice(d, 70, column);
    Button* button = b.ui.TextButton(d.object, name, wording, r, ui::kQuietButton);
    BindButton(&button->gameObject(), &s, op);
    Image* marker = b.ui.Picture(&button->gameObject(), markerName, {r.x + r.w - 18, r.y + 4, 14, 14}, s.activeSprite);
    return &marker->gameObject();
}

}  // namespace

void BuildSettingsPanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    ui.order = ui::kDialogOrder;
    Dialog d = ui.MakeDialog(b.dialogs, "ControlsPanel", LabelId{"common.settings"}, 680, 520);
    s.ControlsPanel = d.object;

    LabelRow(ui, d, "Label Controls", LabelId{"settings.controls"}, 70, RowValueW(d), kChoiceH);
    s.buttons = SchemeChoice(b, d, "ButtonsChoice", LabelId{"settings.buttons"}, 0, "Button", "buttons");
    s.steering = SchemeChoice(b, d, "SteeringChoice", LabelId{"settings.steering"}, 1, "Steering", "steering");
    s.tilt = SchemeChoice(b, d, "TiltChoice", LabelId{"settings.tilt"}, 2, "Tilt", "tilt");

    LabelRow(ui, d, "Label Sensitivity", LabelId{"settings.sensitivity"}, 134, RowValueW(d), kChoiceH);
    s.sensivitySlider = ui.MakeSlider(d.object, "sensivitySlider", UiKit::At(d.rect, 220, 138, 414, 36), 0, 1, 0.1f, true);
    BindSlider(&s.sensivitySlider->gameObject(), &s, "ChangeSensivity");

    LabelRow(ui, d, "Label Sound", LabelId{"common.sound"}, 198, RowValueW(d), kChoiceH);
    s.soundOnButton = ChoiceButton(b, d, "SoundOnButton", LabelId{"common.on"}, 198, 0, "SoundON");
    s.soundOffButton = ChoiceButton(b, d, "SoundOffButton", LabelId{"common.off"}, 198, 1, "SoundOff");

    LabelRow(ui, d, "Label Quality", LabelId{"common.quality"}, 262, RowValueW(d), kChoiceH);
    s.highQualityButton = ChoiceButton(b, d, "HighQualityButton", LabelId{"common.high"}, 262, 0, "HighQuality");
    s.lowQualityButton = ChoiceButton(b, d, "LowQualityButton", LabelId{"common.low"}, 262, 1, "LowQuality");

    LabelRow(ui, d, "Label Gearbox", LabelId{"settings.gearbox"}, 326, RowValueW(d), kChoiceH);
    s.autoGearButtonSetting = ChoiceButton(b, d, "autoGearButton", LabelId{"settings.automatic"}, 326, 0, "AutoGear");
    s.autoGearButton = &s.autoGearButtonSetting->gameObject();  // shown only for buses with an automatic box
    s.manualGearButton = ChoiceButton(b, d, "manualGearButton", LabelId{"settings.manual"}, 326, 1, "ManualGear");

    BuildAccessPanel(b, UiKit::At(d.rect, 220, 384, 2 * kChoiceW + 12, kChoiceH));
    ui.order = ui::kDialogOrder;

    Button* ok = ui.TextButton(d.object, "OkButton", LabelId{"common.ok"}, BottomButton(d, 0, 1, 200), ui::kGoButton);
    BindButton(&ok->gameObject(), &s, "SettingOK");
    ui.order = ui::kScreenOrder;
}

}  // namespace bus
