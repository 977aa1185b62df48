// The flat dashboard at the bottom of the driving screen: speed, gear letter and lamps, park,
// indicators, hazard and fuel lamps, the touch-scheme list and the indicator's ticking. The
// objects carry the dashboard display's field names; the display and the readings it takes them
// from sit on an object of their own beside it. The bus's own warning lamps are laid over its top row (see the bus).
#include "controls/dashboard_display.h"
#include "level/bus_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_dashboard_readings.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/scene_art.h"

namespace bus {

namespace {
constexpr UiRect kDashboard{320, 596, 640, 118};
}

void BuildDashboard(GamePlayBuild& b) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    const UiRect& d = kDashboard;

    Image* back = ui.Panel(b.screen, "mainDashboard", d, ui::kHudBox);
    GameObject* dash = &back->gameObject();
    s.mainDashboard = dash;
    // The display runs beside the flat dashboard, not on it: the driver's seat hides the flat
    // one, and the bus's own gear letter and lamps, which the display keeps, are what the driver
    // sees there (the indicator ticks on too).
    GameObject* host = b.engine.CreateObject("DashboardDisplay", b.screen);
    host->AddComponent<VehicleDashboardReadings>();
    auto* display = host->AddComponent<DashboardDisplay>();
    display->parkOn = Art("parkOn");
    display->parkOff = Art("parkOff");
    display->leftIndicatorOn = Art("indicatorLeftOn");
    display->leftIndicatorOff = Art("indicatorLeftOff");
    display->rightIndicatorOn = Art("indicatorRightOn");
    display->rightIndicatorOff = Art("indicatorRightOff");
    display->hazardOn = Art("hazardOn");
    display->hazardOff = Art("hazardOff");
    ui.order = 1;  // above its own background

    // Top row: the bus's own lamps (see the bus), then the touch-scheme list at its right end.
    auto* schemes = ui.Group(dash, "mobileControllers")->AddComponent<Dropdown>();
    schemes->rect = UiKit::At(d, 504, 4, 130, 26);
    schemes->order = ui.order;
    for (const char* option : {"Touch Buttons", "Steering Wheel", "Gyro Tilt"}) schemes->AddOption(option);
    schemes->interactable = false;  // the display enables it for the mobile controller type
    display->mobileControllers = schemes;

    // Bottom row: indicators either side of the speed, gear letter and lamps, park, hazard, fuel.
    const float lampY = 50;
    display->leftIndicator = ui.Picture(dash, "leftIndicator", UiKit::At(d, 10, lampY, 40, 40), Art("indicatorLeftOff"));
    display->KMHLabel = ui.Label(dash, "KMHLabel", "0\nKMH", UiKit::At(d, 56, 34, 120, 80), 22);
    display->GearLabel =
        ui.Label(dash, "GearLabel", "N", UiKit::At(d, 180, 34, 56, 80), 36, TextAlign::Center, ui::kTitleInk);
    const char* lamps[] = {"DGear", "NGear", "RGear"};
    const char* letters[] = {"D", "N", "R"};
    const LabelId letterIds[] = {LabelId{"hud.gearD"}, LabelId{"hud.gearN"}, LabelId{"hud.gearR"}};
    for (int i = 0; i < 3; ++i) {
        const UiRect lamp = UiKit::At(d, 242 + 38.0f * static_cast<float>(i), lampY + 7, 34, 26);
        Image* image = ui.Panel(dash, lamps[i], lamp, Color{1, 1, 1, 1});
        image->raycastTarget = false;
        (i == 0 ? display->DGear : i == 1 ? display->NGear : display->RGear) = image;
        ui.order = 2;
        ui.Label(&image->gameObject(), std::string("Label ") + letters[i], letterIds[i], lamp, 17, TextAlign::Center,
                 Color{0.1f, 0.1f, 0.1f, 1});
        ui.order = 1;
    }
    display->Park = ui.Picture(dash, "Park", UiKit::At(d, 362, lampY, 40, 40), Art("parkOff"));
    display->hazard = ui.Picture(dash, "hazard", UiKit::At(d, 408, lampY, 40, 40), Art("hazardOff"));
    display->rightIndicator =
        ui.Picture(dash, "rightIndicator", UiKit::At(d, 454, lampY, 40, 40), Art("indicatorRightOff"));
    Image* fuelLamp = ui.Panel(dash, "fuelIndicator", UiKit::At(d, 500, lampY, 40, 40), Color{1, 1, 1, 1});
    fuelLamp->sprite = Art("fuelGauge");
    fuelLamp->raycastTarget = false;
    display->fuelIndicator = fuelLamp;

    auto* tick = ui.Group(host, "indicatorSound")->AddComponent<AudioSource>();
    tick->clip = Sound("indicatorTick");
    tick->loop = true;
    display->indicatorSound = tick;
    ui.order = ui::kScreenOrder;
}

}  // namespace bus
