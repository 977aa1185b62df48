/*
 * Matches the scene's advertisement offers to the current service settings, remembering the
 * objects it switched off itself so that a later refresh brings back just those.
 */
#include "scenes/ad_offers.h"

#include <cstring>

#include "frontend/show_on_click.h"
#include "platform/core/engine.h"
#include "platform/services/local_services.h"
#include "scenes/ui/button_binding.h"

namespace bus {

void AdOffers::Describe(ClassBuilder<AdOffers>& b) { b.Op("Refresh", &AdOffers::Refresh); }

void AdOffers::Refresh() {
    LocalServices& services = LocalServices::Of(engine());
    services.ApplySettings();
    if (services.adsOn()) {
        for (GameObject* o : hidden_) o->SetActive(true);
        // Emptied so that the next refresh with advertising on does not reopen an object that
        // something else has hidden since.
        hidden_.clear();
        return;
    }
    auto hide = [this](GameObject& o) {
        // An object already off is not recorded: it stays off when advertising returns, and a
        // repeated refresh adds no duplicates.
        if (!o.activeSelf()) return;
        o.SetActive(false);
        hidden_.push_back(&o);
    };
    std::vector<ButtonBinding*> bindings;
    engine().FindAll(bindings);
    for (ButtonBinding* b : bindings)
        for (const char* request : kRequests)
            if (b->operation == request) hide(b->gameObject());
    std::vector<ShowOnClick*> openers;
    engine().FindAll(openers);
    for (ShowOnClick* s : openers)
        if (s->panel && s->panel->name == kOfferPanel) hide(s->gameObject());
}

}  // namespace bus
