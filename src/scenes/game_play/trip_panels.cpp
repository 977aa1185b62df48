// Dialogs of a level's trip: the ticket step, the results with their buttons, the next-city
// panels, the toll offer, the shared low-money notice and the advertisement wait. All hidden.
#include <stdexcept>
#include <string>

#include "content/content_set.h"
#include "level/bus_setting.h"
#include "level/report/drive_recorder.h"
#include "level/report/drive_report_page.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_play/dialog_rows.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/scene_art.h"
#include "scenes/ui/button_binding.h"
#include "scenes/ui/close_on_click.h"

namespace bus {

namespace {

// Fills the dialog from top to bottom, keeping in BusSetting the pointers to the parts that change
// later. The seat count starts as a "0" placeholder.
void TicketPanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "ticketPanel", LabelId{"ticket.title"}, 560, 390);
    s.ticketPanel = d.object;
    s.ticketText = BodyLine(ui, d, "ticketText", LabelId{"ticket.buying"}, 62);
    // LabelRow draws the row's caption and returns the rectangle left for its value, so caption
    // and value stay on one line without a second set of coordinates.
    s.busCapacityText =
        ui.Label(d.object, "busCapacityText", "0", LabelRow(ui, d, "Label Seats", LabelId{"garage.seats"}, 112, 120),
                 24, TextAlign::Right);
    UiRect engine = LabelRow(ui, d, "Label Bus Condition", LabelId{"complete.busCondition"}, 160, 48, 48);
    // The starting picture is read from BusSetting here, at build time, so fullPower has to be set
    // before the trip panels are built.
    s.busConditionImageForTicket = ui.Picture(d.object, "busConditionImageForTicket", engine, s.fullPower);

    // The clean and dirty groups use the same two rectangles, so only one of them may be active at
    // a time or their pictures and texts overlap. The clean one is left on and the dirty one is
    // switched off below.
    s.washarrow1 = ui.Group(d.object, "washarrow1");
    ui.Picture(s.washarrow1, "CleanMark", UiKit::At(d.rect, 32, 222, 36, 36), Art("cleanBus"));
    ui.Label(s.washarrow1, "Label Clean", LabelId{"ticket.clean"}, UiKit::At(d.rect, 80, 220, 448, 40), 20,
             TextAlign::Left);
    s.washarrow2 = ui.Group(d.object, "washarrow2");
    ui.Picture(s.washarrow2, "DirtyMark", UiKit::At(d.rect, 32, 222, 36, 36), Art("dirtyBus"));
    ui.Label(s.washarrow2, "Label Dirty", LabelId{"ticket.dirty"}, UiKit::At(d.rect, 80, 220, 448, 40), 20,
             TextAlign::Left);
    s.washarrow2->SetActive(false);

    s.OkButton = &ui.TextButton(d.object, "OkButton", LabelId{"common.ok"}, BottomButton(d, 0, 1, 200), ui::kGoButton)
                      ->gameObject();
    BindButton(s.OkButton, &s, "TicketCollectOk");
}

// A shade over the whole canvas, shown with its dialog and drawn just below it at `order`: what
// stood behind the dialog is dimmed and takes no clicks.
void Backdrop(UiKit& ui, GameObject* dialog, int order, float alpha) {
    // The order belongs to the shared kit and applies to whatever is built next, so it is put back
    // afterwards. Otherwise the caller's remaining controls would land on the shade's level, under
    // their own dialog.
    const int was = ui.order;
    ui.order = order;
    ui.Panel(dialog, "Backdrop", UiRect::FullCanvas(), Color{0.02f, 0.03f, 0.05f, alpha});
    ui.order = was;
}

// The driver report page over the results: a plain backdrop, the page drawn by the window on it,
// and a close button under the page.
DriveReportPage* DriveReportPanel(GamePlayBuild& b) {
    UiKit& ui = b.ui;
    const int was = ui.order;
    // Six above the dialogs puts the page over the results, the next-city panels (+3) and the
    // low-money notice (+5).
    ui.order = ui::kDialogOrder + 6;
    GameObject* o = ui.Group(b.dialogs, "driveReportPage");
    ui.Panel(o, "Backdrop", UiRect::FullCanvas(), Color{0.055f, 0.075f, 0.105f, 1});
    auto* page = o->AddComponent<DriveReportPage>();
    // The recorder is looked up once, on the object that carries BusSetting, so it must already
    // have been added there when this runs.
    page->recorder = b.setting->gameObject().GetComponent<DriveRecorder>();
    // The page keeps pointers into the content's level list, not copies, so that list must not
    // grow or be replaced while the page exists.
    for (const LevelData& level : b.content.levels) page->levels.push_back(&level);
    const UiRect& a = page->area;
    // Placed from the page's own area: 200 in from the right with a width of 176 leaves 24 to the
    // page's right edge, and the top sits 12 below the page.
    Button* close = ui.TextButton(o, "CloseButton", LabelId{"common.close"},
                                  {a.x + a.w - 200, a.y + a.h + 12, 176, 52}, ui::kQuietButton);
    BindButton(&close->gameObject(), page, "Close");
    ui.order = was;
    // This is a plain group rather than a MakeDialog dialog, so it is hidden explicitly, once
    // everything in it is built.
    o->SetActive(false);
    return page;
}

// Rows are stacked by a running y in steps of 50: distance at 66, passengers at 116, and so on
// down to the earnings at 366. A new row needs its own step and room above the buttons. Of the
// values, only the distance stays visible from the start.
void LevelCompletePanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "levelCompletePanel", LabelId{"complete.title"}, 620, 590);
    s.levelCompletePanel = d.object;
    Backdrop(ui, d.object, ui::kDialogOrder - 1, 0.82f);
    const float row = 50;
    float y = 66;
    s.distanceLevelText =
        ui.Label(d.object, "distanceLevelText", "0", LabelRow(ui, d, "Label Distance", LabelId{"common.distance"}, y),
                 24, TextAlign::Right);
    y += row;
    s.passengersText = ui.Label(d.object, "passengersText", "0",
                                LabelRow(ui, d, "Label Passengers", LabelId{"complete.passengers"}, y), 24,
                                TextAlign::Right);
    y += row;
    s.totalScoreText =
        ui.Label(d.object, "totalScoreText", "0", LabelRow(ui, d, "Label Total", LabelId{"complete.totalScore"}, y), 24,
                 TextAlign::Right);
    y += row;
    s.fineText = ui.Label(d.object, "fineText", "0", LabelRow(ui, d, "Label Fine", LabelId{"complete.fine"}, y), 24,
                          TextAlign::Right, Color{1.0f, 0.45f, 0.40f, 1});
    y += row;
    UiRect happy = LabelRow(ui, d, "Label Happiness", LabelId{"complete.happiness"}, y);
    s.happyLevelImage = ui.Bar(d.object, "happyLevelImage", {happy.x, happy.y + 12, happy.w, 16}, 1);
    y += row;
    UiRect condition = LabelRow(ui, d, "Label Bus Condition", LabelId{"complete.busCondition"}, y, 44, 44);
    s.busConditionImage = ui.Picture(d.object, "busConditionImage", condition, s.fullPower);
    y += row;
    s.youEarnText =
        ui.Label(d.object, "youEarnText", "0", LabelRow(ui, d, "Label You Earn", LabelId{"complete.youEarn"}, y), 28,
                 TextAlign::Right, ui::kTitleInk);

    // The results count up one line at a time: each value is shown by its step.
    for (GameObject* value : {&s.passengersText->gameObject(), &s.totalScoreText->gameObject(), &s.fineText->gameObject(),
                              &s.happyLevelImage->gameObject(), &s.busConditionImage->gameObject(),
                              &s.youEarnText->gameObject()})
        value->SetActive(false);

    // The buttons share one group so they can be shown together, separately from the count-up
    // above.
    s.buttonsComplete = ui.Group(d.object, "buttonsComplete");
    // These three arrays are read with the same index and must stay in step. Each op is both the
    // operation bound on BusSetting and the start of the object's name: "Home" gives "HomeButton".
    const char* ops[] = {"Restart", "Home", "Next"};
    const LabelId captions[] = {LabelId{"common.restart"}, LabelId{"common.home"}, LabelId{"common.next"}};
    const Color faces[] = {ui::kQuietButton, ui::kQuietButton, ui::kGoButton};
    for (int i = 0; i < 3; ++i) {
        // Slots 1 to 3 of four are used here; slot 0 is kept for the report button below.
        Button* button = ui.TextButton(s.buttonsComplete, std::string(ops[i]) + "Button", captions[i],
                                       BottomButton(d, i + 1, 4, 130), faces[i]);
        BindButton(&button->gameObject(), &s, ops[i]);
    }
    // Built before its button, which needs the page as its target. The page hangs under the
    // dialogs object, not under this panel, so it is shown and hidden on its own.
    DriveReportPage* page = DriveReportPanel(b);
    Button* report = ui.TextButton(s.buttonsComplete, "ReportButton", LabelId{"report.button"},
                                   BottomButton(d, 0, 4, 130), ui::kQuietButton);
    BindButton(&report->gameObject(), page, "Open");
    s.buttonsComplete->SetActive(false);
}

// The level a next-city panel plays: the level unlocked by that store key, or for the start
// city (which no key unlocks) the level whose name it is.
int LevelOfCity(const ContentSet& content, const std::string& key) {
    // The first match in list order wins. A level with an empty key is compared by its name
    // without blanks, so "San Francisco" answers to "SanFrancisco"; upper and lower case must
    // agree exactly.
    for (const LevelData& level : content.levels) {
        if (level.cityKey == key) return level.index;
        std::string joined;
        for (char c : level.name)
            if (c != ' ') joined += c;
        if (level.cityKey.empty() && joined == key) return level.index;
    }
    // A panel without a level stops the scene build here, so no Play button is ever bound to a
    // wrong index.
    throw std::runtime_error("No level for the next-city panel '" + key + "'");
}

void NextCityPanels(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    struct Panel {
        // The address of the BusSetting member that receives the finished panel, which lets one
        // loop fill eleven different members.
        GameObject** field;
        const char* name;  // also the city's label: "city." + name
        // Matched against the level's cityKey or joined name by LevelOfCity, so it starts with a
        // capital, unlike name.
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
        // Over the results: the results and their buttons are not to be seen or pressed behind it.
        ui.order = ui::kDialogOrder + 3;
        Dialog d = ui.MakeDialog(b.dialogs, p.name, LabelId{"nextCity.title"}, 520, 300);
        *p.field = d.object;
        // At +2 the shade lies above the results, which are at the plain dialog order, and still
        // below this panel at +3.
        Backdrop(ui, d.object, ui::kDialogOrder + 2, 0.97f);
        BodyLine(ui, d, "Label Unlocked", LabelId{"nextCity.unlocked"}, 64);
        // The city's name in the stored language (texts.json has every city), not the level file's.
        const std::string city = std::string("city.") + p.name;
        ui.Label(d.object, "CityName", LabelId{city}, UiKit::At(d.rect, 24, 110, d.rect.w - 48, 50), 32,
                 TextAlign::Center, ui::kTitleInk);
        Button* play =
            ui.TextButton(d.object, "PlayButton", LabelId{"common.play"}, BottomButton(d, 1, 2), ui::kGoButton);
        // The level index found above is bound as the operation's argument, so all the panels
        // share one SelectLevel.
        BindButton(&play->gameObject(), &s, "SelectLevel", level);
        Button* home =
            ui.TextButton(d.object, "HomeButton", LabelId{"common.home"}, BottomButton(d, 0, 2), ui::kQuietButton);
        BindButton(&home->gameObject(), &s, "Home");
        // Leaves the plain dialog order behind, which TollPanel relies on because it sets none
        // itself.
        ui.order = ui::kDialogOrder;
    }
}

void TollPanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    Dialog d = ui.MakeDialog(b.dialogs, "tollPlazaPanel", LabelId{"toll.title"}, 520, 260);
    s.tollPlazaPanel = d.object;
    BodyLine(ui, d, "Label Toll", LabelId{"toll.message"}, 70, 60);
    Button* pay = ui.TextButton(d.object, "PayButton", LabelId{"toll.pay"}, BottomButton(d, 0, 1, 200), ui::kGoButton);
    BindButton(&pay->gameObject(), &s, "TollPay");
}

void LowMoneyPanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    ui.order = ui::kDialogOrder + 5;  // it opens over the payment panel that asked for it
    Dialog d = ui.MakeDialog(b.dialogs, "lowMoneyPanel", LabelId{"lowMoney.title"}, 480, 240);
    s.lowMoneyPanel = d.object;
    BodyLine(ui, d, "Label Low Money", LabelId{"lowMoney.notEnough"}, 70, 60);
    Button* ok =
        ui.TextButton(d.object, "OkButton", LabelId{"common.ok"}, BottomButton(d, 0, 1, 180), ui::kQuietButton);
    // This button closes the notice directly and calls nothing on BusSetting, so the panel that
    // was open underneath stays as it was.
    BindClose(&ok->gameObject(), d.object);

    // Built while the order is still raised, so the wait also covers ordinary dialogs. It gets no
    // button: whoever shows it through adsLoadingPanel must also hide it.
    Dialog ads = ui.MakeDialog(b.dialogs, "adsLoadingPanel", LabelId{"ads.title"}, 420, 200);
    s.adsLoadingPanel = ads.object;
    BodyLine(ui, ads, "Label Ads Loading", LabelId{"ads.loading"}, 80);
    ui.order = ui::kDialogOrder;
}

}  // namespace

// Creates the Dialogs object first, because each builder below uses it as the parent of its
// panels; other builders that read b.dialogs, such as BuildSettingsPanel, must run after this one.
// The order is returned to the screen level at the end so that later controls are not drawn among
// the dialogs.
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
