// The bus garage in the real game-play scene with the shipped buses: browsing, buying and
// selecting buses, the figures panel, the advertisement's reward, paints and tyre styles, and
// the bus driven after the pause.
#include <gtest/gtest.h>

#include <string>

#include "common/game_scene_fixture.h"
#include "economy/bus_selection.h"
#include "platform/anim/material.h"
#include "platform/anim/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {
namespace {

// Loads the game-play scene, pauses it and works the garage through BusSetting, then compares
// three places: the key-value store, the panel's texts and the BusSelection record of the bus on
// display. Browsing moves only the static selectedBusIndex and the panel; selecting writes the
// choice to the store; the driven bus changes on the resume. The tests therefore keep the bus on
// display, the bus selected and the bus driven apart, often as three different indices. OpenGarage
// has to run before any helper that uses `s`, and ownership written by hand goes in before
// browsing to that bus.
class Garage : public GameSceneTest {
protected:
    // The level driven with `bus`, then paused: the garage shows that bus.
    void OpenGarage(int bus = 0, int money = 0) {
        MaterialBank::Shared().Clear();  // each test starts as a fresh app run would
        save->WriteInt(keys::kLevel, 0);
        save->WriteInt(keys::kSelectedBus, bus);
        save->WriteInt(keys::kMoney, money);
        // At 100 the engine asks for no oil service, so no maintenance request for it is raised
        // before the pause.
        save->WriteInt(keys::kEnginePower, 100);
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        std::vector<BusSetting*> all;
        engine.FindAll(all);
        // Taking the front is only meaningful while the scene holds a single BusSetting; a second
        // one would leave it open which garage the test works on.
        ASSERT_EQ(all.size(), 1u);
        s = all.front();
        // The level makes its first task's choice after one second, so 1.2 s puts the pause behind
        // that choice.
        Advance(1.2);
        s->Pause();
        Frames(2);  // the display's start
    }
    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // line. A button that is there but refuses the click counts as a failure too.
    static void Press(GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->GetComponent<Button>()->Click()) << o->name << " did not react";
    }
    // The index and the component are not checked, so `bus` must be one of the displays, 0 to 5.
    // The reference points into the loaded scene and must not be used after the scene is replaced.
    BusSelection& Record(int bus) { return *s->BusesSelection[bus]->GetComponent<BusSelection>(); }
    const BusModel& Model(int bus) const { return content.buses[bus]; }
    // Steps one bus at a time, so going from 0 to 2 calls NextBus twice and refreshes the panel
    // for bus 1 on the way. `bus` must be within 0 to 5: a step past either end leaves the index
    // as it is, and the loop would never finish.
    void Browse(int bus) {
        while (BusSetting::selectedBusIndex < bus) s->NextBus();
        while (BusSetting::selectedBusIndex > bus) s->PreviouseBus();
    }
    int Money() const { return save->ReadInt(keys::kMoney); }
    // Writes the unlock mark straight into the store, without a price or a purchase. An open panel
    // is not refreshed by it, so browse to the bus afterwards.
    void Own(int bus) { save->WriteString(keys::SelectedBusKey(bus), keys::kUnlocked); }
    void Resume() {
        s->Resume();
        Advance(0.1);  // the activated bus's set-up
    }

    // Owned by the scene, not by the fixture; every OpenGarage points it at the newly loaded one.
    BusSetting* s = nullptr;
};

TEST_F(Garage, BrowsingOneBusAtATimeStopsAtBothEnds) {
    OpenGarage();
    const int last = static_cast<int>(s->BusesSelection.size()) - 1;
    ASSERT_EQ(last, 5);
    EXPECT_FALSE(Shown(s->previouse));
    // The button is hidden at bus 0, so the method is called directly to show that the index
    // itself stops at 0 and not just the button.
    s->PreviouseBus();
    EXPECT_EQ(BusSetting::selectedBusIndex, 0);
    EXPECT_TRUE(Shown(s->BusesSelection[0]));

    for (int i = 1; i <= last; ++i) {
        Press(s->nextSelection);
        EXPECT_EQ(BusSetting::selectedBusIndex, i);
        // Checks all six displays at every step: at i = 2 only display 2 may be shown, which
        // catches an earlier model left on under the new one.
        for (int k = 0; k <= last; ++k) EXPECT_EQ(Shown(s->BusesSelection[k]), k == i) << "at " << i << ", display " << k;
        EXPECT_TRUE(Shown(s->previouse));
        EXPECT_EQ(s->busSelection, &Record(i));
        EXPECT_EQ(s->maxSpeedText->text, std::to_string(Model(i).selection.busSpeedMax));
        EXPECT_EQ(s->enginePowerText->text, std::to_string(Model(i).selection.busPowerMax));
        EXPECT_EQ(s->pessengerCapacityText->text, std::to_string(Model(i).selection.busPessengerCapcity));
        EXPECT_EQ(s->gearSystem->text, Model(i).selection.isGearSystemAuto ? "Yes" : "No");
        EXPECT_EQ(s->espText->text, Model(i).selection.isEsp ? "Yes" : "No");
    }
    EXPECT_FALSE(Shown(s->nextSelection));
    s->NextBus();
    EXPECT_EQ(BusSetting::selectedBusIndex, last) << "Next at the last bus does nothing";
    Press(s->previouse);
    EXPECT_EQ(BusSetting::selectedBusIndex, last - 1);
    EXPECT_TRUE(Shown(s->nextSelection));
}

// Three purses around the price: one short is refused and keeps its money, the exact price leaves
// 0, and ten more leaves 10. Lock, price text, select button and store have to agree in each case.
TEST_F(Garage, ABusNotOwnedShowsLockPriceAndBuyAndBuyingDoesNotSelectIt) {
    const int price = content.buses[2].price;
    struct Case {
        int money;
        bool bought;
    };
    for (const Case c : {Case{price - 1, false}, Case{price, true}, Case{price + 10, true}}) {
        SCOPED_TRACE(c.money);
        save = KeyValueStore::InMemory();
        // The engine keeps a plain pointer to the store, so it must be set again once `save` holds
        // a new one. Without a new store per case, the purchase in the second would leave bus 2
        // owned in the third.
        engine.store = save.get();
        OpenGarage(0, c.money);
        EXPECT_EQ(s->priceText->text, "0") << "bus 0 is driven at first but not owned";
        Browse(2);
        EXPECT_EQ(s->priceText->text, std::to_string(price));
        EXPECT_TRUE(Shown(s->lockIcon));
        EXPECT_TRUE(Shown(s->buyBus));
        EXPECT_FALSE(Shown(s->selectBus));

        Press(s->buyBus);
        EXPECT_EQ(Money(), c.bought ? c.money - price : c.money);
        EXPECT_EQ(Shown(s->lowMoneyPanel), !c.bought);
        EXPECT_EQ(save->ReadString(keys::SelectedBusKey(2)), c.bought ? "unlocked" : "");
        EXPECT_EQ(s->priceText->text, c.bought ? "Unlcoked" : std::to_string(price));
        EXPECT_EQ(Shown(s->selectBus), c.bought);
        EXPECT_EQ(Shown(s->lockIcon), !c.bought);
        EXPECT_EQ(s->totalMoneyText->text, std::to_string(Money()));
        EXPECT_EQ(save->ReadInt(keys::kSelectedBus), 0) << "buying never selects";
        Resume();
        EXPECT_EQ(s->Bus, s->Buses[0]);
        // Removes this case's objects before the next OpenGarage, which insists on exactly one
        // BusSetting.
        engine.DestroyAllObjects();
    }
}

// Uses three indices at once: bus 0 is driven, bus 3 is selected and bus 5 is the last one looked
// at. The resume must follow the stored 3, for the bus itself as well as for its speed, gears and
// capacity.
TEST_F(Garage, TheSelectedBusIsDrivenWithItsOwnFiguresNotTheLastOneBrowsed) {
    OpenGarage(0);
    Own(3);
    Browse(3);
    ASSERT_TRUE(Shown(s->selectBus));
    Press(s->selectBus);
    EXPECT_EQ(save->ReadInt(keys::kSelectedBus), 3);
    EXPECT_EQ(s->Bus, s->Buses[0]) << "the swap waits for the resume";
    Browse(5);  // an expensive bus, looked at and left
    Resume();

    ASSERT_EQ(s->Bus, s->Buses[3]);
    EXPECT_FALSE(Shown(s->Buses[0]));
    EXPECT_EQ(s->busSelection, &Record(3));
    EXPECT_FLOAT_EQ(s->controllerV3->topSpeed, static_cast<float>(Model(3).selection.busSpeedMax));
    EXPECT_EQ(s->controllerV3->gearCount, Model(3).selection.totalGear);
    EXPECT_EQ(s->busSettingHelper->pessengerCapacity, Model(3).selection.busPessengerCapcity);
}

TEST_F(Garage, BrowsingLeavesTheDrivingControlsOfTheManualBusAlone) {
    // These pin the shipped figures the test leans on. If bus 3 were automatic too, the checks
    // after browsing would pass without proving that its controls were left alone.
    ASSERT_FALSE(content.buses[3].selection.isGearSystemAuto);
    ASSERT_TRUE(content.buses[1].selection.isGearSystemAuto);
    ASSERT_TRUE(content.buses[2].selection.isEco);
    OpenGarage(3);  // the manual bus is the one driven
    Browse(2);
    EXPECT_FALSE(VehicleInputSettings::Instance().automaticGear);
    // activeSelf reads the object's own switch, so the check holds whether or not a parent is
    // hidden during the pause.
    EXPECT_TRUE(s->GrearButton->activeSelf());
    EXPECT_FALSE(s->gearAutoButtons->activeSelf());
    EXPECT_FALSE(s->ecoPanel->activeSelf());
    EXPECT_FALSE(s->CriuseButton->activeSelf());
    Resume();
    EXPECT_TRUE(s->GrearButton->activeSelf());

    // Once bus 2 is selected and resumed, its own automatic gearbox, eco modes and cruise apply.
    s->Pause();
    Own(2);
    Browse(2);
    s->SelectBus();
    Resume();
    EXPECT_TRUE(VehicleInputSettings::Instance().automaticGear);
    EXPECT_FALSE(s->GrearButton->activeSelf());
    EXPECT_TRUE(s->gearAutoButtons->activeSelf());
    EXPECT_TRUE(s->ecoPanel->activeSelf());
    EXPECT_TRUE(s->CriuseButton->activeSelf());
}

TEST_F(Garage, TheAdvertisementAsksTheFacadeAndItsRewardPays500) {
    OpenGarage(0, 120);
    s->WatchAds();
    EXPECT_EQ(save->ReadString(keys::kRewardType), "MoneyGamePlay");
    EXPECT_EQ(Money(), 120) << "asking pays nothing";
    // Called directly in place of a finished advertisement. Only this step pays: 120 + 500 = 620,
    // and all three money texts must follow the store.
    s->GiveReward();
    EXPECT_EQ(Money(), 620);
    EXPECT_EQ(s->totalMoneyText->text, "620");
    EXPECT_EQ(s->totalMoneyText1->text, "620");
    EXPECT_EQ(s->moneyText->text, "620");
}

// A key is the kind, then the bus, then the style or paint, so "Tire10" is style 0 of bus 1 and
// not style 10. Six buses with two keys each give the twelve expected, in this order.
TEST_F(Garage, EachStartOwnsStyleAndPaintZeroOfTheFirstSixBuses) {
    const std::vector<std::string> expected = {"Tire00", "Texture00", "Tire10", "Texture10", "Tire20", "Texture20",
                                               "Tire30", "Texture30", "Tire40", "Texture40", "Tire50", "Texture50"};
    EXPECT_EQ(BusSelection::AlwaysOwnedKeys(), expected);
    OpenGarage(0);
    for (const std::string& key : expected) EXPECT_EQ(save->ReadString(key), "unlocked") << key;
    // The limits of the gift: nothing for a bus index 6, and nothing beyond index 0 for bus 0.
    for (const char* key : {"Tire60", "Texture60", "Tire01", "Texture01"}) EXPECT_EQ(save->ReadString(key), "") << key;
    // The preview, set up before those writes on the very first start, is refreshed: the free
    // paint and tyres show as owned, to use and not to buy.
    BusSelection& r = Record(0);
    // The first child of a swatch button is its lock mark, hidden once the paint is owned.
    EXPECT_FALSE(r.textureButton[0]->gameObject().children().front()->activeSelf());
    EXPECT_TRUE(r.textureButton[1]->gameObject().children().front()->activeSelf());
    EXPECT_TRUE(Shown(r.textureSelectButton));
    EXPECT_FALSE(Shown(r.texturePurchaseButton));
    EXPECT_TRUE(Shown(r.tireSelectButton));
    EXPECT_FALSE(Shown(r.tirePurchaseButton));
    EXPECT_EQ(r.texturePriceText[1]->text, std::to_string(Model(0).paints[1].price));
}

// Two materials carry this test. The display model wears dummyMaterial, which ChangeColor
// repaints; the drivable bus shares mainMaterial, which only SelectTexture repaints. A preview can
// thus be tried and dropped without touching the bus that is driven.
TEST_F(Garage, APaintIsPreviewedBoughtForOneBusOnlyAndSelectedOntoTheDrivableBus) {
    const int price = Model(1).paints[2].price;
    OpenGarage(1, price - 1);
    BusSelection& r = Record(1);
    MeshRenderer* drivable = s->Buses[1]->GetComponent<MeshRenderer>();
    ASSERT_NE(drivable, nullptr);
    // Compares the pointers, not the looks: because both sides hold the same material, selecting a
    // paint shows on the drivable bus without waiting for a resume.
    ASSERT_EQ(drivable->material, r.mainMaterial);
    EXPECT_EQ(r.meshRenderer->material, r.dummyMaterial);
    EXPECT_EQ(r.dummyMaterial->mainTexture, r.playerTexture[0]);

    s->ChangeColor(2);
    EXPECT_EQ(r.dummyMaterial->mainTexture, r.playerTexture[2]) << "the preview";
    EXPECT_EQ(r.mainMaterial->mainTexture, r.playerTexture[0]) << "the bus keeps its paint";
    for (std::size_t k = 0; k < r.texturePreviewMark.size(); ++k)
        EXPECT_EQ(r.texturePreviewMark[k]->activeSelf(), k == 2) << "the swatch marked as on preview: " << k;
    EXPECT_TRUE(Shown(r.texturePurchaseButton));
    EXPECT_FALSE(Shown(r.textureSelectButton));
    EXPECT_EQ(r.PriceText->text, std::to_string(price));

    s->BuyTexture();  // one short
    EXPECT_TRUE(Shown(r.lowCoinsPanel));
    EXPECT_EQ(Money(), price - 1);
    EXPECT_TRUE(r.textureButton[2]->gameObject().children().front()->activeSelf()) << "still locked";

    // Exactly the price now, so the purchase succeeds and leaves 0.
    save->WriteInt(keys::kMoney, price);
    s->BuyTexture();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(save->ReadString("Texture12"), "unlocked");
    EXPECT_FALSE(r.textureButton[2]->gameObject().children().front()->activeSelf());
    EXPECT_TRUE(Shown(r.textureSelectButton));
    EXPECT_FALSE(Shown(r.texturePurchaseButton));
    EXPECT_EQ(s->totalMoneyText1->text, "0");

    s->SelectTexture();
    EXPECT_EQ(r.mainMaterial->mainTexture, r.playerTexture[2]);
    EXPECT_EQ(drivable->material->mainTexture, r.playerTexture[2]) << "the drivable bus is repainted at once";
    s->ChangeColor(3);
    EXPECT_EQ(r.meshRenderer->material, r.dummyMaterial) << "later previews show on the model";

    // The same paint index of another bus is not owned.
    Browse(2);
    s->ChangeColor(2);
    EXPECT_EQ(save->ReadString("Texture22"), "");
    EXPECT_TRUE(Shown(Record(2).texturePurchaseButton));

    // Shown again, the model opens on the bus's own paint, not a tyre index.
    save->WriteInt(keys::TireKey(1), 2);
    Browse(1);
    // The preview was last left on paint 3, so reading 2 here shows that opening the display again
    // drops an unselected preview.
    EXPECT_EQ(r.dummyMaterial->mainTexture, r.playerTexture[2]);
    EXPECT_EQ(r.textureIndex, 2);
}

// Bus 0 is driven while bus 4 is on display, so a style stored under the wrong bus would show up.
// The purse holds exactly the price of style 2.
TEST_F(Garage, ATyreStyleIsStoredForTheBusOnDisplayAndFittedToEveryWheelOnResume) {
    const int price = Model(4).tyres[2].price;
    Own(4);
    OpenGarage(0, price);
    Browse(4);
    BusSelection& r = Record(4);
    s->ChangeTire(2);
    EXPECT_TRUE(Shown(r.playerTire[2]));
    EXPECT_FALSE(Shown(r.playerTire[0]));
    EXPECT_TRUE(Shown(r.tirePurchaseButton));
    s->BuyTire();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(save->ReadString("Tire42"), "unlocked");
    EXPECT_TRUE(Shown(r.tireSelectButton));
    s->SelectTire();
    // Two kinds of key sit side by side: "Tire42" marks style 2 of bus 4 as owned, while "Tire4"
    // holds the number of the style fitted to bus 4.
    EXPECT_EQ(save->ReadInt("Tire4"), 2) << "stored for the bus on display";
    EXPECT_EQ(save->ReadInt("Tire0"), 0) << "the bus driven keeps its own";

    // Wheels are checked on the driven bus, so bus 4 must be selected and resumed before its tyres
    // can be seen there.
    s->SelectBus();
    Resume();
    const BusSettingHelper& h = *s->busSettingHelper;
    ASSERT_EQ(s->Bus, s->Buses[4]);
    ASSERT_TRUE(h.is6Tire);
    // Each list holds one wheel position with an object per style, so exactly index 2 may be
    // active in all six lists. The two extra lists are why a six-tyre bus is required above.
    for (const auto* wheel : {&h.FLTires, &h.FRTires, &h.RRTires, &h.RLTires, &h.ExtraFTires, &h.ExtraBTires})
        for (std::size_t k = 0; k < wheel->size(); ++k) EXPECT_EQ((*wheel)[k]->activeSelf(), k == 2) << k;

    // A damaged stored style fits style 0 instead of indexing past the wheel lists.
    save->WriteInt("Tire4", 9);
    s->Pause();
    s->Resume();
    for (std::size_t k = 0; k < h.FLTires.size(); ++k) EXPECT_EQ(h.FLTires[k]->activeSelf(), k == 0) << k;
}

}  // namespace
}  // namespace bus::test
