// The real "Game Play" scene of city 0 on a first-run save, with the driven bus at hand and a way
// to park it on a station the way a player does: stand in it until the ring is full.
#pragma once
#include <string>

#include "common/game_scene_fixture.h"
#include "level/level_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/first_run.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace bus::test {

class UpkeepScene : public GameSceneTest {
protected:
    BusSetting* setting = nullptr;

    UpkeepScene() { FirstRunSetup(*save, engine.system()); }  // tests then change the keys they need

    // Loads the level; `Advance` past 1 s then makes the first task's choice.
    void LoadLevel(int level = 0) {
        save->WriteInt(keys::kLevel, level);
        ASSERT_TRUE(engine.scenes().LoadNow(engine.scenes().IndexOf(kGamePlayScene))) << engine.scenes().lastError();
        Frames(1);
        setting = engine.FindFirstActive<BusSetting>();
        ASSERT_NE(setting, nullptr);
    }

    VehicleController& Vehicle() { return *setting->controllerV3; }
    Rigidbody& Body() { return *setting->Bus->GetComponent<Rigidbody>(); }
    LevelManager& Manager() { return *engine.FindFirstActive<LevelManager>(); }
    int Money() { return save->ReadInt(keys::kMoney); }
    bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

    // Stands the bus, braked, on the station's trigger and waits for the ring (201 physics
    // steps); true once the bus is held there.
    bool ParkOn(GameObject* station) {
        Collider* c = station->GetComponent<Collider>();
        if (!c) return false;
        Body().Teleport(c->worldCenter(), station->heading());
        Body().SetVelocity({0, 0, 0});
        Vehicle().brakeInput = 1;
        for (int i = 0; i < 300 && !Body().frozen(); ++i) Frames(1);
        return Body().frozen();
    }

    // Clicks the button called `name` inside `panel`, as the player does.
    bool Press(GameObject* panel, const std::string& name) {
        GameObject* o = Find(panel, name);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->Click();
    }

private:
    static GameObject* Find(GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name == name) return root;
        for (GameObject* child : root->children())
            if (GameObject* found = Find(child, name)) return found;
        return nullptr;
    }
};

}  // namespace bus::test
