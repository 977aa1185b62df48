/*
 * Runs the advertising and analytics toggles: it stores the player's choice, applies it and shows
 * the matching button faces. AddServiceSettings builds four buttons in two overlapping pairs, and
 * a press reaches Set through the operations registered in Describe. Set ends in ShowFaces, which
 * asks LocalServices what is in effect and doesn't trust the choice just made. OnSceneStart calls
 * ShowFaces as well, so each pair is down to one visible face from the start.
 */
#include "scenes/service_settings.h"

#include "frontend/main_menu.h"
#include "platform/core/engine.h"
#include "platform/services/local_services.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "scenes/ad_offers.h"
#include "scenes/ui/button_binding.h"
#include "scenes/ui/ui_kit.h"
#include "state/stored_keys.h"

namespace bus {

void ServiceSettings::Describe(ClassBuilder<ServiceSettings>& b) {
    b.Field("adsOnButton", &ServiceSettings::adsOnButton)
        .Field("adsOffButton", &ServiceSettings::adsOffButton)
        .Field("analyticsOnButton", &ServiceSettings::analyticsOnButton)
        .Field("analyticsOffButton", &ServiceSettings::analyticsOffButton);
    // These strings are what Face passes to BindButton as op, so a name changed here must change
    // in AddServiceSettings too.
    b.Op("AdsOn", &ServiceSettings::AdsOn)
        .Op("AdsOff", &ServiceSettings::AdsOff)
        .Op("AnalyticsOn", &ServiceSettings::AnalyticsOn)
        .Op("AnalyticsOff", &ServiceSettings::AnalyticsOff);
}

void ServiceSettings::Set(const char* key, bool on) {
    // The store is written before ApplySettings, which takes no arguments and so isn't told the
    // new choice directly. Without a store nothing is saved, and the steps below still run.
    if (engine().store) engine().store->WriteString(key, on ? keys::kOn : keys::kOff);
    LocalServices::Of(engine()).ApplySettings();
    // Comes after ApplySettings so that the offers are refreshed against the new state. A scene
    // without an active AdOffers skips it.
    if (auto* offers = engine().FindFirstActive<AdOffers>()) offers->Refresh();
    ShowFaces();
}

void ServiceSettings::ShowFaces() {
    LocalServices& services = LocalServices::Of(engine());
    // Exactly one face of a pair is left active: with on true, turnOn is hidden and turnOff shown.
    // Null buttons are skipped.
    auto faces = [](GameObject* turnOn, GameObject* turnOff, bool on) {
        if (turnOn) turnOn->SetActive(!on);
        if (turnOff) turnOff->SetActive(on);
    };
    faces(adsOnButton, adsOffButton, services.adsOn());
    faces(analyticsOnButton, analyticsOffButton, services.analyticsOn());
}

namespace {
GameObject* Face(UiKit& ui, GameObject* panel, MainMenu& menu, ServiceSettings& settings, const char* name,
                 const char* captionId, const char* stateId, UiRect r, const char* op) {
    GameObject* o = &ui.MakeButton(panel, name, r, ui::kQuietButton)->gameObject();
    // Bound before the operation so that the click sound comes first.
    BindButton(o, &menu, "PlayButtonSound");
    BindButton(o, &settings, op);
    // Label positions are in the same coordinates as r, not relative to the button. For the
    // advertising face at y 96, the caption covers 100 to 122 and the state 122 to 152, inside the
    // button's end at 156.
    ui.Label(o, "Caption", LabelId{captionId}, {r.x + 8, r.y + 4, r.w - 16, 22}, 16, TextAlign::Center, ui::kDimInk);
    ui.Label(o, "State", LabelId{stateId}, {r.x + 8, r.y + 26, r.w - 16, 30}, 22);
    return o;
}
}  // namespace

void AddServiceSettings(UiKit& ui, GameObject* panel, MainMenu& menu) {
    auto* settings = panel->AddComponent<ServiceSettings>();
    // Both faces of a toggle use one rectangle, so the press that hides one reveals the other in
    // its place. The rows are 60 high with a gap of 10.
    const UiRect ads{24, 96, 180, 60}, analytics{24, 166, 180, 60};
    // The state text is the opposite of the operation: the button that turns advertising off is
    // seen while it is on, so it reads "common.on".
    settings->adsOffButton = Face(ui, panel, menu, *settings, "AdsOffButton", "services.ads", "common.on", ads, "AdsOff");
    settings->adsOnButton = Face(ui, panel, menu, *settings, "AdsOnButton", "services.ads", "common.off", ads, "AdsOn");
    settings->analyticsOffButton = Face(ui, panel, menu, *settings, "AnalyticsOffButton", "services.analytics",
                                        "common.on", analytics, "AnalyticsOff");
    settings->analyticsOnButton = Face(ui, panel, menu, *settings, "AnalyticsOnButton", "services.analytics",
                                       "common.off", analytics, "AnalyticsOn");
}

}  // namespace bus
