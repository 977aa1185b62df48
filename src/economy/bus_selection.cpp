// BusSelection: its fields by name, and its customisation operations. The paint and tyre feature
// builds those here; until then each only logs that it was requested.
#include "economy/bus_selection.h"

#include "level/requested.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace bus {

#define FIELD(name) .Field(#name, &BusSelection::name)
#define OP(name) .Op(#name, &BusSelection::name)

void BusSelection::Describe(ClassBuilder<BusSelection>& b) {
    b FIELD(busSpeedMax) FIELD(busPowerMax) FIELD(busPessengerCapcity) FIELD(totalGear)
        FIELD(isGearSystemAuto) FIELD(isEco) FIELD(isCrouse) FIELD(isAutoLights) FIELD(isAbs) FIELD(isEsp)
        FIELD(textureButton) FIELD(tireButton) FIELD(texturePrice) FIELD(PriceText) FIELD(playerTexture)
        FIELD(texturePriceText) FIELD(textureSelectButton) FIELD(texturePurchaseButton) FIELD(lowCoinsPanel)
        FIELD(tirePrice) FIELD(playerTire) FIELD(tirePriceText) FIELD(uiSprite) FIELD(tireSelectButton)
        FIELD(tirePurchaseButton) FIELD(tireIndex) FIELD(textureIndex);
    b OP(ActiveForChange) OP(ChangeTexture) OP(ChangeTire) OP(UnlcokTexture) OP(UnlcokTire)
        OP(SelectChangeTexture) OP(SelectChangeTire) OP(TextureLocker) OP(TireLocker) OP(changeSprite);
}

#undef FIELD
#undef OP

void BusSelection::ActiveForChange() { LogRequested(*this, "ActiveForChange"); }
void BusSelection::ChangeTexture(int) { LogRequested(*this, "ChangeTexture"); }
void BusSelection::ChangeTire(int) { LogRequested(*this, "ChangeTire"); }
void BusSelection::UnlcokTexture() { LogRequested(*this, "UnlcokTexture"); }
void BusSelection::UnlcokTire() { LogRequested(*this, "UnlcokTire"); }
void BusSelection::SelectChangeTexture() { LogRequested(*this, "SelectChangeTexture"); }
void BusSelection::SelectChangeTire() { LogRequested(*this, "SelectChangeTire"); }
void BusSelection::TextureLocker() { LogRequested(*this, "TextureLocker"); }
void BusSelection::TireLocker() { LogRequested(*this, "TireLocker"); }

void BusSelection::changeSprite() {}

}  // namespace bus
