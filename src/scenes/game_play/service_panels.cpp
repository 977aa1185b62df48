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
GameObject* DialogButton(GamePlayBuild& b, const Dialog& d, const char* name, const char* wording, int index,
                         int count, const char* op, Color face = ui::kButton) {
    Button* button = b.ui.TextButton(d.object, name, wording, BottomButton(d, index, count), face);
    BindButton(&button->gameObject(), b.setting, op);
    return &button->gameObject();
}

// A yes / no question that closes itself on either answer.
GameObject* Request(GamePlayBuild& b, const char* name, const char* title, const char* question, const char* yesOp,
                    const char* noOp, bool closesItself) {
    Dialog d = b.ui.MakeDialog(b.dialogs, name, title, 540, 280);
    BodyLine(b.ui, d, "Label Question", question, 64, 110);
    GameObject* no = DialogButton(b, d, "NoButton", "No", 0, 2, noOp, ui::kQuietButton);
    GameObject* yes = DialogButton(b, d, "YesButton", "Yes", 1, 2, yesOp, ui::kGoButton);
    if (closesItself) {
        BindClose(no, d.object);
        BindClose(yes, d.object);
    }
    return d.object;
}

// A pay / skip offer for a job.
GameObject* PayOffer(GamePlayBuild& b, const char* name, const char* title, const char* offer, const char* payOp,
                     const char* skipOp) {
    Dialog d = b.ui.MakeDialog(b.dialogs, name, title, 540, 260);
    BodyLine(b.ui, d, "Label Offer", offer, 70, 60);
    DialogButton(b, d, "SkipButton", "Skip", 0, 2, skipOp, ui::kQuietButton);
    DialogButton(b, d, "PayButton", "Pay", 1, 2, payOp, ui::kGoButton);
    return d.object;
}

// Work in progress: a label and its bar, which starts empty.
GameObject* Progress(GamePlayBuild& b, const char* name, const char* title, const char* working, const char* barName,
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

    Dialog pick = ui.MakeDialog(b.dialogs, "fuelAmoutSelectionPanel", "Fuel Station", 560, 360);
    s.fuelAmoutSelectionPanel = pick.object;
    BodyLine(ui, pick, "Label Choose", "Slide to the tank level you want", 60);
    s.fuelSlider = ui.MakeSlider(pick.object, "fuelSlider", UiKit::At(pick.rect, 40, 112, 480, 36), 0, 100, 0, true);
    BindSlider(&s.fuelSlider->gameObject(), &s, "AmountCalculate");
    s.amountTextSelect = ui.Label(pick.object, "amountTextSelect", "0", LabelRow(ui, pick, "Label Litres", "Litres", 160, 140),
                                  24, TextAlign::Right);
    s.fuelPriceTextSelect = ui.Label(pick.object, "fuelPriceTextSelect", "0",
                                     LabelRow(ui, pick, "Label Price", "Price", 204, 140), 24, TextAlign::Right);
    DialogButton(b, pick, "SkipButton", "Skip", 0, 2, "SkipForFuel", ui::kQuietButton);
    DialogButton(b, pick, "PayButton", "Pay", 1, 2, "FuelPayClick", ui::kGoButton);

    Dialog fill = ui.MakeDialog(b.dialogs, "fuelFillPanel", "Filling", 560, 360);
    s.fuelFillPanel = fill.object;
    // Exactly one of these two lines is shown when the panel opens (the bus-side component picks).
    b.fillingText = &BodyLine(ui, fill, "fillingText", "Filling the tank", 60)->gameObject();
    b.fuelMessage = &BodyLine(ui, fill, "msgText", "Your tank is nearly full", 60)->gameObject();
    b.fuelMessage->SetActive(false);
    s.amountText = ui.Label(fill.object, "amountText", "0", LabelRow(ui, fill, "Label Filled", "Litres Filled", 108, 140),
                            24, TextAlign::Right);
    s.fuelPriceText = ui.Label(fill.object, "fuelPriceText", "0", LabelRow(ui, fill, "Label Price", "Price", 152, 140), 24,
                               TextAlign::Right);
    ui.Panel(fill.object, "Track", UiKit::At(fill.rect, 40, 206, 480, 20), ui::kQuietButton)->raycastTarget = false;
    s.fuelfillShowImage = ui.Bar(fill.object, "fuelfillShowImage", UiKit::At(fill.rect, 40, 206, 480, 20), 0);
    s.fuelSliderFill = ui.MakeSlider(fill.object, "fuelSliderFill", UiKit::At(fill.rect, 40, 236, 480, 20), 0, 100, 0, false);
    s.fuelSliderFill->gameObject().SetActive(false);  // the filling shows its bar instead
    s.okButtonFill = DialogButton(b, fill, "okButtonFill", "OK", 0, 1, "FuelOK", ui::kGoButton);
    s.okButtonFill->SetActive(false);  // shown when the last litre is in

    Dialog empty = ui.MakeDialog(b.dialogs, "lowFuelPanel", "Out of Fuel", 600, 300);
    s.lowFuelPanel = empty.object;
    BodyLine(ui, empty, "Label Empty", "Your tank is empty. Get 50 litres of emergency fuel?", 64, 100);
    // The offer's handlers leave the panel open. Skipping closes it (an empty tank brings it back
    // at the next physics step); paying and the advertisement may fail and must leave it open.
    BindClose(DialogButton(b, empty, "SkipButton", "Skip", 0, 3, "SkipFuel", ui::kQuietButton), empty.object);
    DialogButton(b, empty, "WatchAdButton", "Watch Ad", 1, 3, "WatchAdsFuel");
    DialogButton(b, empty, "PayButton", "Pay 100", 2, 3, "PayEmergencyFuel", ui::kGoButton);
}

void MaintenancePanels(GamePlayBuild& b) {
    BusSetting& s = *b.setting;

    s.requestOilChangePanel = Request(b, "requestOilChangePanel", "Engine Service",
                                      "Your engine needs an oil service. Drive to the service station?", "OilChangeYes",
                                      "OilChangeNo", false);
    s.servicePayPanel = PayOffer(b, "servicePayPanel", "Oil Service", "An oil service costs 1000", "ServicePayClick",
                                 "SkipForService");
    s.servicePanel = Progress(b, "servicePanel", "Oil Service", "Changing the oil", "serviceImage", s.serviceImage);

    s.requestTireChangePanel = Request(b, "requestTireChangePanel", "Worn Tyres",
                                       "Your tyres are worn. Drive to the tyre station?", "TireChangeYes",
                                       "TireChangeNo", false);
    s.tireChangePay = PayOffer(b, "tireChangePay", "Tyre Change", "New tyres cost 5000", "ChangeTireClick",
                               "SkipForTireChange");
    s.tireChangePanel = Progress(b, "tireChangePanel", "Tyre Change", "Fitting new tyres", "tireChangeImage",
                                 s.tireChangeImage);

    // The wash request's answers do not close it themselves.
    s.washRequestPanel = Request(b, "washRequestPanel", "Dirty Bus", "Your bus is dirty. Drive to the bus wash?",
                                 "WashYes", "WashNo", true);
    s.washPanel = PayOffer(b, "washPanel", "Bus Wash", "A wash costs 100", "PayForBusWash", "SkipForWash");
}

void RecoveryPanels(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;

    Dialog rescue = ui.MakeDialog(b.dialogs, "rescuePanel", "Rescue", 560, 280);
    s.rescuePanel = rescue.object;
    BodyLine(ui, rescue, "Label Rescue", "Your bus is stuck. Take it back to the last save point?", 64, 100);
    DialogButton(b, rescue, "WatchAdButton", "Watch Ad", 0, 2, "RescueWatchAD");
    DialogButton(b, rescue, "PayButton", "Pay 100", 1, 2, "RescueBusWithMoney", ui::kGoButton);

    Dialog reset = ui.MakeDialog(b.dialogs, "ResetPanel", "Reset", 560, 280);
    s.ResetPanel = reset.object;
    BodyLine(ui, reset, "Label Reset", "Your bus has turned over. Set it back on its wheels?", 64, 100);
    DialogButton(b, reset, "WatchAdButton", "Watch Ad", 0, 2, "ResetWatchAd");
    DialogButton(b, reset, "PayButton", "Pay 100", 1, 2, "ResetBusWithMoney", ui::kGoButton);
}

}  // namespace

void BuildServicePanels(GamePlayBuild& b) {
    b.ui.order = ui::kDialogOrder;
    FuelPanels(b);
    MaintenancePanels(b);
    RecoveryPanels(b);
    b.ui.order = ui::kScreenOrder;
}

}  // namespace bus
