// The shipped "Game Play" scene on level 0, past its start-up, with the driven bus at its start:
// what the cab's tests drive.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/game_scene_fixture.h"
#include "level/bus_setting.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {

class CabScene : public GameSceneTest {
protected:
    BusSetting* s = nullptr;
    VehicleController* vc = nullptr;
    std::string language = "English";  // stored before the scene loads

    void Start() {
        FirstRunSetup(*save, engine.system());
        save->WriteInt(keys::kLevel, 0);
        save->WriteString(keys::kLanguage, language);
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        Advance(1.5);
        s = engine.FindFirstActive<BusSetting>();
        ASSERT_NE(s, nullptr);
        vc = s->controllerV3;
        ASSERT_NE(vc, nullptr);
    }

    // Full throttle until the bus passes `kmh`, then the pedal is let go.
    void DriveUpTo(float kmh) {
        vc->throttleInput = 1;
        for (int i = 0; i < 60 * 30 && vc->speedKmh < kmh; ++i) Frames(1);
        vc->throttleInput = 0;
    }
};

}  // namespace bus::test
