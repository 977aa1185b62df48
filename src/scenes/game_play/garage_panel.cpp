// The pause screen, which is the garage: the money and the way back on top, the bus model's
// figures on the left, browsing, buying and selecting along the bottom, and the paint and tyre
// column on the right (each display model brings its own swatches, see the bus part). The
// garage's camera and display models stand in the world, far from every city.
#include <string>

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/game_play/garage_layout.h"
#include "scenes/scene_art.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {

// The garage's root stands here, and the camera and each display model are created beneath it, so
// moving this point moves them together and keeps the camera's view of the stand.
constexpr Vec3 kGaragePlace{-4000, 0, -4000};
// Opaque: the garage's panels lie over the driving screen, which stays as it was.
constexpr Color kGaragePanel{ui::kPanel.r, ui::kPanel.g, ui::kPanel.b, 1};

// Places its widgets in canvas coordinates and stores the balance text in the level controller.
// From left to right: coin and balance to x 230, free coins 240 to 410, title 490 to 790, then the
// three buttons from 840.
void TopBar(GamePlayBuild& b, GameObject* pause) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    const UiRect bar{0, 0, kCanvasWidth, 64};
    GameObject* top = &ui.Panel(pause, "TopBar", bar, kGaragePanel)->gameObject();
    ui.Picture(top, "CoinIcon", {20, 16, 32, 32}, Art("coinIcon"));
    s.totalMoneyText = ui.Label(top, "totalMoneyText", "0", {60, 0, 170, 64}, 26, TextAlign::Left);
    Button* ads = ui.TextButton(top, "WatchAdsButton", LabelId{"menu.freeCoins"}, {240, 8, 170, 48}, ui::kGoButton);
    // The handler is looked up by this string, so renaming the method on the level controller
    // means changing the text here too.
    BindButton(&ads->gameObject(), &s, "WatchAds");
    ui.Label(top, "Title", LabelId{"garage.title"}, {490, 0, 300, 64}, 32, TextAlign::Center, ui::kTitleInk);
    // Each entry is both the handler's name and the stem of the object's name, so "Home" gives
    // "HomeButton" bound to Home. The captions are matched by index, so both arrays must keep the
    // same order.
    const char* ops[] = {"Restart", "Home", "Resume"};
    const LabelId captions[] = {LabelId{"common.restart"}, LabelId{"common.home"}, LabelId{"common.resume"}};
    for (int i = 0; i < 3; ++i) {
        // Buttons are 136 wide on a step of 144, leaving gaps of 8: they start at 840, 984 and
        // 1128, and the last ends at 1264.
        Button* button = ui.TextButton(top, std::string(ops[i]) + "Button", captions[i],
                                       {840 + 144.0f * static_cast<float>(i), 8, 136, 48},
                                       i == 2 ? ui::kGoButton : ui::kQuietButton);
        BindButton(&button->gameObject(), &s, ops[i]);
    }
}

void Figures(GamePlayBuild& b, GameObject* pause) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    const UiRect panel{16, 80, 320, 470};
    GameObject* figures = &ui.Panel(pause, "FiguresPanel", panel, kGaragePanel)->gameObject();
    ui.Label(figures, "Title", LabelId{"garage.figures"}, UiKit::At(panel, 12, 6, panel.w - 24, 36), 24,
             TextAlign::Center, ui::kTitleInk);
    // One line of the figures: the controller's field that receives the value text, the object
    // name, and the caption's wording.
    struct Row {
        Text** field;
        const char* name;
        LabelId wording;
    };
    const Row rows[] = {
        {&s.enginePowerText, "enginePowerText", LabelId{"garage.enginePower"}},
        {&s.maxSpeedText, "maxSpeedText", LabelId{"garage.topSpeed"}},
        {&s.totalGearText, "totalGearText", LabelId{"garage.gears"}},
        {&s.pessengerCapacityText, "pessengerCapacityText", LabelId{"garage.seats"}},
        {&s.gearSystem, "gearSystem", LabelId{"garage.gearbox"}},
        {&s.ecoText, "ecoText", LabelId{"garage.eco"}},
        {&s.criouseText, "criouseText", LabelId{"garage.cruise"}},
        {&s.autoLightText, "autoLightText", LabelId{"garage.autoLights"}},
        {&s.absText, "absText", LabelId{"garage.abs"}},
        {&s.espText, "espText", LabelId{"garage.esp"}},
    };
    // Ten rows on a step of 41 put the last at 48 + 9 * 41 = 417, ending at 455 inside the panel's
    // 470. An eleventh would end at 496, below the panel's edge.
    float y = 48;
    for (const Row& row : rows) {
        ui.Label(figures, std::string("Label ") + row.name, row.wording, UiKit::At(panel, 16, y, 200, 38), 18,
                 TextAlign::Left, ui::kDimInk);
        *row.field = ui.Label(figures, row.name, "", UiKit::At(panel, 216, y, 88, 38), 20, TextAlign::Right);
        // The value starts empty here; only the pointer is handed to the controller.
        y += 41;
    }
}

void Browse(GamePlayBuild& b, GameObject* pause) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    // Hangs on the pause group, not the bottom bar, and has no sprite yet. It ends at y 140, just
    // above the model name that each display puts at 150.
    s.busSelectionButton.push_back(ui.Picture(pause, "BusPicture", {560, 80, 160, 60}, nullptr));

    // Along the bottom, over the dashboard: the price or lock, browse, and buy or select.
    GameObject* bar = &ui.Panel(pause, "BrowseBar", {320, 556, 640, 164}, kGaragePanel)->gameObject();
    // Rects in this bar are canvas coordinates, not offsets from it, so moving the bar means
    // moving each of them as well.
    s.lockIcon = &ui.Picture(bar, "lockIcon", {430, 574, 40, 40}, Art("lockIcon"))->gameObject();
    s.priceText = ui.Label(bar, "priceText", "", {480, 566, 320, 56}, 26, TextAlign::Left, ui::kTitleInk);
    Button* previous =
        ui.TextButton(bar, "previouse", LabelId{"garage.previousBus"}, {360, 636, 90, 64}, ui::kQuietButton);
    s.previouse = &previous->gameObject();
    BindButton(s.previouse, &s, "PreviouseBus");
    Button* next = ui.TextButton(bar, "nextSelection", LabelId{"garage.nextBus"}, {830, 636, 90, 64}, ui::kQuietButton);
    s.nextSelection = &next->gameObject();
    BindButton(s.nextSelection, &s, "NextBus");
    // Select for a bus the player owns, buy for one not yet bought: one of the two is shown.
    Button* select = ui.TextButton(bar, "selectBus", LabelId{"common.select"}, {560, 636, 160, 64}, ui::kGoButton);
    s.selectBus = &select->gameObject();
    BindButton(s.selectBus, &s, "SelectBus");
    // Same rect as the select button, so with both active they would cover each other.
    Button* buy = ui.TextButton(bar, "buyBus", LabelId{"common.buy"}, {560, 636, 160, 64});
    s.buyBus = &buy->gameObject();
    BindButton(s.buyBus, &s, "BuyBus");
}

void CustomisationColumn(GamePlayBuild& b, GameObject* pause) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    // The swatches are laid out from this same rect, but by the display models. Captions end at 80
    // and 320, and swatches start at 84 and 324, so a caption can't move down without its
    // swatches. Two rows of five fit above the select and buy buttons at 236; an eleventh paint
    // would start at 84 + 2 * 74 = 232 and run into them.
    const UiRect& c = garage_layout::kColumn;
    GameObject* column = &ui.Panel(pause, "CustomisationPanel", c, kGaragePanel)->gameObject();
    ui.Picture(column, "CoinIcon", UiKit::At(c, 14, 10, 28, 28), Art("coinIcon"));
    // A second balance text with its own field: writing totalMoneyText leaves this one unchanged.
    s.totalMoneyText1 = ui.Label(column, "totalMoneyText1", "0", UiKit::At(c, 48, 4, 140, 40), 22, TextAlign::Left);
    ui.Label(column, "Label Paint", LabelId{"garage.paint"}, UiKit::At(c, 14, 48, 292, 32), 22, TextAlign::Left,
             ui::kTitleInk);
    ui.Label(column, "Label Tyres", LabelId{"common.tyres"}, UiKit::At(c, 14, 288, 292, 32), 22, TextAlign::Left,
             ui::kTitleInk);
}

}  // namespace

// Needs the level controller and the dialogs root to exist already, and must run before the buses
// are built, because each garage display is created under the garage root made here.
void BuildGaragePanel(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    // The order is shared by everything built through this kit, so it is put back below; otherwise
    // later parts would be built at dialog order.
    b.ui.order = ui::kDialogOrder;
    GameObject* pause = b.ui.Group(b.dialogs, "pausePanel");
    s.pausePanel = pause;
    TopBar(b, pause);
    Figures(b, pause);
    Browse(b, pause);
    CustomisationColumn(b, pause);
    pause->SetActive(false);
    b.ui.order = ui::kScreenOrder;

    // A root of its own, not a child of the pause group: hiding the pause screen does not hide it,
    // so the camera below and each display are switched off separately.
    b.garage = b.engine.CreateObject("Garage");
    b.garage->SetPosition(kGaragePlace);
    s.busSelectionCamera = b.engine.CreateObject("GarageCamera", b.garage);
    // Relative to the garage root, which puts the camera at (-4000, 6, -4018) in the world.
    s.busSelectionCamera->SetLocalPosition({0, 6, -18});
    s.busSelectionCamera->SetActive(false);
}

}  // namespace bus
