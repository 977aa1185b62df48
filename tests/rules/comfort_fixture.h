// The level controller's scene (level_fixture.h) with what passenger comfort, the lights and the
// weather touch: the brake meter, the climate switches and readings, the headlight and wiper
// buttons, bus 0's headlight group, rain overlay and wiper animator, a sky system bound to the
// lights component as the game's scene binds it, a street light group and a traffic system
// that is still hidden (traffic not yet switched on).
#pragma once
#include "controls/active_lights.h"
#include "controls/light_active_deactive.h"
#include "controls/wiper_controller.h"
#include "level/brake_crash_messages.h"
#include "level/level_fixture.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/sky/sky_system.h"
#include "platform/traffic/traffic_system.h"
#include "platform/ui/overlay.h"
#include "rules/happiness_rules.h"

namespace bus::test {

// Adds the comfort parts to the level scene, so a test can work the meter, climate, lights, rain
// and wiper against real components. A derived fixture calls StartComfort once: the base builds
// the level, one callback adds the controller's and bus 0's parts and ties the sky's events to the
// lights, and then the happiness rules go in and one frame runs. The helpers and public pointers
// are usable only after that call. The controller keeps the addresses of this fixture's sprites,
// so a test can tell a switch's state by comparing pointers.
class ComfortScene : public LevelScene {
protected:
    Sprite on{"on", {}, {}};
    Sprite off{"off", {}, {}};
    Sprite eco{"eco", {}, {}};
    Sprite normal{"normal", {}, {}};
    Sprite power{"power", {}, {}};

    // Null until StartComfort fills them. They point at objects created through the engine, and
    // the fixture does not delete them.
    SkySystem* sky = nullptr;
    ActiveLights* activeLights = nullptr;
    GameObject* streetLamps = nullptr;
    TrafficSystem* traffic = nullptr;
    Animator* wiper = nullptr;

    // The rules are reached through a static call and outlive one fixture, so they are reset on
    // both sides: nothing leaks in from an earlier test, and nothing installed here stays for the
    // next.
    ComfortScene() { VehicleController::ResetRules(); }
    ~ComfortScene() override { VehicleController::ResetRules(); }

    // Builds the scene, starts the level at `hour` in clear weather, cabin and outside at 20.
    void StartComfort(float hour = 12) {
        // Must come first, because the callback below uses setting and buses[0].
        BuildScene();
        engine.Instantiate([this, hour](Engine& e) {
            GameObject* root = e.CreateObject("Comfort");
            AddControllerParts(e, root);
            AddBusParts(e, buses[0]);
            GameObject* skyObject = e.CreateObject("Sky", root);
            sky = skyObject->AddComponent<SkySystem>();
            sky->SetHour(hour);
            sky->HoldTemperature(20);
            activeLights = e.CreateObject("ActiveLights", root)->AddComponent<ActiveLights>();
            // The handlers capture the fixture and read activeLights when the event fires, so the
            // fixture has to outlive any sky event.
            sky->nightFalls.push_back([this] { activeLights->OnLights(); });
            sky->dayBreaks.push_back([this] { activeLights->OffLights(); });
            sky->weatherChanged.push_back([this] { activeLights->WeatherChange(); });
            auto* street = e.CreateObject("StreetLights", root)->AddComponent<LightActiveDeactive>();
            streetLamps = e.CreateObject("Lamps", &street->gameObject());
            street->lights = streetLamps;
            GameObject* trafficObject = e.CreateObject("TrafficController", root);
            traffic = trafficObject->AddComponent<TrafficSystem>();
            // Hidden only after the component is added, so the traffic pointer is valid while its
            // object is off.
            trafficObject->SetActive(false);
            return root;
        });
        InstallHappinessRules();
        Frames(1);
    }

    BusSettingHelper& Helper() { return *buses[0].helper; }
    VehicleController& Vehicle() { return *buses[0].vehicle; }
    float Drops() { return Helper().dropActive->opacity(); }
    // Reads the icon's own flag only; a hidden parent does not make this false.
    bool IconShown(const char* field) { return Icon(0, field)->activeSelf(); }

private:
    void AddControllerParts(Engine& e, GameObject* root) {
        BusSetting& s = *setting;
        s.breakeImage = e.CreateObject("breakeImage", root)->AddComponent<Image>();
        // Starts empty, so brake tests measure the fill from 0.
        s.breakeImage->SetFillAmount(0);
        s.acButton = e.CreateObject("acButton", root);
        s.acButton->SetActive(false);
        s.heaterButton = e.CreateObject("heaterButton", root);
        s.heaterButton->SetActive(false);
        s.acImage = e.CreateObject("acImage", root)->AddComponent<Image>();
        s.heaterImage = e.CreateObject("heaterImage", root)->AddComponent<Image>();
        // The five switches share one "on" and one "off" sprite. A pointer comparison therefore
        // tells on from off, but not which switch's picture was used.
        s.acOnSprite = s.heaterOnSprite = s.lowBheemOn = s.highBheemOn = s.wiperSpriteOn = &on;
        s.acOffSprite = s.heaterOffSprite = s.lowBheemOff = s.hightBheemOff = s.wiperSpriteOff = &off;
        s.inerTempratureText = e.CreateObject("inerTempratureText", root)->AddComponent<Text>();
        s.outerTempratureText = e.CreateObject("outerTempratureText", root)->AddComponent<Text>();
        s.lowBheem = e.CreateObject("lowBheem", root)->AddComponent<Image>();
        s.highBheem = e.CreateObject("highBheem", root)->AddComponent<Image>();
        s.wiperImage = e.CreateObject("wiperImage", root)->AddComponent<Image>();
        s.driveModeImage = e.CreateObject("driveModeImage", root)->AddComponent<Image>();
        s.ecoMode = &eco;
        s.normalMode = &normal;
        s.powerMode = &power;
        // Either English entry may be picked, so tests accept both; the ten lists below get two
        // placeholder entries each.
        s.breakAndCrashStringEnglish = {"Ouch", "Careful"};
        for (LanguageId l : {LanguageId::Afrikaans, LanguageId::French, LanguageId::Chinese, LanguageId::Korean,
                             LanguageId::Spanish, LanguageId::Hindi, LanguageId::Turkish, LanguageId::Filipino,
                             LanguageId::Russian, LanguageId::German})
            BrakeAndCrashList(s, l) = {"a", "b"};
        save->WriteString(keys::kLanguage, "English");
    }

    void AddBusParts(Engine& e, LevelBus& bus) {
        BusSettingHelper& h = *bus.helper;
        h.lights = e.CreateObject("Headlights", bus.object);
        h.leftLight = e.CreateObject("LeftLight", h.lights)->AddComponent<Light>();
        h.rightLight = e.CreateObject("RightLight", h.lights)->AddComponent<Light>();
        // Both lamps are children of this group, so this one flag turns the pair off and on.
        h.lights->SetActive(false);
        h.dropActive = e.CreateObject("RainDrops", bus.object)->AddComponent<Overlay>();
        h.dropActive->SetOpacity(0);
        GameObject* w = e.CreateObject("Wiper", bus.object);
        w->tag = "Wiper";
        wiper = w->AddComponent<Animator>();
        auto* controller = w->AddComponent<WiperController>();
        // The clip's callback holds a raw pointer to the controller on the same object, so
        // animator and controller have to live and go together.
        wiper->clips.push_back({"Sweep", 1.0, "Sweep", true, [controller] { controller->WiperOff(); }});
        wiper->defaultClip = 0;
        // The default clip is chosen but the animator is off, so the wiper is at rest until
        // something enables it.
        wiper->SetEnabled(false);
    }
};

}  // namespace bus::test
