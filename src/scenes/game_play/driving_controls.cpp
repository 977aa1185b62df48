// The game's own driving controls, grouped under `controls` so features can hide them all:
// lights, wiper, handbrake, horn and cruise on the left; drive modes, climate switches and the
// gear buttons on the right; pause and settings by the minimap. Every button runs a level
// controller operation bound by name. The door button stands apart: stops show it.
#include "controls/touch_pedals.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/scene_art.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {

// A button whose face is a picture, with a small caption along its bottom edge.
Button* IconButton(UiKit& ui, GameObject* parent, const char* name, LabelId caption, UiRect rect, const Sprite* face) {
    Button* button = ui.MakeButton(parent, name, rect, Color{1, 1, 1, 1}, face);
    ui.order += 1;
    // A little wider than the face: long words ("Einstellungen") still fit on one line.
    ui.Label(&button->gameObject(), "Label", caption, {rect.x - 6, rect.y + rect.h - 22, rect.w + 12, 20}, 14);
    ui.order -= 1;
    return button;
}

Image* FaceOf(Button* button) { return button->gameObject().GetComponent<Image>(); }

void LeftControls(GamePlayBuild& b, GameObject* controls) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;

    Button* lights = ui.MakeButton(controls, "LightsButton", {24, 410, 100, 84}, ui::kQuietButton);
    ui.order = 1;
    s.lowBheem = ui.Picture(&lights->gameObject(), "lowBheem", {32, 418, 40, 40}, s.lowBheemOff);
    s.highBheem = ui.Picture(&lights->gameObject(), "highBheem", {76, 418, 40, 40}, s.hightBheemOff);
    ui.Label(&lights->gameObject(), "Label", LabelId{"hud.lights"}, {24, 470, 100, 20}, 14);
    ui.order = ui::kScreenOrder;
    BindButton(&lights->gameObject(), &s, "LightSwitch");

    Button* wiper = ui.MakeButton(controls, "WiperButton", {136, 410, 84, 84}, Color{1, 1, 1, 1}, s.wiperSpriteOff);
    s.wiperImage = FaceOf(wiper);
    ui.order = 1;
    s.WiperText = ui.Label(&wiper->gameObject(), "WiperText", "Wiper Off", {136, 472, 84, 20}, 13);
    ui.order = ui::kScreenOrder;
    BindButton(&wiper->gameObject(), &s, "WiperOnOff");

    Button* handbrake =
        IconButton(ui, controls, "HandBrakeButton", LabelId{"hud.handbrake"}, {24, 504, 100, 84}, s.unPressHandBrake);
    s.handBrakeImage = FaceOf(handbrake);
    BindButton(&handbrake->gameObject(), &s, "HandBrake");

    Button* horn = IconButton(ui, controls, "HornButton", LabelId{"hud.horn"}, {136, 504, 84, 84}, Art("hornButton"));
    BindPress(&horn->gameObject(), &s, "HornOn");
    BindRelease(&horn->gameObject(), &s, "HornOff");

    // The brake meter: it rises while a hard brake is held.
    ui.Panel(controls, "BrakeTrack", {232, 410, 18, 178}, ui::kHudBox)->raycastTarget = false;
    s.breakeImage = ui.Bar(controls, "breakeImage", {232, 410, 18, 178}, 0, FillMethod::Vertical, Art("brakeMeter")->color);
    // Wider than the meter, so the word stays large enough to read in every language.
    ui.Label(controls, "Label Brake", LabelId{"hud.brake"}, {200, 386, 82, 22}, 14, TextAlign::Center, ui::kDimInk);
}

void RightControls(GamePlayBuild& b, GameObject* controls) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;

    // Drive modes, for bus models that have them (the garage refresh shows or hides the panel).
    const UiRect modes{984, 500, 276, 80};
    s.ecoPanel = &ui.Panel(controls, "ecoPanel", modes, ui::kHudBox)->gameObject();
    ui.order = 1;
    s.driveModeImage = ui.Picture(s.ecoPanel, "driveModeImage", UiKit::At(modes, 8, 8, 64, 64), s.normalMode);
    auto modeButton = [&](const char* name, LabelId caption, float x, Color face) {
        return &ui.TextButton(s.ecoPanel, name, caption, UiKit::At(modes, x, 12, 60, 56), face)->gameObject();
    };
    s.normalModeButton = modeButton("normalModeButton", LabelId{"hud.normal"}, 80, ui::kButton);
    s.ecoModeButton = modeButton("ecoModeButton", LabelId{"hud.eco"}, 144, ui::kGoButton);
    s.powerModeButton = modeButton("powerModeButton", LabelId{"hud.power"}, 208, ui::kStopButton);
    ui.order = ui::kScreenOrder;
    BindButton(s.normalModeButton, &s, "NormalMode");
    BindButton(s.ecoModeButton, &s, "EcoMode");
    BindButton(s.powerModeButton, &s, "PowerMode");

    // Climate switches: hidden until the cabin first needs them.
    Button* ac = IconButton(ui, controls, "acButton", LabelId{"hud.ac"}, {984, 410, 84, 80}, s.acOffSprite);
    s.acButton = &ac->gameObject();
    s.acImage = FaceOf(ac);
    BindButton(s.acButton, &s, "ACButtonClick");
    Button* heater =
        IconButton(ui, controls, "heaterButton", LabelId{"hud.heater"}, {1076, 410, 84, 80}, s.heaterOffSprite);
    s.heaterButton = &heater->gameObject();
    s.heaterImage = FaceOf(heater);
    BindButton(s.heaterButton, &s, "HeaterButtonClick");
    s.acButton->SetActive(false);
    s.heaterButton->SetActive(false);

    // Cruise control and the automatic gearbox's drive and reverse.
    Button* cruise =
        IconButton(ui, controls, "CriuseButton", LabelId{"hud.cruise"}, {992, 590, 84, 84}, s.criuseOffSprite);
    s.CriuseButton = &cruise->gameObject();
    s.criuseImage = FaceOf(cruise);
    ui.order = 1;
    s.criuseControlText = ui.Label(s.CriuseButton, "criuseControlText", "Off", {992, 594, 84, 20}, 13);
    ui.order = ui::kScreenOrder;
    BindButton(s.CriuseButton, &s, "CriuseControl");

    s.gearAutoButtons = b.ui.Group(controls, "gearAutoButtons");
    Button* reverse =
        IconButton(ui, s.gearAutoButtons, "GearR", LabelId{"hud.gearR"}, {1084, 590, 84, 84}, Art("gearReverse"));
    BindButton(&reverse->gameObject(), &s, "GearR");
    Button* drive =
        IconButton(ui, s.gearAutoButtons, "GearD", LabelId{"hud.gearD"}, {1176, 590, 84, 84}, Art("gearDrive"));
    BindButton(&drive->gameObject(), &s, "GearD");

    // The manual gearbox's shifter: down a gear, the gear in use, up a gear.
    const UiRect shifter{1084, 590, 176, 84};
    s.GrearButton = &ui.Panel(controls, "GrearButton", shifter, ui::kHudBox)->gameObject();
    ui.order = 1;
    ui.Label(s.GrearButton, "Label Gear", LabelId{"hud.gear"}, UiKit::At(shifter, 56, 2, 64, 22), 14,
             TextAlign::Center, ui::kDimInk);
    s.gearText = ui.Label(s.GrearButton, "gearText", "1", UiKit::At(shifter, 56, 22, 64, 58), 36);
    Button* down = ui.TextButton(s.GrearButton, "GearDownButton", LabelId{"controls.shiftDown"},
                                 UiKit::At(shifter, 4, 6, 48, 72), ui::kQuietButton);
    BindButton(&down->gameObject(), &s, "GearDown");
    Button* up = ui.TextButton(s.GrearButton, "GearUpButton", LabelId{"controls.shiftUp"},
                               UiKit::At(shifter, 124, 6, 48, 72), ui::kQuietButton);
    BindButton(&up->gameObject(), &s, "GearUp");
    ui.order = ui::kScreenOrder;

    // Pause (the garage) and the settings panel, beside the minimap.
    Button* pause =
        IconButton(ui, controls, "PauseButton", LabelId{"hud.pause"}, {980, 16, 68, 68}, Art("pauseButton"));
    BindButton(&pause->gameObject(), &s, "Pause");
    Button* settings = IconButton(ui, controls, "SettingsButton", LabelId{"common.settings"}, {904, 16, 68, 68},
                                  Art("settingsButton"));
    BindButton(&settings->gameObject(), &s, "ControlsOn");
}

void DoorButton(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    Button* door = IconButton(b.ui, b.screen, "DoorButton", LabelId{"hud.door"}, {1100, 330, 150, 90}, s.closeSprite);
    s.DoorButton = &door->gameObject();
    s.doorImage = FaceOf(door);
    BindButton(s.DoorButton, &s, "DoorOpenClose");
    s.DoorButton->SetActive(false);  // a stop shows it once the bus has parked
}

// Under the message line, where "TURN ON ENGINE" appears; shown while the engine waits for it.
void EngineStartButton(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    Button* start =
        b.ui.TextButton(b.screen, "engineStartButton", LabelId{"controls.startEngine"}, {540, 318, 200, 60}, ui::kGoButton);
    s.engineStartButton = &start->gameObject();
    BindButton(s.engineStartButton, &s, "StartEngineClick");
    s.engineStartButton->SetActive(false);
}

// The touch-buttons scheme's arrows (bottom left) and pedals (right of centre): a thumb each.
void TouchPedalButtons(GamePlayBuild& b, GameObject* controls) {
    UiKit& ui = b.ui;
    auto* touch = b.engine.CreateObject("TouchPedals", b.screen)->AddComponent<TouchPedals>();
    touch->pedals = ui.Group(controls, "touchPedals");
    touch->leftButton = ui.TextButton(touch->pedals, "SteerLeftButton", LabelId{"controls.steerLeft"},
                                      {24, 604, 110, 100}, ui::kQuietButton);
    touch->rightButton = ui.TextButton(touch->pedals, "SteerRightButton", LabelId{"controls.steerRight"},
                                       {146, 604, 110, 100}, ui::kQuietButton);
    touch->brakeButton =
        ui.TextButton(touch->pedals, "BrakePedal", LabelId{"hud.brake"}, {760, 470, 100, 116}, ui::kStopButton);
    touch->throttleButton = ui.TextButton(touch->pedals, "ThrottlePedal", LabelId{"controls.throttle"},
                                          {872, 440, 100, 146}, ui::kGoButton);
    const auto hold = [touch](Button* button, const char* down, const char* up) {
        BindPress(&button->gameObject(), touch, down);
        BindRelease(&button->gameObject(), touch, up);
    };
    hold(touch->leftButton, "LeftDown", "LeftUp");
    hold(touch->rightButton, "RightDown", "RightUp");
    hold(touch->brakeButton, "BrakeDown", "BrakeUp");
    hold(touch->throttleButton, "ThrottleDown", "ThrottleUp");
}

}  // namespace

void BuildDrivingControls(GamePlayBuild& b) {
    GameObject* controls = b.ui.Group(b.screen, "controls");
    b.setting->controls = controls;
    LeftControls(b, controls);
    RightControls(b, controls);
    TouchPedalButtons(b, controls);
    DoorButton(b);
    EngineStartButton(b);
}

}  // namespace bus
