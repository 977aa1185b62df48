// A bus model's garage display: the model on its stand (its body in the preview material, one
// object per tyre style), its name, and its BusSelection record filled from content, with the paint and tyre swatches (each with
// its lock mark as first child and its price below), the select and buy buttons of both, and the
// price line for a locked preview. Hidden until the pause screen shows the display.
#include <string>
#include <vector>

#include "content/bus_model.h"
#include "economy/bus_selection.h"
#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_play/bus_parts.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/garage_layout.h"
#include "scenes/scene_art.h"
#include "scenes/ui/button_binding.h"

namespace bus {

namespace {

namespace gl = garage_layout;

void Figures(BusSelection& r, const BusModel& model) {
    const BusSelectionFigures& f = model.selection;
    r.busSpeedMax = f.busSpeedMax;
    r.busPowerMax = f.busPowerMax;
    r.busPessengerCapcity = f.busPessengerCapcity;
    r.totalGear = f.totalGear;
    r.isGearSystemAuto = f.isGearSystemAuto;
    r.isEco = f.isEco;
    r.isCrouse = f.isCrouse;
    r.isAutoLights = f.isAutoLights;
    r.isAbs = f.isAbs;
    r.isEsp = f.isEsp;
}

// A swatch: the button (its face the style's colour), its lock mark first, then its price and
// the bar that marks it while it is on preview (clicks go through it to the button).
Button* Swatch(GamePlayBuild& b, GameObject* display, const std::string& name, UiRect rect, UiRect priceRect,
               const Sprite* face, int price, Text*& priceText, std::vector<GameObject*>& marks) {
    UiKit& ui = b.ui;
    Button* button = ui.MakeButton(display, name, rect, Color{1, 1, 1, 1}, face);
    ui.Picture(&button->gameObject(), "Lock", {rect.x + rect.w - 18, rect.y + 2, 16, 16}, Art("lockIcon"));
    priceText = ui.Label(&button->gameObject(), "Price", std::to_string(price), priceRect, 14);
    Image* mark = ui.Panel(&button->gameObject(), "Previewed", {rect.x, rect.y + rect.h - 6, rect.w, 6}, ui::kTitleInk);
    mark->raycastTarget = false;
    mark->gameObject().SetActive(false);
    marks.push_back(&mark->gameObject());
    return button;
}

}  // namespace

GameObject* BuildGarageDisplay(GamePlayBuild& b, const BusModel& model) {
    BusSetting& s = *b.setting;
    UiKit& ui = b.ui;
    GameObject* display =
        b.engine.CreateObject("Garage Display " + std::to_string(model.index) + " " + model.name, b.garage);
    auto* r = display->AddComponent<BusSelection>();
    Figures(*r, model);

    // The model's body shows the preview material while the garage is open.
    GameObject* stand = b.engine.CreateObject("Model", display);
    r->mainMaterial = PaintMaterial(model);
    r->dummyMaterial = PreviewMaterial(model);
    r->meshRenderer = AddBodyLook(stand, model, r->dummyMaterial);
    for (std::size_t k = 0; k < model.tyres.size(); ++k) {
        GameObject* style = b.engine.CreateObject("Tyre " + std::to_string(k) + " " + model.tyres[k].name, stand);
        style->SetActive(k == 0);
        AddWheelLook(style, model.tyres[k]);
        r->playerTire.push_back(style);
    }

    ui.order = ui::kDialogOrder;
    ui.Label(display, "ModelName", model.name, gl::ModelName(), 30, TextAlign::Center, ui::kTitleInk);

    for (std::size_t k = 0; k < model.paints.size(); ++k) {
        const CustomStyle& paint = model.paints[k];
        const Sprite* sprite = PaintSprite(model, k);
        const int i = static_cast<int>(k);
        Text* price = nullptr;
        Button* button = Swatch(b, display, "Paint " + std::to_string(k) + " " + paint.name, gl::PaintButton(i),
                                gl::PaintPrice(i), sprite, paint.price, price, r->texturePreviewMark);
        BindButton(&button->gameObject(), &s, "ChangeColor", i);
        r->textureButton.push_back(button);
        r->texturePrice.push_back(paint.price);
        r->texturePriceText.push_back(price);
        r->playerTexture.push_back(sprite);
    }
    for (std::size_t k = 0; k < model.tyres.size(); ++k) {
        const CustomStyle& tyre = model.tyres[k];
        // The swatch shows the rim, which is what tells the styles apart.
        const Sprite* sprite = ColourSprite("tyre " + std::to_string(model.index) + " " + std::to_string(k),
                                            HexColor(tyre.rim));
        const int i = static_cast<int>(k);
        Text* price = nullptr;
        Button* button = Swatch(b, display, "Tyre Style " + std::to_string(k) + " " + tyre.name, gl::TyreButton(i),
                                gl::TyrePrice(i), sprite, tyre.price, price, r->tirePreviewMark);
        BindButton(&button->gameObject(), &s, "ChangeTire", i);
        r->tireButton.push_back(button);
        r->tirePrice.push_back(tyre.price);
        r->tirePriceText.push_back(price);
    }

    struct Action {
        GameObject** field;
        const char* name;
        LabelId wording;
        UiRect rect;
        const char* op;
        Color face;
    };
    const Action actions[] = {
        {&r->textureSelectButton, "textureSelectButton", LabelId{"garage.usePaint"}, gl::PaintSelect(), "SelectTexture",
         ui::kGoButton},
        {&r->texturePurchaseButton, "texturePurchaseButton", LabelId{"garage.buyPaint"}, gl::PaintBuy(), "BuyTexture",
         ui::kButton},
        {&r->tireSelectButton, "tireSelectButton", LabelId{"garage.useTyres"}, gl::TyreSelect(), "SelectTire",
         ui::kGoButton},
        {&r->tirePurchaseButton, "tirePurchaseButton", LabelId{"garage.buyTyres"}, gl::TyreBuy(), "BuyTire",
         ui::kButton},
    };
    for (const Action& a : actions) {
        Button* button = ui.TextButton(display, a.name, a.wording, a.rect, a.face);
        BindButton(&button->gameObject(), &s, a.op);
        *a.field = &button->gameObject();
    }
    r->PriceText = ui.Label(display, "PriceText", "", gl::PreviewPrice(), 20, TextAlign::Center, ui::kTitleInk);
    r->lowCoinsPanel = s.lowMoneyPanel;
    ui.order = ui::kScreenOrder;

    // The garage's bus picture shows the model in its first paint.
    r->uiSprite.push_back(ColourSprite("garage bus " + std::to_string(model.index),
                                       model.paints.empty() ? Color{} : HexColor(model.paints.front().colour)));

    display->SetActive(false);
    return display;
}

}  // namespace bus
