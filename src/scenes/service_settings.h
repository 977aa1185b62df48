// The main menu's two service toggles, advertising and analytics, each with two faces at one
// place as the sound toggle has: the face shown tells the state and its press changes it. The
// player's choice is stored ("Ads", "Analytics": "On" or "Off") and takes effect at once; the
// faces show what is in effect, so a service the command line turned off stays "Off".
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class MainMenu;
class UiKit;

class ServiceSettings : public Component {
public:
    GameObject* adsOnButton = nullptr;         // shown while advertising is off: turns it on
    GameObject* adsOffButton = nullptr;        // shown while it is on
    GameObject* analyticsOnButton = nullptr;   // shown while analytics is off
    GameObject* analyticsOffButton = nullptr;  // shown while it is on

    static void Describe(ClassBuilder<ServiceSettings>& b);

    void OnSceneStart() override { ShowFaces(); }
    void AdsOn() { Set("Ads", true); }
    void AdsOff() { Set("Ads", false); }
    void AnalyticsOn() { Set("Analytics", true); }
    void AnalyticsOff() { Set("Analytics", false); }

private:
    void Set(const char* key, bool on);
    void ShowFaces();
};

// Adds the toggles to the menu's main panel, below the money box; their buttons click first.
void AddServiceSettings(UiKit& ui, GameObject* panel, MainMenu& menu);

}  // namespace bus
