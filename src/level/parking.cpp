// Parking: the ring, the completion of the level (unlock, distances, engine wear, dirty bus, no
// resume) and the hand-over to the level controller's results.
//
// Completion runs at most once per spot, whichever path comes first: the ring filling up or the
// door button after the drop-off. It freezes the bus but keeps its body dynamic, so the frozen bus
// still stands in the spot and the ring keeps receiving stays; isComplete turns those away.
#include "level/parking.h"

#include <climits>

#include "level/bus_setting.h"
#include "level/level_store.h"
#include "level/route_trigger.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "state/stored_keys.h"

namespace bus {

namespace {

// Engine condition after a level, by "BusDistance" (units since the last service). A level that
// ends outside every band leaves the engine as it was, even one that jumped over a band.
struct WearBand {
    int from, to;  // inclusive
    int enginePower;
};
constexpr WearBand kWearBands[] = {
    {800, 1000, 90}, {1800, 2000, 80}, {2800, 3000, 70}, {3800, 4000, 60}, {4800, 5000, 50}};

// The level's units truncated toward zero; a broken meter (negative, NaN, huge) adds nothing odd.
int WholeUnits(float fare) {
    if (!(fare > 0)) return 0;
    if (fare >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(fare);
}

void AddToKey(KeyValueStore& store, const char* key, int units) {
    const long long sum = static_cast<long long>(store.ReadInt(key)) + units;
    store.WriteInt(key, sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
}

}  // namespace

void Parking::Describe(ClassBuilder<Parking>& b) {
    b.Field("parkingImage", &Parking::parkingImage)
        .Field("isComplete", &Parking::isComplete)
        .Field("busSetting", &Parking::busSetting)
        .Field("unlockedCityName", &Parking::unlockedCityName)
        .Op("Complete", &Parking::Complete);
}

void Parking::OnSceneStart() {
    // isComplete starts false and only a completion sets it; it is not cleared here, because the
    // door may complete the level in the frame that shows this spot, before its start runs.
    busSetting = engine().FindFirstActive<BusSetting>();
}

void Parking::OnTriggerStay(Collider& other) {
    if (!route::IsBus(other)) return;
    fill_ += kFillPerStep;  // single precision: 100 steps make 0.99999934, the 101st is full
    if (fill_ > 1) fill_ = 1;
    if (parkingImage) {
        parkingImage->SetFillAmount(fill_);
        parkingImage->gameObject().SetActive(true);
    }
    if (fill_ >= 1.0f && !isComplete) CompleteLevel(other.attachedRigidbody());
}

void Parking::OnTriggerLeave(Collider& other) {
    if (!route::IsBus(other)) return;
    fill_ = 0;
    if (parkingImage) {
        parkingImage->SetFillAmount(0);
        parkingImage->gameObject().SetActive(false);
    }
}

void Parking::Complete() {
    if (!busSetting) busSetting = engine().FindFirstActive<BusSetting>();
    GameObject* bus = busSetting ? busSetting->Bus : nullptr;
    CompleteLevel(bus ? bus->GetComponent<Rigidbody>() : nullptr);
    engine().log().Write(unlockedCityName);
}

void Parking::CompleteLevel(Rigidbody* bus) {
    if (isComplete) return;
    if (!busSetting) busSetting = engine().FindFirstActive<BusSetting>();
    KeyValueStore& store = LevelStore(engine());

    store.WriteString(unlockedCityName, keys::kUnlocked);
    if (busSetting) busSetting->levelActiveName = unlockedCityName;
    if (bus) bus->SetFrozen(true);
    isComplete = true;

    if (busSetting) {
        const int units = WholeUnits(busSetting->totalFare);
        AddToKey(store, keys::kBusDistance, units);
        AddToKey(store, keys::kTireDistance, units);
        AddToKey(store, keys::kDistance, units);
        // Those units live in "Distance" now; the counter shows "Distance" plus totalFare, so
        // leaving them in totalFare as well would show them twice. The fraction stays.
        busSetting->totalFare -= static_cast<float>(units);
        busSetting->LevelComplete();
    } else {
        engine().log().Write(gameObject().name + ": no level controller; no distances or results");
    }

    const int busDistance = store.ReadInt(keys::kBusDistance);
    for (const WearBand& band : kWearBands)
        if (busDistance >= band.from && busDistance <= band.to) store.WriteInt(keys::kEnginePower, band.enginePower);

    if (busSetting) busSetting->UpdateText();
    BusSetting::isWashAble = true;
    store.WriteString(keys::kSave, keys::kNo);
    store.WriteString(keys::kSecondCity, keys::kNo);
}

}  // namespace bus
