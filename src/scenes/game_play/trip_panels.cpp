// Dialogs of a level's trip: the ticket step, the results with their buttons, the next-city
// panels, the toll offer, the shared low-money notice and the advertisement wait. All hidden.
#include <stdexcept>
#include <string>

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/content/content_set.h"
#include "scenes/game_play/dialog_rows.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/scene_art.h"
#include "scenes/ui/button_binding.h"
#include "scenes/ui/close_on_click.h"

namespace bus {

namespace {

void TicketPanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "ticketPanel", "Tickets", 560, 390);
    s.ticketPanel = d.object;
    s.ticketText = BodyLine(ui, d, "ticketText", "Passengers are buying their tickets", 62);
    s.busCapacityText = ui.Label(d.object, "busCapacityText", "0", LabelRow(ui, d, "Label Seats", "Seats", 112, 120), 24,
                                 TextAlign::Right);
    UiRect engine = LabelRow(ui, d, "Label Bus Condition", "Bus Condition", 160, 48, 48);
    s.busConditionImageForTicket = ui.Picture(d.object, "busConditionImageForTicket", engine, s.fullPower);

    s.washarrow1 = ui.Group(d.object, "washarrow1");
    ui.Picture(s.washarrow1, "CleanMark", UiKit::At(d.rect, 32, 222, 36, 36), Art("cleanBus"));
    ui.Label(s.washarrow1, "Label Clean", "Clean bus: every passenger pays", UiKit::At(d.rect, 80, 220, 448, 40), 20,
             TextAlign::Left);
    s.washarrow2 = ui.Group(d.object, "washarrow2");
    ui.Picture(s.washarrow2, "DirtyMark", UiKit::At(d.rect, 32, 222, 36, 36), Art("dirtyBus"));
    ui.Label(s.washarrow2, "Label Dirty", "Dirty bus: only half the passengers pay", UiKit::At(d.rect, 80, 220, 448, 40),
             20, TextAlign::Left);
    s.washarrow2->SetActive(false);

    s.OkButton = &ui.TextButton(d.object, "OkButton", "OK", BottomButton(d, 0, 1, 200), ui::kGoButton)->gameObject();
    BindButton(s.OkButton, &s, "TicketCollectOk");
}

void LevelCompletePanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "levelCompletePanel", "Level Complete", 620, 540);
    s.levelCompletePanel = d.object;
    const float row = 50;
    float y = 66;
    s.distanceLevelText = ui.Label(d.object, "distanceLevelText", "0", LabelRow(ui, d, "Label Distance", "Distance", y),
                                   24, TextAlign::Right);
    y += row;
    s.totalScoreText = ui.Label(d.object, "totalScoreText", "0", LabelRow(ui, d, "Label Total", "Total Fare", y), 24,
                                TextAlign::Right);
    y += row;
    s.fineText = ui.Label(d.object, "fineText", "0", LabelRow(ui, d, "Label Fine", "Unhappy Passengers", y), 24,
                          TextAlign::Right, Color{1.0f, 0.45f, 0.40f, 1});
    y += row;
    UiRect happy = LabelRow(ui, d, "Label Happiness", "Happiness", y);
    s.happyLevelImage = ui.Bar(d.object, "happyLevelImage", {happy.x, happy.y + 12, happy.w, 16}, 1);
    y += row;
    UiRect condition = LabelRow(ui, d, "Label Bus Condition", "Bus Condition", y, 44, 44);
    s.busConditionImage = ui.Picture(d.object, "busConditionImage", condition, s.fullPower);
    y += row;
    s.youEarnText = ui.Label(d.object, "youEarnText", "0", LabelRow(ui, d, "Label You Earn", "You Earn", y), 28,
                             TextAlign::Right, ui::kTitleInk);

    // The results count up one line at a time: each value is shown by its step.
    for (GameObject* value : {&s.totalScoreText->gameObject(), &s.fineText->gameObject(),
                              &s.happyLevelImage->gameObject(), &s.busConditionImage->gameObject(),
                              &s.youEarnText->gameObject()})
        value->SetActive(false);

    s.buttonsComplete = ui.Group(d.object, "buttonsComplete");
    const char* ops[] = {"Restart", "Home", "Next"};
    const Color faces[] = {ui::kQuietButton, ui::kQuietButton, ui::kGoButton};
    for (int i = 0; i < 3; ++i) {
        Button* button = ui.TextButton(s.buttonsComplete, std::string(ops[i]) + "Button", ops[i], BottomButton(d, i, 3),
                                       faces[i]);
        BindButton(&button->gameObject(), &s, ops[i]);
    }
    s.buttonsComplete->SetActive(false);
}

// The level a next-city panel plays: the level unlocked by that store key, or for the start
// city (which no key unlocks) the level whose name it is.
int LevelOfCity(const ContentSet& content, const std::string& key) {
    for (const LevelData& level : content.levels) {
        if (level.cityKey == key) return level.index;
        std::string joined;
        for (char c : level.name)
            if (c != ' ') joined += c;
        if (level.cityKey.empty() && joined == key) return level.index;
    }
    throw std::runtime_error("No level for the next-city panel '" + key + "'");
}

void NextCityPanels(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    struct Panel {
        GameObject** field;
        const char* name;
        const char* key;
    };
    const Panel panels[] = {
        {&s.sanFrancisco, "sanFrancisco", "SanFrancisco"}, {&s.losAngeles, "losAngeles", "LosAngeles"},
        {&s.phoenix, "phoenix", "Phoenix"},                {&s.sanAntonio, "sanAntonio", "SanAntonio"},
        {&s.newOrleans, "newOrleans", "NewOrleans"},       {&s.miami, "miami", "Miami"},
        {&s.lasVegas, "lasVegas", "LasVegas"},             {&s.denver, "denver", "Denver"},
        {&s.kansas, "kansas", "Kansas"},                   {&s.chicago, "chicago", "Chicago"},
        {&s.newYork, "newYork", "NewYork"},
    };
    for (const Panel& p : panels) {
        const int level = LevelOfCity(b.content, p.key);
        Dialog d = ui.MakeDialog(b.dialogs, p.name, "Next City", 520, 300);
        *p.field = d.object;
        BodyLine(ui, d, "Label Unlocked", "You have unlocked a new city", 64);
        ui.Label(d.object, "CityName", b.content.levels[level].name, UiKit::At(d.rect, 24, 110, d.rect.w - 48, 50), 32,
                 TextAlign::Center, ui::kTitleInk);
        Button* play = ui.TextButton(d.object, "PlayButton", "Play", BottomButton(d, 1, 2), ui::kGoButton);
        BindButton(&play->gameObject(), &s, "SelectLevel", level);
        Button* home = ui.TextButton(d.object, "HomeButton", "Home", BottomButton(d, 0, 2), ui::kQuietButton);
        BindButton(&home->gameObject(), &s, "Home");
    }
}

void TollPanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "tollPlazaPanel", "Toll Plaza", 520, 260);
    s.tollPlazaPanel = d.object;
    BodyLine(ui, d, "Label Toll", "Pay the toll of 50 to raise the barrier", 70, 60);
    Button* pay = ui.TextButton(d.object, "PayButton", "Pay 50", BottomButton(d, 0, 1, 200), ui::kGoButton);
    BindButton(&pay->gameObject(), &s, "TollPay");
}

void LowMoneyPanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    ui.order = ui::kDialogOrder + 5;  // it opens over the payment panel that asked for it
    Dialog d = ui.MakeDialog(b.dialogs, "lowMoneyPanel", "Not Enough Money", 480, 240);
    s.lowMoneyPanel = d.object;
    BodyLine(ui, d, "Label Low Money", "You do not have enough money for this", 70, 60);
    Button* ok = ui.TextButton(d.object, "OkButton", "OK", BottomButton(d, 0, 1, 180), ui::kQuietButton);
    BindClose(&ok->gameObject(), d.object);

    Dialog ads = ui.MakeDialog(b.dialogs, "adsLoadingPanel", "Please Wait", 420, 200);
    s.adsLoadingPanel = ads.object;
    BodyLine(ui, ads, "Label Ads Loading", "Loading the advertisement", 80);
    ui.order = ui::kDialogOrder;
}

}  // namespace

void BuildTripPanels(GamePlayBuild& b) {
    b.dialogs = b.engine.CreateObject("Dialogs");
    b.ui.order = ui::kDialogOrder;
    TicketPanel(b);
    LevelCompletePanel(b);
    NextCityPanels(b);
    TollPanel(b);
    LowMoneyPanel(b);
    b.ui.order = ui::kScreenOrder;
}

}  // namespace bus
