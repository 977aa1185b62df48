// Hides every watch-an-advertisement offer of its scene while advertising is off: the buttons
// bound to a request for a rewarded advertisement, and the menu's button that opens its offer.
// Nothing else in the game depends on advertisements, so nothing else changes.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class AdOffers : public Component {
public:
    // The operations that ask for a rewarded advertisement, and the panel that offers one.
    static constexpr const char* kRequests[] = {"WatchAdGetCoins", "WatchAds", "RescueWatchAD", "ResetWatchAd",
                                                "WatchAdsFuel"};
    static constexpr const char* kOfferPanel = "WatchAdsPanel";

    static void Describe(ClassBuilder<AdOffers>& b);

    void OnSceneStart() override { Refresh(); }
    // Hides the offers when advertising is off, shows again the ones it hid when it is on.
    void Refresh();

private:
    std::vector<GameObject*> hidden_;
};

}  // namespace bus
