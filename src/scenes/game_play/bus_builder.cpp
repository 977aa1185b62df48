// One drivable bus per bus model, in bus-index order: a dynamic body weighing what the model
// weighs, its VehicleController set to the model's physical figures and the bus object's own top
// speed, tank and consumption (the model's garage figures reach it when the bus is enabled), its
// bus-side component wired to the shared panels, its door animator and horn. Only the bus in
// "SelectedBus" is shown. Each bus comes with its garage display.
#include <algorithm>
#include <string>

#include "content/content_set.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/game_play/bus_parts.h"
#include "scenes/game_play/game_play_build.h"
#include "scenes/game_play/game_play_parts.h"
#include "scenes/game_play/physics_layers.h"
#include "scenes/scene_art.h"

namespace bus {

namespace {

void ConfigureVehicle(VehicleController& vc, const BusModel& model) {
    const BusPhysics& p = model.physics;
    vc.mass = p.mass;
    vc.length = p.length;
    vc.width = p.width;
    vc.wheelbase = p.wheelbase;
    vc.trackWidth = p.width * 0.82f;  // wheel centres sit inside the body's sides
    vc.maxSteerAngle = p.maxSteerAngle;
    vc.wheelRadius = p.wheelRadius;
    const int gears = std::min(static_cast<int>(p.gearRatios.size()), GearboxFigures::kMaxGears);
    vc.gearCount = std::max(1, gears);
    vc.gearRatios.fill(0);
    for (int i = 0; i < gears; ++i) vc.gearRatios[static_cast<std::size_t>(i)] = p.gearRatios[static_cast<std::size_t>(i)];
    if (gears > 0) {
        vc.firstGearRatio = p.gearRatios.front();
        vc.topGearRatio = p.gearRatios[static_cast<std::size_t>(gears - 1)];
    }
    vc.reverseGearRatio = p.reverseRatio;
    vc.finalDrive = p.finalDrive;
    vc.engineModel.idleRpm = p.idleRpm;
    vc.engineModel.maxRpm = p.maxRpm;
    vc.shiftUpRpm = p.shiftUpRpm;
    vc.shiftDownRpm = p.shiftDownRpm;
    // The bus object's own figures; the model's top speed and torque arrive 0.01 s after enabling.
    vc.topSpeed = model.drivable.topSpeedKmh;
    vc.maxTorque = static_cast<float>(model.selection.busPowerMax);
    vc.fuelCapacity = model.drivable.fuelCapacity;
    vc.fuelLevel = model.drivable.fuelCapacity;
    vc.fuelRate = model.drivable.fuelConsumptionRate;
}

void WireHelper(GamePlayBuild& b, BusSettingHelper& h, const BusModel& model) {
    BusSetting& s = *b.setting;
    h.isAutoLights = model.drivable.isAutoLights;
    h.isCriuse = model.drivable.isCriuse;
    h.is6Tire = model.drivable.is6Tire;
    h.controls = s.controls;
    // The station panels are the level controller's: the bus shows them, its handlers hide them.
    h.fuelPayPanel = s.fuelAmoutSelectionPanel;
    h.fuelFillingPanel = s.fuelFillPanel;
    h.msgText = b.fuelMessage;
    h.fillingText = b.fillingText;
    h.servicePayPanel = s.servicePayPanel;
    h.tirePayPanel = s.tireChangePay;
    h.washPayPanel = s.washPanel;
    h.fillImage = b.stationRing;
}

}  // namespace

BusFrame FrameOf(const BusModel& model) {
    BusFrame f;
    f.length = model.physics.length;
    f.width = model.physics.width;
    f.frontAxle = f.length / 2 - model.physics.frontOverhang;
    f.rearAxle = f.frontAxle - model.physics.wheelbase;
    return f;
}

void BuildBus(GamePlayBuild& b, int index) {
    const BusModel& model = b.content.buses[static_cast<std::size_t>(index)];
    GameObject* bus = b.engine.CreateObject("Bus " + std::to_string(index) + " " + model.name, b.buses);
    bus->tag = "Bus";
    bus->SetLayer(layers::kBus);
    const Vec3 start = b.setting->startPosition[static_cast<std::size_t>(b.level)]->position();
    bus->SetPosition(start);
    bus->SetRotation(b.setting->startPosition[static_cast<std::size_t>(b.level)]->rotation());

    // The body's centre of mass is its colliders' centroid: the vehicle's own weightFront gives
    // the axle loads.
    auto* body = bus->AddComponent<Rigidbody>();
    body->mass = model.physics.mass;
    BuildBusBody(b, bus, model);
    AddBodyLook(bus, model, PaintMaterial(model));  // the garage repaints this material

    auto* vehicle = bus->AddComponent<VehicleController>();
    ConfigureVehicle(*vehicle, model);

    auto* doors = bus->AddComponent<Animator>();
    doors->clips.push_back({"DoorOpen", 1.0, "DoorOpen", false, {}});
    doors->clips.push_back({"DoorClose", 1.0, "DoorClose", false, {}});

    auto* horn = bus->AddComponent<AudioSource>();
    horn->clip = Sound("horn");
    horn->loop = true;  // sounds for as long as the horn button is held

    auto* helper = bus->AddComponent<BusSettingHelper>();
    WireHelper(b, *helper, model);
    BuildBusInterior(b, bus, model, *helper);

    b.setting->Buses.push_back(bus);
    bus->SetActive(index == b.bus);

    b.setting->BusesSelection.push_back(BuildGarageDisplay(b, model));
}

}  // namespace bus
