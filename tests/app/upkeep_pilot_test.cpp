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

TEST_F(UpkeepPilotRun, BelowAQuarterTankItFillsUpAtTheFuelPointAhead) {
    ASSERT_TRUE(Play([](VehicleController& vc) { vc.fuelLevel = vc.fuelCapacity * 0.2f; })) << Last();
    EXPECT_TRUE(Said("paying for fuel, "));
    EXPECT_TRUE(Said("money: -")) << "the fuel is paid";
    EXPECT_TRUE(Said("fuel in, driving on"));
    EXPECT_GT(vehicle->fuelLevel, vehicle->fuelCapacity * 0.5f);
}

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
