// The built-in driver's upkeep in city 0: filling up below a quarter tank, emergency fuel on an
// empty one, and a rescue when the bus has not moved for 30 s. Each run must still finish the
// level, and each payment shows in the money lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autopilot/autopilot.h"
#include "app/autoplay_run.h"
#include "app/game_session.h"
#include "level/bus_setting.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus {
namespace {

class UpkeepPilotRun : public ::testing::Test {
protected:
    UpkeepPilotRun() {
        BusSetting::ResetShared();
        options.memoryStore = true;
    }

    // Starts city 0, lets `before` change the driven bus once it is in place, then plays.
    bool Play(const std::function<void(VehicleController&)>& before, double seconds = 900) {
        session = std::make_unique<GameSession>(options);
        FirstRunSetup(session->store(), session->engine().system());
        session->store().WriteInt(keys::kLevel, 0);
        if (!session->Start(session->engine().scenes().IndexOf(kGamePlayScene))) return false;
        Engine& engine = session->engine();
        for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
        BusSetting* bs = engine.FindFirstActive<BusSetting>();
        if (!bs || !bs->controllerV3) return false;
        vehicle = bs->controllerV3;
        before(*vehicle);
        pilot = AddAutopilot(engine);
        pilot->report = [&](const std::string& line) {
            lines.push_back(line);
            if (onLine) onLine(line);
        };
        return PlayOneLevel(engine, *pilot, seconds);
    }

    bool Said(const std::string& start) const {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }
    std::string Last() const { return lines.empty() ? "" : lines.back(); }

    SessionOptions options;
    std::unique_ptr<GameSession> session;
    Autopilot* pilot = nullptr;
    VehicleController* vehicle = nullptr;
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;
};

struct FillUpCase {
    const char* name;
    float capacity;  // units; 0 keeps the bus model's
    float share;     // of the tank in it at the start
};

class UpkeepPilotFillUp : public UpkeepPilotRun, public ::testing::WithParamInterface<FillUpCase> {};

// Low from the start, the fuel point is far ahead; a small tank drops below a quarter only a
// little before the point, which must stay the target while the bus slows down for it.
TEST_P(UpkeepPilotFillUp, BelowAQuarterTankItFillsUpAtTheFuelPointAhead) {
    const FillUpCase& c = GetParam();
    ASSERT_TRUE(Play([&](VehicleController& vc) {
        if (c.capacity > 0) vc.fuelCapacity = c.capacity;
        vc.fuelLevel = vc.fuelCapacity * c.share;
    })) << Last();
    EXPECT_TRUE(Said("paying for fuel, "));
    EXPECT_TRUE(Said("fuel in, driving on"));
    EXPECT_FALSE(Said("paying for emergency fuel"));
    bool booked = false;
    for (const auto& l : lines) booked = booked || (l.rfind("money: -", 0) == 0 && l.find(" (fuel, ") != std::string::npos);
    EXPECT_TRUE(booked) << "the fuel is on the books";
}

INSTANTIATE_TEST_SUITE_P(Tanks, UpkeepPilotFillUp,
                         ::testing::Values(FillUpCase{"LowFromTheStart", 0, 0.2f},
                                           FillUpCase{"LowJustBeforeThePoint", 12, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpkeepPilotRun, OnAnEmptyTankItPaysForEmergencyFuelAndStartsTheEngine) {
    ASSERT_TRUE(Play([](VehicleController& vc) { vc.fuelLevel = 0; })) << Last();
    EXPECT_TRUE(Said("money: -100 (emergency fuel), now 900"));
    EXPECT_TRUE(Said("engine started"));
}

TEST_F(UpkeepPilotRun, ABusThatHasNotMovedFor30SecondsIsRescued) {
    // The bus ignores its pedals until the driver has asked for the rescue.
    onLine = [&](const std::string& line) {
        if (line.rfind("stuck for 30 s", 0) == 0) vehicle->controlEnabled = true;
    };
    ASSERT_TRUE(Play([](VehicleController& vc) { vc.controlEnabled = false; })) << Last();
    EXPECT_TRUE(Said("stuck for 30 s: asking for a rescue"));
    EXPECT_TRUE(Said("money: -100 (rescue), now 900"));
}

}  // namespace
}  // namespace bus
