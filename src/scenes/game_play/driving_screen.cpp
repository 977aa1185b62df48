// The driving screen: money, distance, engine, happiness, speed limit and climate along the left
// edge; the minimap, distance to the stop and fuel along the right; the message panels in the
// middle; the station ring; and the loading overlay shown while a city part is swapped.
#include "level/bus_setting.h"
#include "level/minimap_orientation.h"
#include "level/objective_line.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/scene_art.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {

constexpr float kLeft = 16;
constexpr float kBoxW = 220;
constexpr float kBoxH = 46;
constexpr float kRowStep = 52;
constexpr UiRect kMinimap{1058, 16, 206, 206};  // where the renderer draws the map

// One box of the left column, row `row` from the top: its background.
UiRect LeftBox(int row) { return {kLeft, 12 + kRowStep * static_cast<float>(row), kBoxW, kBoxH}; }

void LeftColumn(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;

    UiRect r = LeftBox(0);
    GameObject* money = &ui.Panel(b.screen, "MoneyBox", r, ui::kHudBox)->gameObject();
    ui.Picture(money, "CoinIcon", UiKit::At(r, 8, 7, 32, 32), Art("coinIcon"));
    s.moneyText = ui.Label(money, "moneyText", "0", UiKit::At(r, 48, 0, 164, kBoxH), 26, TextAlign::Left);

    r = LeftBox(1);
    GameObject* distance = &ui.Panel(b.screen, "DistanceBox", r, ui::kHudBox)->gameObject();
    ui.Label(distance, "Label Distance", LabelId{"common.distance"}, UiKit::At(r, 8, 0, 96, kBoxH), 18, TextAlign::Left,
             ui::kDimInk);
    s.totalFareText = ui.Label(distance, "totalFareText", "00000", UiKit::At(r, 100, 0, 112, kBoxH), 24, TextAlign::Right);

    r = LeftBox(2);
    GameObject* engine = &ui.Panel(b.screen, "EngineBox", r, ui::kHudBox)->gameObject();
    s.powerImage = ui.Picture(engine, "powerImage", UiKit::At(r, 8, 7, 32, 32), s.fullPower);
    ui.Label(engine, "Label Engine", LabelId{"hud.engine"}, UiKit::At(r, 48, 2, 164, 18), 15, TextAlign::Left,
             ui::kDimInk);
    s.enginePowerSlider = ui.MakeSlider(engine, "enginePowerSlider", UiKit::At(r, 48, 20, 164, 22), 0, 100, 100, false);

    r = LeftBox(3);
    GameObject* happy = &ui.Panel(b.screen, "HappinessBox", r, ui::kHudBox)->gameObject();
    ui.Label(happy, "Label Happiness", LabelId{"hud.happiness"}, UiKit::At(r, 8, 2, 204, 18), 15, TextAlign::Left,
             ui::kDimInk);
    s.happyLevelSlider = ui.MakeSlider(happy, "happyLevelSlider", UiKit::At(r, 8, 20, 204, 22), 0, 100, 100, false);

    r = LeftBox(4);
    GameObject* limit = &ui.Panel(b.screen, "SpeedLimitBox", r, ui::kHudBox)->gameObject();
    // One line in every language: the box is too low for two.
    ui.Label(limit, "Label Speed Limit", LabelId{"hud.speedLimit"}, UiKit::At(r, 8, 5, 152, kBoxH - 10), 16,
             TextAlign::Left, ui::kDimInk);
    s.speedLimitText = ui.Label(limit, "speedLimitText", "--", UiKit::At(r, 162, 0, 50, kBoxH), 24, TextAlign::Right);

    r = LeftBox(5);
    GameObject* climate = &ui.Panel(b.screen, "TemperatureBox", r, ui::kHudBox)->gameObject();
    ui.Label(climate, "Label Inside", LabelId{"hud.inside"}, UiKit::At(r, 8, 2, 96, 18), 14, TextAlign::Left,
             ui::kDimInk);
    s.inerTempratureText = ui.Label(climate, "inerTempratureText", "20.0", UiKit::At(r, 8, 20, 96, 24), 20, TextAlign::Left);
    ui.Label(climate, "Label Outside", LabelId{"hud.outside"}, UiKit::At(r, 112, 2, 100, 18), 14, TextAlign::Left,
             ui::kDimInk);
    s.outerTempratureText = ui.Label(climate, "outerTempratureText", "--", UiKit::At(r, 112, 20, 100, 24), 20, TextAlign::Left);

    // Warnings beside the column: engine service due, fuel nearly gone (blinks).
    s.engineButton = ui.Picture(b.screen, "engineButton", {kLeft + kBoxW + 8, 12, 46, 46}, s.engineOff);
    s.fuelTankImage = ui.Picture(b.screen, "fuelTankImage", {kLeft + kBoxW + 8, 64, 46, 46}, Art("fuelLowWarning"));
    s.fuelTankImage->gameObject().SetActive(false);
}

void RightColumn(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;

    s.Maps = ui.Group(b.screen, "Maps");
    // Clear: the renderer draws the map itself in this rect, under the UI, and a tinted box here
    // would veil it.
    Image* frame = ui.Panel(s.Maps, "mapsCanvas", kMinimap, Color{0, 0, 0, 0});
    s.mapsCanvas = &frame->gameObject();
    // A click on the map turns it between heading up and north up.
    auto* toggle = s.mapsCanvas->AddComponent<Button>();
    toggle->rect = kMinimap;
    toggle->order = ui.order;
    BindButton(s.mapsCanvas, s.mapsCanvas->AddComponent<MinimapOrientation>(), "Switch");

    UiRect r{kMinimap.x, kMinimap.y + kMinimap.h + 6, kMinimap.w, 40};
    GameObject* toStop = &ui.Panel(b.screen, "DistanceToStopBox", r, ui::kHudBox)->gameObject();
    ui.Label(toStop, "Label To Stop", LabelId{"hud.toStop"}, UiKit::At(r, 8, 0, 136, r.h), 16, TextAlign::Left,
             ui::kDimInk);
    s.distanceText = ui.Label(toStop, "distanceText", "--", UiKit::At(r, 146, 0, 52, r.h), 22, TextAlign::Right);

    r.y += 46;
    GameObject* fuel = &ui.Panel(b.screen, "FuelBox", r, ui::kHudBox)->gameObject();
    ui.Label(fuel, "Label Fuel", LabelId{"hud.fuel"}, UiKit::At(r, 8, 0, 60, r.h), 16, TextAlign::Left, ui::kDimInk);
    s.fuelFillImage = ui.Bar(fuel, "fuelFillImage", UiKit::At(r, 68, 12, 130, 16), 1, FillMethod::Horizontal,
                             Art("fuelGauge")->color);
}

// A message line on its panel, hidden until a feature shows it.
GameObject* MessagePanel(UiKit& ui, GameObject* parent, const char* name, const char* textName, UiRect rect,
                         Color color, Text*& line) {
    Image* panel = ui.Panel(parent, name, rect, color);
    line = ui.Label(&panel->gameObject(), textName, "", UiKit::At(rect, 16, 0, rect.w - 32, rect.h), 24);
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

void Messages(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    ui.order = ui::kDialogOrder;
    s.msgPanel = MessagePanel(ui, b.screen, "msgPanel", "msgText", {340, 96, 600, 70}, ui::kPanel, s.msgText);
    s.msgPannelSpeedLimit = MessagePanel(ui, b.screen, "msgPannelSpeedLimit", "msgTextSpeedLimit", {390, 176, 500, 60},
                                         ui::kPanel, s.msgTextSpeedLimit);
    s.msgPanelFine = MessagePanel(ui, b.screen, "msgPanelFine", "msgTextFine", {340, 246, 600, 64},
                                  Color{0.45f, 0.08f, 0.08f, 0.94f}, s.msgTextFine);
    ui.order = ui::kScreenOrder;

    // The fuel, service, tyre and wash stations share one ring: a partly filled ring carries over.
    b.stationRing = ui.Bar(b.screen, "StationRing", {590, 330, 100, 100}, 0, FillMethod::Radial, Art("stationRing")->color);
    b.stationRing->gameObject().SetActive(false);
}

// What to do next, centred at the top; hidden until the level has something to say.
void Objective(GamePlayBuild& b) {
    UiKit& ui = b.ui;
    constexpr UiRect r{300, 14, 520, 44};  // between the warning icons and the rescue button
    auto* objective = b.screen->AddComponent<ObjectiveLine>();
    objective->panel = &ui.Panel(b.screen, "ObjectivePanel", r, ui::kHudBox)->gameObject();
    objective->line = ui.Label(objective->panel, "objectiveText", "", UiKit::At(r, 12, 0, r.w - 24, r.h), 22);
    objective->panel->SetActive(false);
}

void LoadingOverlay(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    ui.order = ui::kOverlayOrder;
    Image* back = ui.Panel(b.screen, "envLoadingImage", UiRect::FullCanvas(), Color{0.04f, 0.05f, 0.07f, 0.96f});
    s.envLoadingImage = &back->gameObject();
    ui.Label(s.envLoadingImage, "Label Loading", LabelId{"common.loading"}, {440, 300, 400, 50}, 34);
    ui.Panel(s.envLoadingImage, "LoadingTrack", {440, 370, 400, 20}, ui::kQuietButton)->raycastTarget = false;
    s.envLoadigSlider = ui.Bar(s.envLoadingImage, "envLoadigSlider", {440, 370, 400, 20}, 0);
    s.envLoadingImage->SetActive(false);
    ui.order = ui::kScreenOrder;
}

}  // namespace

void BuildDrivingScreen(GamePlayBuild& b) {
    b.screen = b.engine.CreateObject("DrivingScreen");
    LeftColumn(b);
    RightColumn(b);
    Messages(b);
    Objective(b);
    LoadingOverlay(b);
}

}  // namespace bus
