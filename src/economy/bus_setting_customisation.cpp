// BusSetting: the garage buttons for paints and tyre styles, forwarded to the record of the bus
// on display. ChangeTire(int) previews a tyre style; ChangeTire() is the tyre change of a station.
#include "economy/bus_selection.h"
#include "level/bus_setting.h"
#include "platform/core/game_object.h"

namespace bus {

namespace {

BusSelection* Shown(BusSetting& s) {
    const int i = BusSetting::selectedBusIndex;
    GameObject* display = i >= 0 && i < static_cast<int>(s.BusesSelection.size()) ? s.BusesSelection[i] : nullptr;
    return display ? display->GetComponent<BusSelection>() : nullptr;
}

}  // namespace

void BusSetting::ChangeColor(int index) {
    if (BusSelection* r = Shown(*this)) r->ChangeTexture(index);
}
void BusSetting::ChangeTire(int index) {
    if (BusSelection* r = Shown(*this)) r->ChangeTire(index);
}
void BusSetting::BuyTexture() {
    if (BusSelection* r = Shown(*this)) r->UnlcokTexture();
}
void BusSetting::BuyTire() {
    if (BusSelection* r = Shown(*this)) r->UnlcokTire();
}
void BusSetting::SelectTexture() {
    if (BusSelection* r = Shown(*this)) r->SelectChangeTexture();
}
void BusSetting::SelectTire() {
    if (BusSelection* r = Shown(*this)) r->SelectChangeTire();
}

}  // namespace bus
