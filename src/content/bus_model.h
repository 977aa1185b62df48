// One bus model as content: garage figures, price, paints and tyres, drivable bus and physics.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace bus {

// The garage record's figures (the game's own field names).
struct BusSelectionFigures {
    int busSpeedMax = 0;          // km/h
    int busPowerMax = 0;          // maximum engine torque, N·m on the vehicle's rpm scale
    int busPessengerCapcity = 0;  // paying passengers at a pick-up
    int totalGear = 0;
    bool isGearSystemAuto = false;
    bool isEco = false;
    bool isCrouse = false;
    bool isAutoLights = false;
    bool isAbs = false;
    bool isEsp = false;
};

// What the drivable bus object carries before the model's figures are applied.
struct DrivableBusData {
    float topSpeedKmh = 0;          // the bus object's own top speed
    float fuelCapacity = 0;         // litres (fuel units); always positive
    float fuelConsumptionRate = 0;  // burn = rpm / 10000 * rate litres per second
    int seats = 0;                  // seated passengers shown inside
    bool is6Tire = false;
    bool isAutoLights = false;
    bool isCriuse = false;
};

// The rear section of an articulated bus, measured along the body.
struct Articulation {
    float jointFromFront = 0;     // m from the front bumper to the joint
    float rearAxleFromJoint = 0;  // m from the joint back to the rear section's axle
};

struct BusPhysics {
    float length = 0;         // m, bumper to bumper
    float width = 0;          // m
    float mass = 0;           // kg, kerb mass
    float wheelbase = 0;      // m, front axle to drive axle
    float frontOverhang = 0;  // m, front bumper to front axle
    float maxSteerAngle = 0;  // degrees at the front wheels
    float wheelRadius = 0;    // m
    std::vector<float> gearRatios;  // first gear first; one per totalGear
    float reverseRatio = 0;
    float finalDrive = 0;
    float idleRpm = 0;
    float maxRpm = 0;
    float shiftUpRpm = 0;    // automatic gearbox, before any drive mode is applied
    float shiftDownRpm = 0;
    std::optional<Articulation> articulation;
};

// A paint or a tyre style; index 0 of each list is free.
struct CustomStyle {
    std::string name;
    std::string colour;  // "#rrggbb", what the renderer shows for it
    int price = 0;
    // Tyre styles only: the wheel's look.
    std::string rim = "#8a8f96";  // "#rrggbb"
    float rimSize = 0.5f;         // rim radius over wheel radius
    bool tread = false;           // block tread marks
};

// How the body looks, beyond its length and width.
struct BusLook {
    float height = 3.1f;  // m
    int decks = 1;
    int doors = 2;        // on the right side
};

struct BusModel {
    int index = 0;
    std::string name;
    int price = 0;
    BusSelectionFigures selection;
    DrivableBusData drivable;
    BusPhysics physics;
    BusLook look;
    std::vector<CustomStyle> paints;
    std::vector<CustomStyle> tyres;

    // Style indexes come from the store; one that is out of range falls back to style 0.
    const CustomStyle& PaintForIndex(int styleIndex) const;
    const CustomStyle& TyreForIndex(int styleIndex) const;
};

}  // namespace bus
