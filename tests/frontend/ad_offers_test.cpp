// Advertising off: the command line wins over the player's setting, every offer is hidden in the
// menu and in the level, and the rest of both screens is as it was.
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "platform/services/local_services.h"
#include "scenes/ad_offers.h"
#include "scenes/ui/button_binding.h"

namespace bus {
namespace {

class AdOffersOff : public test::MenuScene {};

TEST_F(AdOffersOff, NoAdsOnTheCommandLineHidesEveryOfferWhateverTheMenuSays) {
    SetUpSave();
    save->WriteString("Ads", "On");
    LocalServices::Of(engine).SetOptions({false, true});
    MainMenu& m = Start();
    EXPECT_FALSE(Shown(engine.FindAny("FreeCoinsButton")));
    EXPECT_TRUE(Shown(engine.FindAny("PlayButton")));
    EXPECT_TRUE(Shown(engine.FindAny("AdsOnButton"))) << "the toggle shows what is in effect: off";
    Press("AdsOnButton");
    EXPECT_FALSE(Shown(engine.FindAny("FreeCoinsButton")));
    EXPECT_FALSE(LocalServices::Of(engine).adsOn());

    m.SelectLevel(0);
    ASSERT_TRUE(RunUntilGamePlay());
    Frames(2);
    std::vector<ButtonBinding*> bindings;
    engine.FindAll(bindings);
    int offers = 0;
    for (ButtonBinding* b : bindings)
        for (const char* request : AdOffers::kRequests)
            if (b->operation == request) {
                ++offers;
                EXPECT_FALSE(b->gameObject().activeSelf()) << b->gameObject().name;
            }
    EXPECT_EQ(offers, 4) << "the garage's, the rescue's, the reset's and the empty tank's";
    EXPECT_TRUE(Shown(engine.FindAny("PauseButton")));
}

}  // namespace
}  // namespace bus
