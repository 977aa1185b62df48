// Dialogs of the bus's upkeep: buying fuel (amount, filling, empty tank), the oil service, the
// tyre change and the wash (request, payment, progress), and the rescue and reset offers. All
// hidden; the bus-side component shows the payment panels when the bus parks on a station.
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
#include "scenes/ui/close_on_click.h"

namespace bus {

namespace {

// Binds button `index` of `count` along the dialog's bottom to op; returns its object.
GameObject* DialogButton(GamePlayBuild& b, const Dialog& d, const char* name, LabelId wording, int index, int count,
                         const char* op, Color face = ui::kButton) {
    Button* button = b.ui.TextButton(d.object, name, wording, BottomButton(d, index, count), face);
    BindButton(&button->gameObject(), b.setting, op);
    return &button->gameObject();
}

// A yes / no question that closes itself on either answer.
GameObject* Request(GamePlayBuild& b, const char* name, LabelId title, LabelId question, const char* yesOp,
                    const char* noOp, bool closesItself) {
    Dialog d = b.ui.MakeDialog(b.dialogs, name, title, 540, 280);
    BodyLine(b.ui, d, "Label Question", question, 64, 110);
    GameObject* no = DialogButton(b, d, "NoButton", LabelId{"common.no"}, 0, 2, noOp, ui::kQuietButton);
    GameObject* yes = DialogButton(b, d, "YesButton", LabelId{"common.yes"}, 1, 2, yesOp, ui::kGoButton);
    if (closesItself) {
        BindClose(no, d.object);
        BindClose(yes, d.object);
    }
    return d.object;
}

// A pay / skip offer for a job.
GameObject* PayOffer(GamePlayBuild& b, const char* name, LabelId title, LabelId offer, const char* payOp,
                     const char* skipOp) {
    Dialog d = b.ui.MakeDialog(b.dialogs, name, title, 540, 260);
    BodyLine(b.ui, d, "Label Offer", offer, 70, 60);
    DialogButton(b, d, "SkipButton", LabelId{"common.skip"}, 0, 2, skipOp, ui::kQuietButton);
    DialogButton(b, d, "PayButton", LabelId{"common.pay"}, 1, 2, payOp, ui::kGoButton);
    return d.object;
}

// Work in progress: a label and its bar, which starts empty.
GameObject* Progress(GamePlayBuild& b, const char* name, LabelId title, LabelId working, const char* barName,
                     Image*& bar) {
    Dialog d = b.ui.MakeDialog(b.dialogs, name, title, 520, 220);
    BodyLine(b.ui, d, "Label Working", working, 64);
    b.ui.Panel(d.object, "Track", UiKit::At(d.rect, 40, 130, d.rect.w - 80, 24), ui::kQuietButton)->raycastTarget = false;
    bar = b.ui.Bar(d.object, barName, UiKit::At(d.rect, 40, 130, d.rect.w - 80, 24), 0);
    return d.object;
}

void FuelPanels(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;

    Dialog pick = ui.MakeDialog(b.dialogs, "fuelAmoutSelectionPanel", LabelId{"fuel.title"}, 560, 360);
    s.fuelAmoutSelectionPanel = pick.object;
    BodyLine(ui, pick, "Label Choose", LabelId{"fuel.choose"}, 60);
    s.fuelSlider = ui.MakeSlider(pick.object, "fuelSlider", UiKit::At(pick.rect, 40, 112, 480, 36), 0, 100, 0, true);
    BindSlider(&s.fuelSlider->gameObject(), &s, "AmountCalculate");
    s.amountTextSelect =
        ui.Label(pick.object, "amountTextSelect", "0",
                 LabelRow(ui, pick, "Label Litres", LabelId{"fuel.litres"}, 160, 140), 24, TextAlign::Right);
    s.fuelPriceTextSelect =
        ui.Label(pick.object, "fuelPriceTextSelect", "0",
                 LabelRow(ui, pick, "Label Price", LabelId{"common.price"}, 204, 140), 24, TextAlign::Right);
    DialogButton(b, pick, "SkipButton", LabelId{"common.skip"}, 0, 2, "SkipForFuel", ui::kQuietButton);
    DialogButton(b, pick, "PayButton", LabelId{"common.pay"}, 1, 2, "FuelPayClick", ui::kGoButton);

    Dialog fill = ui.MakeDialog(b.dialogs, "fuelFillPanel", LabelId{"fuel.filling"}, 560, 360);
    s.fuelFillPanel = fill.object;
    // Exactly one of these two lines is shown when the panel opens (the bus-side component picks).
    b.fillingText = &BodyLine(ui, fill, "fillingText", LabelId{"fuel.fillingTank"}, 60)->gameObject();
    b.fuelMessage = &BodyLine(ui, fill, "msgText", LabelId{"fuel.nearlyFull"}, 60)->gameObject();
    b.fuelMessage->SetActive(false);
    s.amountText =
        ui.Label(fill.object, "amountText", "0",
                 LabelRow(ui, fill, "Label Filled", LabelId{"fuel.litresFilled"}, 108, 140), 24, TextAlign::Right);
    s.fuelPriceText =
        ui.Label(fill.object, "fuelPriceText", "0",
                 LabelRow(ui, fill, "Label Price", LabelId{"common.price"}, 152, 140), 24, TextAlign::Right);
    ui.Panel(fill.object, "Track", UiKit::At(fill.rect, 40, 206, 480, 20), ui::kQuietButton)->raycastTarget = false;
    s.fuelfillShowImage = ui.Bar(fill.object, "fuelfillShowImage", UiKit::At(fill.rect, 40, 206, 480, 20), 0);
    s.fuelSliderFill = ui.MakeSlider(fill.object, "fuelSliderFill", UiKit::At(fill.rect, 40, 236, 480, 20), 0, 100, 0, false);
    s.fuelSliderFill->gameObject().SetActive(false);  // the filling shows its bar instead
    s.okButtonFill = DialogButton(b, fill, "okButtonFill", LabelId{"common.ok"}, 0, 1, "FuelOK", ui::kGoButton);
    s.okButtonFill->SetActive(false);  // shown when the last litre is in

    Dialog empty = ui.MakeDialog(b.dialogs, "lowFuelPanel", LabelId{"lowFuel.title"}, 600, 300);
    s.lowFuelPanel = empty.object;
    BodyLine(ui, empty, "Label Empty", LabelId{"lowFuel.message"}, 64, 100);
    // The offer's handlers leave the panel open. Skipping closes it (an empty tank brings it back
    // at the next physics step); paying and the advertisement may fail and must leave it open.
    BindClose(DialogButton(b, empty, "SkipButton", LabelId{"common.skip"}, 0, 4, "SkipFuel", ui::kQuietButton),
              empty.object);
    // Without 100 money and with no advertisement to watch, restarting is the way out.
    DialogButton(b, empty, "RestartButton", LabelId{"common.restart"}, 1, 4, "Restart", ui::kQuietButton);
    DialogButton(b, empty, "WatchAdButton", LabelId{"common.watchAd"}, 2, 4, "WatchAdsFuel");
    DialogButton(b, empty, "PayButton", LabelId{"common.pay100"}, 3, 4, "PayEmergencyFuel", ui::kGoButton);
}

void MaintenancePanels(GamePlayBuild& b) {
    BusSetting& s = *b.setting;

    const LabelId service{"service.title"};
    s.requestOilChangePanel =
        Request(b, "requestOilChangePanel", service, LabelId{"service.request"}, "OilChangeYes", "OilChangeNo", false);
    s.servicePayPanel =
        PayOffer(b, "servicePayPanel", service, LabelId{"service.pay"}, "ServicePayClick", "SkipForService");
    s.servicePanel = Progress(b, "servicePanel", service, LabelId{"service.progress"}, "serviceImage", s.serviceImage);

    const LabelId tyres{"tyres.title"};
    s.requestTireChangePanel =
        Request(b, "requestTireChangePanel", tyres, LabelId{"tyres.request"}, "TireChangeYes", "TireChangeNo", false);
    s.tireChangePay = PayOffer(b, "tireChangePay", tyres, LabelId{"tyres.pay"}, "ChangeTireClick", "SkipForTireChange");
    s.tireChangePanel =
        Progress(b, "tireChangePanel", tyres, LabelId{"tyres.progress"}, "tireChangeImage", s.tireChangeImage);

    // The wash request's answers do not close it themselves.
    const LabelId wash{"wash.title"};
    s.washRequestPanel = Request(b, "washRequestPanel", wash, LabelId{"wash.request"}, "WashYes", "WashNo", true);
    s.washPanel = PayOffer(b, "washPanel", wash, LabelId{"wash.pay"}, "PayForBusWash", "SkipForWash");
}

void RecoveryPanels(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;

    Dialog rescue = ui.MakeDialog(b.dialogs, "rescuePanel", LabelId{"rescue.title"}, 560, 280);
    s.rescuePanel = rescue.object;
    BodyLine(ui, rescue, "Label Rescue", LabelId{"rescue.message"}, 64, 100);
    // Restarting resumes from the last save point: the way out without 100 money or an advertisement.
    DialogButton(b, rescue, "RestartButton", LabelId{"common.restart"}, 0, 3, "Restart", ui::kQuietButton);
    DialogButton(b, rescue, "WatchAdButton", LabelId{"common.watchAd"}, 1, 3, "RescueWatchAD");
    DialogButton(b, rescue, "PayButton", LabelId{"common.pay100"}, 2, 3, "RescueBusWithMoney", ui::kGoButton);

    Dialog reset = ui.MakeDialog(b.dialogs, "ResetPanel", LabelId{"reset.title"}, 560, 280);
    s.ResetPanel = reset.object;
    BodyLine(ui, reset, "Label Reset", LabelId{"reset.message"}, 64, 100);
    DialogButton(b, reset, "RestartButton", LabelId{"common.restart"}, 0, 3, "Restart", ui::kQuietButton);
    DialogButton(b, reset, "WatchAdButton", LabelId{"common.watchAd"}, 1, 3, "ResetWatchAd");
    DialogButton(b, reset, "PayButton", LabelId{"common.pay100"}, 2, 3, "ResetBusWithMoney", ui::kGoButton);
}

}  // namespace

void BuildServicePanels(GamePlayBuild& b) {
    b.ui.order = ui::kDialogOrder;
    FuelPanels(b);
    MaintenancePanels(b);
    RecoveryPanels(b);
    b.ui.order = ui::kScreenOrder;
    // A stuck bus need not wait for a wall: the rescue is asked for here, beside the settings.
    if (b.setting->controls) {
        Button* rescue = b.ui.TextButton(b.setting->controls, "RescueButton", LabelId{"rescue.title"},
                                         {828, 16, 68, 68}, ui::kQuietButton);
        BindButton(&rescue->gameObject(), b.setting, "RescuePanelActive");
    }
}

}  // namespace bus
