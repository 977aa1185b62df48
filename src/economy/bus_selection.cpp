// BusSelection: its fields by name, and the paint and tyre customisation of the bus on display.
//
// Previews change only the display: a paint goes into the preview material, a tyre style is the
// one style object shown on the display model. Selecting a paint copies the preview into the
// bus's own material (the drivable bus shows it at once; it is not stored); selecting a tyre
// style stores it for the bus on display, and the drivable bus fits it when it is next activated
// (BusSettingHelper::ActiveTire). Indexes come from the buttons, the stored style or the current
// paint, and each is checked against its list: a bad one is logged and changes nothing.
#include "economy/bus_selection.h"

#include <string>

#include "economy/garage_fields.h"
#include "level/bus_setting.h"
#include "level/level_store.h"
#include "platform/anim/material.h"
#include "platform/anim/mesh_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/show.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"

namespace bus {

#define FIELD(name) .Field(#name, &BusSelection::name)
#define OP(name) .Op(#name, &BusSelection::name)

// The two materials are writable assets, which the registry does not hold; the renderer and the
// tests reach them directly.
void BusSelection::Describe(ClassBuilder<BusSelection>& b) {
    b FIELD(busSpeedMax) FIELD(busPowerMax) FIELD(busPessengerCapcity) FIELD(totalGear)
        FIELD(isGearSystemAuto) FIELD(isEco) FIELD(isCrouse) FIELD(isAutoLights) FIELD(isAbs) FIELD(isEsp)
        FIELD(textureButton) FIELD(tireButton) FIELD(texturePrice)
        FIELD(meshRenderer) FIELD(PriceText) FIELD(playerTexture) FIELD(texturePriceText) FIELD(textureSelectButton)
        FIELD(texturePurchaseButton) FIELD(lowCoinsPanel) FIELD(tirePrice) FIELD(playerTire) FIELD(tirePriceText)
        FIELD(uiSprite) FIELD(tireSelectButton) FIELD(tirePurchaseButton) FIELD(texturePreviewMark)
        FIELD(tirePreviewMark) FIELD(tireIndex) FIELD(textureIndex);
    b OP(ActiveForChange) OP(ChangeTexture) OP(ChangeTire) OP(UnlcokTexture) OP(UnlcokTire)
        OP(SelectChangeTexture) OP(SelectChangeTire) OP(TextureLocker) OP(TireLocker) OP(changeSprite);
}

#undef FIELD
#undef OP

namespace {

// Style 0 and paint 0 of the first six buses are always owned.
constexpr int kAlwaysOwnedBuses = 6;

int Bus() { return GarageFields::selectedBusIndex; }

bool InRange(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

void SetText(Text* t, std::string value) {
    if (t) t->text = std::move(value);
}

void PriceLabels(const std::vector<Text*>& labels, const std::vector<int>& prices) {
    for (std::size_t k = 0; k < labels.size() && k < prices.size(); ++k) SetText(labels[k], std::to_string(prices[k]));
}

}  // namespace

void BusSelection::OnEnabled() {
    ActiveForChange();
    // The preview opens on what the bus wears: its fitted tyre style and its own paint. The
    // stored style is a tyre index and never a paint index.
    ChangeTire(StoredIndex(engine(), keys::TireKey(Bus()).c_str(), playerTire.size()));
    ChangeTexture(CurrentPaint());
}

void BusSelection::OnSceneStart() {
    TextureLocker();
    TireLocker();
    KeyValueStore& store = LevelStore(engine());
    for (const std::string& key : AlwaysOwnedKeys()) store.WriteString(key, keys::kUnlocked);
    PriceLabels(tirePriceText, tirePrice);
    PriceLabels(texturePriceText, texturePrice);
    // The preview was set up on enabling, before those keys: on the very first start it offered
    // the free style 0 and paint 0 for sale, so it is refreshed now that they are owned.
    ChangeTexture(textureIndex);
    ChangeTire(tireIndex);
}

const std::vector<std::string>& BusSelection::AlwaysOwnedKeys() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (int bus = 0; bus < kAlwaysOwnedBuses; ++bus) {
            out.push_back(keys::TireStyleKey(bus, 0));
            out.push_back(keys::TextureKey(bus, 0));
        }
        return out;
    }();
    return list;
}

int BusSelection::CurrentPaint() const {
    if (!mainMaterial) return 0;
    for (std::size_t k = 0; k < playerTexture.size(); ++k)
        if (playerTexture[k] == mainMaterial->mainTexture) return static_cast<int>(k);
    return 0;
}

void BusSelection::ActiveForChange() {
    if (dummyMaterial && mainMaterial) dummyMaterial->mainTexture = mainMaterial->mainTexture;
    if (meshRenderer) meshRenderer->material = dummyMaterial;
}

void BusSelection::Lockers(const std::vector<Button*>& buttons, const char* prefix) {
    const KeyValueStore& store = LevelStore(engine());
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        Button* button = buttons[k];
        if (!button) continue;
        // Locked styles stay usable, so they can be previewed.
        button->interactable = true;
        const std::string key = prefix + std::to_string(Bus()) + std::to_string(k);
        const bool owned = store.ReadStringRef(key) == keys::kUnlocked;
        const auto& children = button->gameObject().children();
        if (!children.empty()) children.front()->SetActive(!owned);
        engine().log().Write(owned ? key : std::string("locked"));
    }
}

void BusSelection::TextureLocker() { Lockers(textureButton, "Texture"); }
void BusSelection::TireLocker() { Lockers(tireButton, "Tire"); }

void BusSelection::MarkPreviewed(const std::vector<GameObject*>& marks, int index) {
    for (std::size_t k = 0; k < marks.size(); ++k) Show(marks[k], static_cast<int>(k) == index);
}

void BusSelection::PreviewButtons(bool owned, int price, GameObject* select, GameObject* purchase) {
    if (!owned) SetText(PriceText, std::to_string(price));
    Show(select, owned);
    Show(purchase, !owned);
}

void BusSelection::ChangeTexture(int index) {
    if (!InRange(index, playerTexture.size())) {
        engine().log().Write("ChangeTexture: no paint " + std::to_string(index));
        return;
    }
    textureIndex = index;
    if (dummyMaterial) dummyMaterial->mainTexture = playerTexture[index];
    // After a selection the body shows the bus's own paint; a new preview shows on it again.
    if (meshRenderer) meshRenderer->material = dummyMaterial;
    MarkPreviewed(texturePreviewMark, index);
    const std::string& owned = LevelStore(engine()).ReadStringRef(keys::TextureKey(Bus(), index));
    engine().log().Write(owned);
    PreviewButtons(owned == keys::kUnlocked, InRange(index, texturePrice.size()) ? texturePrice[index] : 0,
                   textureSelectButton, texturePurchaseButton);
    TextureLocker();
    PriceLabels(texturePriceText, texturePrice);
}

void BusSelection::ChangeTire(int index) {
    if (!InRange(index, playerTire.size())) {
        engine().log().Write("ChangeTire: no tyre style " + std::to_string(index));
        return;
    }
    tireIndex = index;
    for (GameObject* style : playerTire) Show(style, false);
    Show(playerTire[index], true);
    MarkPreviewed(tirePreviewMark, index);
    const bool owned = LevelStore(engine()).ReadStringRef(keys::TireStyleKey(Bus(), index)) == keys::kUnlocked;
    PreviewButtons(owned, InRange(index, tirePrice.size()) ? tirePrice[index] : 0, tireSelectButton,
                   tirePurchaseButton);
    TireLocker();
    PriceLabels(tirePriceText, tirePrice);
}

// Pays for the style and marks it owned; too little money shows the low-money panel instead.
void BusSelection::Buy(const std::vector<int>& prices, int index, const std::string& key, const char* logPrefix) {
    if (!InRange(index, prices.size())) return;
    KeyValueStore& store = LevelStore(engine());
    const int money = store.ReadInt(keys::kMoney);
    if (money < prices[index]) {
        Show(lowCoinsPanel, true);
        return;
    }
    store.WriteInt(keys::kMoney, money - prices[index]);
    store.WriteString(key, keys::kUnlocked);
    engine().log().Write(logPrefix + store.ReadStringRef(key));
}

void BusSelection::UnlcokTexture() {
    Buy(texturePrice, textureIndex, keys::TextureKey(Bus(), textureIndex), "Texture");
    TextureLocker();
    ChangeTexture(textureIndex);
    if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) setting->UpdateText();
}

void BusSelection::UnlcokTire() {
    Buy(tirePrice, tireIndex, keys::TireStyleKey(Bus(), tireIndex), "Tire");
    TireLocker();
    ChangeTire(tireIndex);
    if (BusSetting* setting = engine().FindFirstActive<BusSetting>()) setting->UpdateText();
}

void BusSelection::SelectChangeTexture() {
    if (mainMaterial && dummyMaterial) mainMaterial->mainTexture = dummyMaterial->mainTexture;
    if (meshRenderer) meshRenderer->material = mainMaterial;
}

void BusSelection::SelectChangeTire() {
    // Stored for the bus on display, whose style list tireIndex indexes: the bus driven may have
    // fewer styles, and a style bought for one bus is not owned for another.
    LevelStore(engine()).WriteInt(keys::TireKey(Bus()), tireIndex);
}

void BusSelection::changeSprite() {}

}  // namespace bus
