// The game's own scene list on an in-memory save with a physics world, every shared value reset:
// what tests of the real scenes start from.
#pragma once
#include <memory>

#include "common/engine_fixture.h"
#include "content/content_loader.h"
#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "level/drop_point.h"
#include "platform/physics/physics_world.h"
#include "platform/store/key_value_store.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_input_settings.h"
#include "platform/vehicle/vehicle_scene_manager.h"
#include "scenes/scene_list.h"

namespace bus::test {

inline const ContentSet& ShippedContent() {
    static const ContentSet content = LoadContent();
    return content;
}

class GameSceneTest : public EngineTest {
protected:
    std::unique_ptr<KeyValueStore> save = KeyValueStore::InMemory();
    PhysicsWorld world{engine};  // after the engine, so it goes first
    const ContentSet& content = ShippedContent();

    GameSceneTest() {
        BusSetting::ResetShared();
        BusSettingHelper::ResetShared();
        DropPoint::ResetShared();
        VehicleSceneManager::Reset();
        VehicleInputSettings::Reset();
        VehicleController::ResetRules();
        engine.store = save.get();
        RegisterComponentClasses();
        RegisterScenes(engine, content);
    }
    ~GameSceneTest() override {
        engine.DestroyAllObjects();
        engine.store = nullptr;
        VehicleSceneManager::Reset();
    }
};

}  // namespace bus::test
