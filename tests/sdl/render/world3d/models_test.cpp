/*
 * Builds the models of buses, cars, people, trees, props, the driver's cab and the fill ring, and
 * checks their vertices and parts rather than a picture. A test usually makes a model, puts it
 * through ModelIsSound, then picks parts by role and compares pivots, extents, materials or
 * colours with the size asked for. Throughout, +z is forward, +x is right and y is up from the
 * ground. The second half of the file adds the fill ring and the safe palette, using the same
 * helpers.
 */
#include "sdl/render/world3d/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/world/vehicle_camera.h"
#include "sdl/render/world3d/mesh_checks.h"

namespace bus::sdl {
namespace {

using test::MeshIsSound;

std::size_t Triangles(const Model& m) {
    std::size_t n = 0;
    for (const ModelPart& p : m.parts) n += p.mesh.indices.size() / 3;
    return n;
}

// The pointers lead into m.parts, so m must outlive them and its parts must not change meanwhile.
// The order of m.parts is kept, which the door checks rely on.
std::vector<const ModelPart*> PartsOf(const Model& m, PartRole role) {
    std::vector<const ModelPart*> out;
    for (const ModelPart& p : m.parts)
        if (p.role == role) out.push_back(&p);
    return out;
}

::testing::AssertionResult ModelIsSound(const Model& m) {
    for (std::size_t i = 0; i < m.parts.size(); ++i) {
        // The mesh check comes first, and its message is passed on with the part's number added.
        // The bounds are then checked one way only: they must hold each vertex but may be too
        // wide, so the tests compare them with the expected size themselves.
        if (auto r = MeshIsSound(m.parts[i].mesh); !r) return r << " in part " << i;
        for (const MeshVertex& v : m.parts[i].mesh.vertices)
            if (glm::any(glm::lessThan(v.position, m.boundsMin - 1e-4f)) || glm::any(glm::greaterThan(v.position, m.boundsMax + 1e-4f)))
                return ::testing::AssertionFailure() << "part " << i << " outside the bounds";
    }
    return ::testing::AssertionSuccess();
}

BusShape Rigid() { return {}; }
// The joint lies at 18 / 2 - 7.5 = 1.5 m before the middle, so the axles at 0.6 and -6.4 are both
// behind it and only the one at 5.8 is on the front section.
BusShape Articulated() {
    BusShape s;
    s.length = 18;
    s.doors = 4;
    s.jointFromFront = 7.5f;
    s.axleCount = 3;
    s.axles[0] = 5.8f;
    s.axles[1] = 0.6f;
    s.axles[2] = -6.4f;
    return s;
}
BusShape Midi() {  // a short front overhang: the front door must narrow to stay before the axle
    // The front is at 8.5 / 2 = 4.25 and the front wheel reaches forward to 2.35 + 0.45 = 2.8,
    // which leaves 1.45 m for the door.
    BusShape s;
    s.length = 8.5f;
    s.width = 2.35f;
    s.height = 2.9f;
    s.doors = 1;
    s.wheelRadius = 0.45f;
    s.axles[0] = 2.35f;
    s.axles[1] = -1.95f;
    return s;
}
BusShape DoubleDecker() {
    BusShape s;
    s.length = 14;
    s.height = 4.2f;
    s.decks = 2;
    s.doors = 1;
    s.axleCount = 3;
    s.axles[0] = 4.6f;
    s.axles[1] = -3.2f;
    s.axles[2] = -4.6f;
    return s;
}

TEST(BusModel, FitsItsShapeWithWheelsDoorsAndLampsWhereTheyBelong) {
    for (const BusShape& s : {Rigid(), Articulated(), DoubleDecker(), Midi()}) {
        WheelStyle treaded;
        // With the tread on, the triangle limit and the height of the tyres above the ground are
        // checked for the treaded wheel.
        treaded.tread = true;
        const Model m = BuildBusModel(s, treaded);
        SCOPED_TRACE(s.length);
        ASSERT_TRUE(ModelIsSound(m));
        EXPECT_LT(Triangles(m), 4000u);
        EXPECT_NEAR(m.boundsMax.y, s.height, 0.05f);
        EXPECT_NEAR(m.boundsMin.y, 0, 0.02f);  // the tyres on the ground
        EXPECT_NEAR(m.boundsMax.z - m.boundsMin.z, s.length, 0.35f);
        EXPECT_GE(m.boundsMax.x - m.boundsMin.x, s.width);
        EXPECT_LE(m.boundsMax.x - m.boundsMin.x, s.width + 0.8f);  // mirrors

        const auto wheels = PartsOf(m, PartRole::Wheel);
        ASSERT_EQ(wheels.size(), static_cast<std::size_t>(2 * s.axleCount));
        std::set<int> slots;
        for (const ModelPart* w : wheels) {
            slots.insert(w->slot);
            // A slot is twice the axle plus the side, 0 for left and 1 for right: slot 3 is the
            // right wheel of axle 1.
            const int axle = w->slot / 2;
            EXPECT_EQ(w->steers, axle == 0);
            EXPECT_FLOAT_EQ(w->pivot.z, s.axles[axle]);
            EXPECT_FLOAT_EQ(w->pivot.y, s.wheelRadius);
            EXPECT_EQ(w->pivot.x < 0, w->slot % 2 == 0) << "left before right";
        }
        // A set drops duplicates, so equal sizes mean that no two wheels share a slot.
        EXPECT_EQ(slots.size(), wheels.size());

        // Doors on the right, the kerb side, front first and clear of the wheels.
        const auto doors = PartsOf(m, PartRole::Door);
        ASSERT_EQ(doors.size(), static_cast<std::size_t>(s.doors));
        for (std::size_t i = 0; i < doors.size(); ++i) {
            EXPECT_EQ(doors[i]->slot, static_cast<int>(i));
            if (i > 0) {
                EXPECT_LT(doors[i]->pivot.z, doors[i - 1]->pivot.z);
            }
            // Starts inside out, so that the first vertex sets both ends.
            float z0 = 1e9f, z1 = -1e9f;
            for (const MeshVertex& v : doors[i]->mesh.vertices) {
                EXPECT_GT(v.position.x, s.width / 2 - 0.05f);
                z0 = std::min(z0, v.position.z);
                z1 = std::max(z1, v.position.z);
            }
            EXPECT_GT(z1 - z0, 0.85f);
            // Door and wheel are compared as stretches along z that must not meet. For the midi
            // the front wheel takes 1.9 to 2.8, so a door has to end before the one or start after
            // the other.
            for (int a = 0; a < s.axleCount; ++a)
                EXPECT_TRUE(z1 < s.axles[a] - s.wheelRadius || z0 > s.axles[a] + s.wheelRadius) << "door " << i << " axle " << a;
        }

        EXPECT_GT(doors[0]->pivot.z, s.axles[0]) << "the first door is before the front axle";
        for (const ModelPart* p : PartsOf(m, PartRole::HeadLight)) EXPECT_GT(p->pivot.z, s.length / 2 - 0.1f);
        for (PartRole rear : {PartRole::TailLight, PartRole::BrakeLight}) {
            ASSERT_FALSE(PartsOf(m, rear).empty());
            for (const ModelPart* p : PartsOf(m, rear)) EXPECT_LT(p->pivot.z, -s.length / 2 + 0.1f);
        }
        for (const ModelPart* p : PartsOf(m, PartRole::IndicatorLeft)) EXPECT_LT(p->pivot.x, 0);
        for (const ModelPart* p : PartsOf(m, PartRole::IndicatorRight)) EXPECT_GT(p->pivot.x, 0);
        for (const ModelPart& p : m.parts) {
            // Relies on the order of PartRole: a role put between HeadLight and IndicatorRight
            // comes under this check too and must be made of Lamp material.
            if (p.role < PartRole::HeadLight || p.role > PartRole::IndicatorRight) continue;
            for (const MeshVertex& v : p.mesh.vertices) ASSERT_EQ(v.material, static_cast<std::uint8_t>(Material::Lamp));
        }
    }
}

TEST(BusModel, ArticulationAndSecondDeck) {
    const Model rigid = BuildBusModel(Rigid(), {});
    EXPECT_TRUE(PartsOf(rigid, PartRole::Rear).empty());

    const BusShape s = Articulated();
    const Model art = BuildBusModel(s, {});
    const auto rear = PartsOf(art, PartRole::Rear);
    ASSERT_EQ(rear.size(), 1u);
    // jointFromFront counts back from the front, while pivots count from the middle: 18 / 2 - 7.5
    // = 1.5.
    const float joint = s.length / 2 - s.jointFromFront;
    EXPECT_FLOAT_EQ(rear[0]->pivot.z, joint);
    // The rear section may reach up to 0.4 m forward past the joint, but the front body below may
    // not reach back behind it.
    for (const MeshVertex& v : rear[0]->mesh.vertices) EXPECT_LT(v.position.z, joint + 0.4f);
    // The list from PartsOf is a temporary, but the vertices looped over belong to art, which
    // lives on.
    for (const MeshVertex& v : PartsOf(art, PartRole::Body)[0]->mesh.vertices) EXPECT_GT(v.position.z, joint);
    // What stands behind the joint turns with the rear section.
    for (const ModelPart& p : art.parts) {
        // The two sections are left out because they meet at the joint: the rear's own pivot is
        // the joint itself, so "behind it" would be false. For the rest the middle wheels, at 0.6,
        // must be marked and the front ones, at 5.8, must not.
        if (p.role == PartRole::Rear || p.role == PartRole::Body) continue;
        EXPECT_EQ(p.onRear, p.pivot.z < joint) << int(p.role);
    }

    // Two decks: side glass high up, where a single-decker has its roof edge.
    auto glassAbove = [](const Model& m, float y) {
        for (const ModelPart* p : PartsOf(m, PartRole::Body))
            for (const MeshVertex& v : p->mesh.vertices)
                if (v.material == static_cast<std::uint8_t>(Material::Glass) && std::fabs(v.normal.x) > 0.9f && v.position.y > y)
                    return true;
        return false;
    };
    // The same 14 m by 4.2 m shape with one deck. Both versions have side glass above 3.5 m, so
    // height alone can't tell them apart; the number of bands does.
    BusShape tallSingle = DoubleDecker();
    tallSingle.decks = 1;
    EXPECT_TRUE(glassAbove(BuildBusModel(DoubleDecker(), {}), 3.5f));
    EXPECT_TRUE(glassAbove(BuildBusModel(tallSingle, {}), 3.5f));
    auto bands = [](const Model& m) {
        std::set<int> bottoms;  // side panes by their lower edge, to the decimetre
        // Rounding to a tenth merges heights such as 2.96 and 3.04 into 30. A pane adds the
        // heights of its upper corners as well as its lower ones, so the size is no count of rows,
        // but it still doubles with a second row of the same make.
        for (const MeshVertex& v : PartsOf(m, PartRole::Body)[0]->mesh.vertices)
            if (v.material == static_cast<std::uint8_t>(Material::Glass) && std::fabs(v.normal.x) > 0.9f)
                bottoms.insert(static_cast<int>(std::lround(v.position.y * 10)));
        return bottoms.size();
    };
    EXPECT_EQ(bands(BuildBusModel(DoubleDecker(), {})), 2 * bands(BuildBusModel(tallSingle, {})));
}

TEST(CarModel, EveryKindFitsItsSizeOnFourWheels) {
    // Width, height and length, in the order x, y, z.
    const glm::vec3 size{1.8f, 1.5f, 4.4f};
    for (CarKind kind : {CarKind::Sedan, CarKind::Hatchback, CarKind::Taxi, CarKind::Van, CarKind::Pickup}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Model m = BuildCarModel(kind, size);
        ASSERT_TRUE(ModelIsSound(m));
        EXPECT_LT(Triangles(m), 2500u);
        EXPECT_NEAR(m.boundsMax.y, size.y, 0.02f);
        EXPECT_NEAR(m.boundsMax.z - m.boundsMin.z, size.z, 0.1f);
        EXPECT_LE(m.boundsMax.x - m.boundsMin.x, size.x + 0.08f);
        const auto wheels = PartsOf(m, PartRole::Wheel);
        ASSERT_EQ(wheels.size(), 4u);
        EXPECT_EQ(std::count_if(wheels.begin(), wheels.end(), [](const ModelPart* w) { return w->steers; }), 2);
        // Both headlamps in the one part that lights them.
        const auto head = PartsOf(m, PartRole::HeadLight);
        ASSERT_EQ(head.size(), 1u);
        // Starting from 0, each side stays there unless a vertex lies on it. The lamps must reach
        // beyond 1.8 / 4 = 0.45 m both ways, which a single lamp in the middle would not.
        float left = 0, right = 0;
        for (const MeshVertex& v : head[0]->mesh.vertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
        EXPECT_LT(left, -size.x / 4);
        EXPECT_GT(right, size.x / 4);
        EXPECT_FALSE(PartsOf(m, PartRole::BrakeLight).empty());
    }
    // Only the taxi carries a sign on its roof.
    auto roofSign = [&](CarKind kind) {
        const Model m = BuildCarModel(kind, size);
        // Looks for Plain material in the top 10 cm of the first part, above 1.4 m here. This
        // works while the roof itself is of another material, as the sedan confirms.
        for (const MeshVertex& v : m.parts[0].mesh.vertices)
            if (v.position.y > size.y - 0.1f && v.material == static_cast<std::uint8_t>(Material::Plain)) return true;
        return false;
    };
    EXPECT_TRUE(roofSign(CarKind::Taxi));
    EXPECT_FALSE(roofSign(CarKind::Sedan));
}

TEST(PersonAndTree, AreLowPolyWithTheirJointsInPlace) {
    const Model p = BuildPersonModel();
    ASSERT_TRUE(ModelIsSound(p));
    EXPECT_LT(Triangles(p), 300u);
    EXPECT_NEAR(p.boundsMax.y, 1.75f, 0.05f);
    EXPECT_NEAR(p.boundsMin.y, 0, 1e-4f);
    for (PartRole role : {PartRole::Head, PartRole::Torso, PartRole::LegLeft, PartRole::LegRight, PartRole::ArmLeft, PartRole::ArmRight})
        ASSERT_EQ(PartsOf(p, role).size(), 1u) << int(role);
    // Legs turn at the hip, about 0.9 m up, and arms at the shoulder, about 1.4 m.
    for (PartRole leg : {PartRole::LegLeft, PartRole::LegRight}) EXPECT_NEAR(PartsOf(p, leg)[0]->pivot.y, 0.9f, 0.05f);
    for (PartRole arm : {PartRole::ArmLeft, PartRole::ArmRight}) EXPECT_NEAR(PartsOf(p, arm)[0]->pivot.y, 1.4f, 0.05f);
    EXPECT_LT(PartsOf(p, PartRole::LegLeft)[0]->pivot.x, 0);
    EXPECT_LT(PartsOf(p, PartRole::ArmLeft)[0]->pivot.x, 0);

    const Model t = BuildTreeModel();
    ASSERT_TRUE(ModelIsSound(t));
    EXPECT_LT(Triangles(t), 200u);
    EXPECT_NEAR(t.boundsMax.y, 7, 0.3f);
}

TEST(PropModels, EveryLookGivesASoundModelAndTheEmptyOnesNone) {
    const glm::vec3 size{4, 2, 12};
    // Walks the enum by number up to StreetLight, so a Look added after it is not reached until
    // this limit moves.
    for (int i = 0; i <= static_cast<int>(Look::StreetLight); ++i) {
        const Look look = static_cast<Look>(i);
        const Model m = BuildPropModel(look, 40, size);
        SCOPED_TRACE(i);
        EXPECT_TRUE(ModelIsSound(m));
        // The comparison below works both ways: a look listed here must have no triangles, and one
        // not listed must have some. A new look without a model of its own has to be added.
        const bool empty = look == Look::Hidden || look == Look::Zone || look == Look::RedLight || look == Look::Bus ||
                           look == Look::Car || look == Look::Person;
        EXPECT_EQ(Triangles(m) == 0, empty);
    }
    // A bay's paint stays within the bay; its shelter stands beside it on the kerb side.
    const Model stop = BuildPropModel(Look::StopBay, 0, size);
    // Only painted vertices count, because the same part may hold others. With this size the paint
    // must stay within 2 m across and 6 m along, plus a centimetre.
    for (const MeshVertex& v : stop.parts[0].mesh.vertices) {
        if (v.material != static_cast<std::uint8_t>(Material::Marking)) continue;
        EXPECT_LE(std::fabs(v.position.x), size.x / 2 + 0.01f);
        EXPECT_LE(std::fabs(v.position.z), size.z / 2 + 0.01f);
        EXPECT_LT(v.position.y, 0.1f);
    }
    // Beyond 2 + 1.5 = 3.5 m on the +x side, the side on which the buses have their doors.
    EXPECT_GT(stop.boundsMax.x, size.x / 2 + 1.5f);
    EXPECT_GT(stop.boundsMax.y, 2.3f);

    const Model signal = BuildPropModel(Look::Signal, 0, size);
    for (PartRole lamp : {PartRole::SignalRed, PartRole::SignalAmber, PartRole::SignalGreen})
        ASSERT_EQ(PartsOf(signal, lamp).size(), 1u);
    EXPECT_GT(PartsOf(signal, PartRole::SignalRed)[0]->pivot.y, PartsOf(signal, PartRole::SignalGreen)[0]->pivot.y);

    const Model barrier = BuildPropModel(Look::Barrier, 0, {6, 1, 0.5f});
    const auto boom = PartsOf(barrier, PartRole::Boom);
    ASSERT_EQ(boom.size(), 1u);
    // The boom is hinged at the left end of its 6 m, at -3, and the next line wants nothing of it
    // on the far side of the hinge.
    EXPECT_FLOAT_EQ(boom[0]->pivot.x, -3);
    for (const MeshVertex& v : boom[0]->mesh.vertices) EXPECT_GE(v.position.x, -3);
    EXPECT_EQ(PartsOf(BuildPropModel(Look::StreetLight, 0, size), PartRole::StreetLamp).size(), 1u);

    const Model block = BuildPropModel(Look::Building, 0, {6, 9, 8});
    EXPECT_NEAR(block.boundsMax.y, 9, 1e-4f);
    EXPECT_NEAR(block.boundsMax.x - block.boundsMin.x, 6, 1e-4f);
}

TEST(PropModels, SpeedSignsShowTheirOwnNumber) {
    auto digits = [](int n) {
        std::vector<float> xs;
        const Model m = BuildPropModel(Look::SpeedSign, n, {2, 2, 1});
        // Takes the dark vertices, those with red below 50, as the digits. Each position is folded
        // into one number, with unlike weights so that a shift along one axis doesn't look like
        // the same shift along another. Sorting makes the comparison independent of vertex order.
        for (const MeshVertex& v : m.parts[0].mesh.vertices)
            if (v.colour[0] < 50) xs.push_back(v.position.x + 3 * v.position.y + 7 * v.position.z);
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    // The number 0 leaves the sign without any dark vertices.
    EXPECT_TRUE(digits(0).empty());
    EXPECT_FALSE(digits(30).empty());
    EXPECT_NE(digits(30), digits(50));
    // Three digits need more vertices than two.
    EXPECT_GT(digits(120).size(), digits(50).size());
}

TEST(CabModel, WheelAndGearLetterShowLowInTheDriversView) {
    const VehicleCamera camera;
    const glm::vec3 cameraEye{camera.firstPersonOffset.x, camera.firstPersonOffset.y, camera.firstPersonOffset.z};
    BusShape midi;
    midi.length = 8.5f;
    midi.width = 2.3f;
    midi.height = 2.9f;
    struct Case {
        BusShape shape;
        glm::vec3 eye;
    };
    // The cab is built round the eye the camera has for the bus: its own default seat, or one
    // fitted to a shorter bus.
    const Case cases[] = {{BusShape{}, cameraEye}, {midi, cameraEye}, {midi, {-0.57f, 2.3f, 3.55f}}};
    for (const Case& c : cases) {
        // Below the eye's level by up to 28 degrees, ahead of it, and not far to the side: the
        // lower part of a view of 60 degrees or more.
        auto lowInView = [&](const MeshData& mesh, std::uint8_t material) {
            for (const MeshVertex& v : mesh.vertices) {
                if (v.material != material) continue;
                const glm::vec3 d = v.position - c.eye;
                // Drops points level with or above the eye, and those behind it or less than 5 cm
                // ahead, before angles are taken.
                if (d.z <= 0.05f || d.y >= 0) continue;
                // 57.3 turns radians into degrees. A point 0.7 m ahead and 0.3 m below is 23
                // degrees down and counts; at 0.4 m below it is almost 30 and does not.
                const float down = std::atan2(-d.y, d.z) * 57.3f, side = std::atan2(std::fabs(d.x), d.z) * 57.3f;
                if (down < 28 && side < 45) return true;
            }
            return false;
        };
        // One entry for each different letter shape; two gears that looked alike would merge and
        // leave fewer than four.
        std::set<std::vector<float>> letters;
        for (char gear : {'D', 'N', 'R', 'P'}) {
            SCOPED_TRACE(std::string(1, gear) + " " + std::to_string(c.shape.length));
            const Model m = BuildCabModel(c.shape, gear, c.eye);
            ASSERT_TRUE(ModelIsSound(m));
            const auto wheel = PartsOf(m, PartRole::SteeringWheel);
            ASSERT_EQ(wheel.size(), 1u);
            EXPECT_NEAR(glm::length(wheel[0]->axis), 1, 1e-4f);
            EXPECT_TRUE(lowInView(wheel[0]->mesh, static_cast<std::uint8_t>(Material::Plain)));
            const MeshData& body = PartsOf(m, PartRole::Body)[0]->mesh;
            // Lamp material in the body is taken to be the gear letter, here and in the list
            // gathered below.
            EXPECT_TRUE(lowInView(body, static_cast<std::uint8_t>(Material::Lamp)));
            std::vector<float> letter;
            for (const MeshVertex& v : body.vertices)
                if (v.material == static_cast<std::uint8_t>(Material::Lamp)) letter.push_back(v.position.x + 5 * v.position.y);
            letters.insert(letter);
            EXPECT_GT(m.boundsMin.z, c.eye.z - 0.6f);  // all of it before the driver
            EXPECT_LE(m.boundsMax.z, c.eye.z + 0.7f + 1e-4f);
        }
        EXPECT_EQ(letters.size(), 4u);
    }
}

}  // namespace
}  // namespace bus::sdl

namespace bus::sdl {
namespace {

// The lit (Lamp) vertices of a fill ring by their angle clockwise from +z seen from above, in
// degrees 0..360, with their colour's red.
std::vector<std::pair<float, int>> LitAngles(const Model& m) {
    std::vector<std::pair<float, int>> out;
    for (const ModelPart& p : m.parts)
        for (const MeshVertex& v : p.mesh.vertices) {
            if (v.material != static_cast<std::uint8_t>(Material::Lamp)) continue;
            // With x first, the angle starts at +z and grows towards +x: a vertex at x = 1, z = 0
            // gives 90. Those with negative x come out below zero and are lifted by 360, so x = -1
            // gives 270.
            float a = std::atan2(v.position.x, v.position.z) * 57.29578f;
            // The small margin keeps a starting vertex that rounding put just below zero from
            // jumping to 360, where it would pass for the end of the arc.
            if (a < -0.01f) a += 360;
            // Green is packed in beside red because amber and white both have 255 red: amber gives
            // 255 + 256 * 190 = 48895, white 65535.
            out.emplace_back(a, v.colour[0] + 256 * v.colour[1]);
        }
    return out;
}

TEST(FillRingModel, FillsClockwiseToItsAmountAndTheSafePaletteCutsItWithATick) {
    const SDL_Color amber{255, 190, 30, 255};
    const int whiteKey = 255 + 256 * 255;
    struct Case {
        float fill;
        float lastDegrees;  // where the lit arc ends
    };
    for (const Case c : {Case{0.5f, 180}, Case{0.25f, 90}, Case{0.75f, 270}}) {
        SCOPED_TRACE(c.fill);
        const Model plain = BuildFillRingModel(1.4f, 2, c.fill, amber, false);
        ASSERT_TRUE(ModelIsSound(plain));
        float hi = 0;
        for (const auto& [a, colour] : LitAngles(plain)) {
            // The largest angle is the end of the arc, as filling starts at 0 and runs clockwise.
            hi = std::max(hi, a);
            EXPECT_NE(colour, whiteKey) << "a tick without the safe palette";
        }
        EXPECT_NEAR(hi, c.lastDegrees, 0.1f);

        const Model safe = BuildFillRingModel(1.4f, 2, c.fill, amber, true);
        ASSERT_TRUE(ModelIsSound(safe));
        std::set<int> segments;
        bool tick = false;
        for (const auto& [a, colour] : LitAngles(safe)) {
            if (colour == whiteKey) {
                tick = true;
                EXPECT_NEAR(a, c.lastDegrees, 4) << "the tick away from the end";
                // The tick straddles the end of the arc and may lie in a gap, so it is left out of
                // the segment checks.
                continue;
            }
            // Every lit vertex lies in a twelfth's first 24 degrees: the gaps stay dark.
            const float inTwelfth = std::fmod(a + 1e-3f, 30.0f);
            // The thousandth of a degree added before the remainder keeps a vertex at 29.9995,
            // meant as the start of the next twelfth, from being read as deep in the gap of this
            // one.
            EXPECT_LE(inTwelfth, 24.01f) << a;
            // Taking off a hundredth puts a vertex right on a boundary with the twelfth before it,
            // so an edge at 180 would not open a seventh segment. Half full gives 6, a quarter 3
            // and three quarters 9.
            segments.insert(static_cast<int>((a - 0.01f) / 30));
        }
        EXPECT_TRUE(tick);
        EXPECT_EQ(segments.size(), static_cast<std::size_t>(std::lround(c.fill * 12)));
    }
    // Full: lit all the way round, in steps of a 48th.
    std::set<int> steps;
    // The model is a temporary, but LitAngles returns copies, so the loop doesn't depend on it.
    // The remainder joins 360 degrees, step 48, with step 0, where the ring closes.
    for (const auto& [a, colour] : LitAngles(BuildFillRingModel(1.4f, 2, 1, amber, false)))
        steps.insert(static_cast<int>(std::lround(a / 7.5f)) % 48);
    EXPECT_EQ(steps.size(), 48u);
    // Empty: the track alone, nothing lit.
    EXPECT_TRUE(LitAngles(BuildFillRingModel(1.4f, 2, 0, amber, true)).empty());
}

TEST(PropModels, SafePaletteSignalRingsOnlyItsLitLampAndShapesTheLamps) {
    const Model plain = BuildPropModel(Look::Signal, 0, {1, 1, 1});
    const Model safe = BuildPropModel(Look::Signal, 0, {1, 1, 1}, true);
    ASSERT_TRUE(ModelIsSound(safe));
    EXPECT_TRUE(PartsOf(plain, PartRole::SignalRing).empty());
    const auto rings = PartsOf(safe, PartRole::SignalRing);
    ASSERT_EQ(rings.size(), 3u);
    std::set<int> slots;
    for (const ModelPart* r : rings) slots.insert(r->slot);
    // One ring for each of the three lamps, with slots counted from 1 rather than 0.
    EXPECT_EQ(slots, (std::set<int>{1, 2, 3}));
    // The stop lamp is a square and the wait lamp a bar, wider than tall; go stays round.
    auto extent = [](const ModelPart& p) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        // The comma makes both updates one statement, so both run for each vertex.
        for (const MeshVertex& v : p.mesh.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        return hi - lo;
    };
    const glm::vec3 stop = extent(*PartsOf(safe, PartRole::SignalRed)[0]);
    const glm::vec3 wait = extent(*PartsOf(safe, PartRole::SignalAmber)[0]);
    EXPECT_NEAR(stop.x, stop.y, 1e-4f);
    EXPECT_GT(wait.x, 2 * wait.y);
    // A square takes fewer vertices than a round lamp, so the counts tell the shapes apart.
    EXPECT_LT(PartsOf(safe, PartRole::SignalRed)[0]->mesh.vertices.size(),
              PartsOf(safe, PartRole::SignalGreen)[0]->mesh.vertices.size());
    // The safe red is no longer a red a red-green eye confuses with green: more green in it.
    const MeshVertex& red = PartsOf(safe, PartRole::SignalRed)[0]->mesh.vertices[0];
    const MeshVertex& plainRed = PartsOf(plain, PartRole::SignalRed)[0]->mesh.vertices[0];
    // Compares green to red in the two colours by cross-multiplying, which avoids dividing. If the
    // safe lamp had 255 red and 80 green and the plain one 220 and 40, it would be 17600 against
    // 10200, and pass.
    EXPECT_GT(red.colour[1] * plainRed.colour[0], plainRed.colour[1] * red.colour[0]);
}

}  // namespace
}  // namespace bus::sdl
