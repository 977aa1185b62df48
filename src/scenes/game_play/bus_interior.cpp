// What a bus carries besides its body: the headlight group with two spot lights, the seated
// passengers (hidden until they board), the camera points, the rain on the windscreen, its own
// dashboard lamps and gear letter, the engine-stop sound, the wiper and the wheels with one
// object per tyre style.
#include <string>

#include "content/bus_model.h"
#include "level/bus_setting_helper.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/overlay.h"
#include "platform/ui/text.h"
#include "scenes/game_play/bus_parts.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/scene_art.h"

namespace bus {

namespace {

GameObject* Part(Engine& e, GameObject* parent, std::string name, Vec3 at) {
    GameObject* o = e.CreateObject(std::move(name), parent);
    o->SetLocalPosition(at);
    return o;
}

void Headlights(GamePlayBuild& b, GameObject* bus, const BusFrame& f, BusSettingHelper& h) {
    h.lights = Part(b.engine, bus, "Headlights", {0, 1.0f, f.length / 2});
    Light* sides[2] = {};
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1.0f : 1.0f) * (f.width / 2 - 0.35f);
        Light* light = Part(b.engine, h.lights, i == 0 ? "LeftLight" : "RightLight", {x, 0, 0})->AddComponent<Light>();
        light->spotAngle = 60;
        light->range = 40;
        light->intensity = 1;
        light->color = {1.0f, 0.96f, 0.85f, 1};
        sides[i] = light;
    }
    h.leftLight = sides[0];
    h.rightLight = sides[1];
    h.lights->SetActive(false);  // the headlight switch starts off
}

// Seats in rows of four with an aisle, from the front door backwards.
void Seats(GamePlayBuild& b, GameObject* bus, const BusModel& model, const BusFrame& f, BusSettingHelper& h) {
    GameObject* seats = Part(b.engine, bus, "Seats", {});
    const int count = model.drivable.seats;
    const int rows = (count + 3) / 4;
    const float pitch = rows > 1 ? (f.length - 4.0f) / static_cast<float>(rows) : 0.0f;
    const float across[4] = {-0.95f, -0.5f, 0.5f, 0.95f};
    for (int k = 0; k < count; ++k) {
        const float z = f.length / 2 - 3.0f - pitch * static_cast<float>(k / 4);
        GameObject* seat = Part(b.engine, seats, "Seated Passenger " + std::to_string(k), {across[k % 4] * f.width / 2.55f, 1.2f, z});
        seat->SetActive(false);
        h.activeSetPessenger.push_back(seat);
    }
}

void CameraPoints(GamePlayBuild& b, GameObject* bus, const BusFrame& f, BusSettingHelper& h) {
    h.chaseCamera = Part(b.engine, bus, "ChaseCamera", {0, 5, -f.length / 2 - 9});
    h.frontCamera = Part(b.engine, bus, "FrontCamera", {f.width / 2 - 0.4f, 2.4f, f.length / 2 - 1.5f});
    h.frontCamera->SetActive(false);  // the door view, while the door is open
    // The vehicle camera's two extra views look for these names.
    h.UpCamera = Part(b.engine, bus, "UpCamera", {0, 14, -f.length / 2 - 4});
    h.DownCamera = Part(b.engine, bus, "DownCamera", {f.width / 2 + 1.5f, 0.8f, f.length / 2 + 3});
}

// The bus's own warning lamps along the top row of the flat dashboard; only the driven bus's
// show. Each starts off: the icon operations show them.
void DashboardLamps(GamePlayBuild& b, GameObject* bus, BusSettingHelper& h) {
    struct Lamp {
        GameObject** field;
        const char* name;
        const char* sprite;
    };
    const Lamp lamps[] = {
        {&h.busIcon, "busIcon", "lowPowerLamp"},           {&h.doorIcon, "doorIcon", "doorLamp"},
        {&h.wiperIcon, "wiperIcon", "wiperLamp"},          {&h.enginIcon, "enginIcon", "engineServiceLamp"},
        {&h.hazardIcon, "hazardIcon", "hazardLamp"},       {&h.highBeamIcon, "highBeamIcon", "highBeamLamp"},
        {&h.lowBeamIcon, "lowBeamIcon", "lowBeamLamp"},    {&h.handbrakeIcon, "handbrakeIcon", "handBrakeLamp"},
        {&h.criuseControlIcon, "criuseControlIcon", "cruiseLamp"},
        {&h.heaterIcon, "heaterIcon", "heaterLamp"},       {&h.acIcon, "acIcon", "airConLamp"},
        {&h.leftIcon, "leftIcon", "indicatorLeftLamp"},    {&h.rightIcon, "rightIcon", "indicatorRightLamp"},
        {&h.normalIcon, "normalIcon", "normalModeLamp"},   {&h.ecoIcon, "ecoIcon", "ecoModeLamp"},
        {&h.powerIcon, "powerIcon", "powerModeLamp"},      {&h.petrolIcon, "petrolIcon", "fuelLowLamp"},
        {&h.mapIcon, "mapIcon", "mapLamp"},
    };
    UiKit& ui = b.ui;
    ui.order = 2;
    GameObject* dash = ui.Group(bus, "DashboardLamps");
    float x = 330;
    for (const Lamp& lamp : lamps) {
        Image* icon = ui.Picture(dash, lamp.name, {x, 602, 24, 24}, Art(lamp.sprite));
        icon->gameObject().SetActive(false);
        *lamp.field = &icon->gameObject();
        x += 27;
    }
    h.gearText = ui.Label(dash, "gearText", "N", {870, 646, 80, 40}, 28, TextAlign::Center, ui::kTitleInk);
    ui.order = ui::kScreenOrder;
}

// One wheel with an object for each tyre style (only style 0 fitted until the stored one is).
GameObject* Wheel(GamePlayBuild& b, GameObject* wheels, const char* name, Vec3 at, const BusModel& model,
                  std::vector<GameObject*>& styles) {
    GameObject* wheel = Part(b.engine, wheels, name, at);
    for (std::size_t k = 0; k < model.tyres.size(); ++k) {
        GameObject* style = b.engine.CreateObject("Tyre " + std::to_string(k) + " " + model.tyres[k].name, wheel);
        style->SetActive(k == 0);
        AddWheelLook(style, model.tyres[k]);
        styles.push_back(style);
    }
    return wheel;
}

void Wheels(GamePlayBuild& b, GameObject* bus, const BusModel& model, const BusFrame& f, BusSettingHelper& h) {
    GameObject* wheels = Part(b.engine, bus, "Wheels", {});
    const float side = f.width / 2 - 0.3f;
    const float r = model.physics.wheelRadius;
    Wheel(b, wheels, "Wheel FL", {-side, r, f.frontAxle}, model, h.FLTires);
    Wheel(b, wheels, "Wheel FR", {side, r, f.frontAxle}, model, h.FRTires);
    Wheel(b, wheels, "Wheel RR", {side, r, f.rearAxle}, model, h.RRTires);
    Wheel(b, wheels, "Wheel RL", {-side, r, f.rearAxle}, model, h.RLTires);
    if (!model.drivable.is6Tire) return;
    // The extra axle: the rear section's of an articulated bus, else a tag axle behind the drive axle.
    float extra = f.rearAxle - 1.35f;
    if (model.physics.articulation)
        extra = f.length / 2 - model.physics.articulation->jointFromFront - model.physics.articulation->rearAxleFromJoint;
    Wheel(b, wheels, "Wheel Extra F", {-side, r, extra}, model, h.ExtraFTires);
    Wheel(b, wheels, "Wheel Extra B", {side, r, extra}, model, h.ExtraBTires);
}

}  // namespace

void BuildBusInterior(GamePlayBuild& b, GameObject* bus, const BusModel& model, BusSettingHelper& h) {
    const BusFrame f = FrameOf(model);
    Headlights(b, bus, f, h);
    Seats(b, bus, model, f, h);
    CameraPoints(b, bus, f, h);

    // Rain on the windscreen: clear at the start, under the driving screen's controls.
    auto* rain = b.engine.CreateObject("RainDrops", bus)->AddComponent<Overlay>();
    rain->color = {0.75f, 0.85f, 1.0f, 1};
    rain->SetOpacity(0);
    rain->order = -1;
    h.dropActive = rain;

    DashboardLamps(b, bus, h);

    h.engineStopSound = b.engine.CreateObject("EngineSound", bus)->AddComponent<AudioSource>();
    h.engineStopClip = Sound("engineStop");

    // The wiper's animator (the object the level controller finds by its tag); off until switched on.
    GameObject* wiper = Part(b.engine, bus, "Wiper", {0, 2.2f, f.length / 2 - 0.2f});
    wiper->tag = "Wiper";
    auto* sweep = wiper->AddComponent<Animator>();
    sweep->clips.push_back({"Sweep", 1.0, "Sweep", true, {}});
    sweep->defaultClip = 0;
    sweep->SetEnabled(false);

    Wheels(b, bus, model, f, h);
}

}  // namespace bus
