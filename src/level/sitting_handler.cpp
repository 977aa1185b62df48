#include "level/sitting_handler.h"

#include "level/bus_setting.h"
#include "level/bus_setting_helper.h"
#include "platform/core/engine.h"
#include "platform/world/path_follower.h"

namespace bus {

namespace {

void SetOff(GameObject* character) {
    if (!character) return;
    character->SetActive(true);
    if (auto* walker = character->GetComponent<PathFollower>()) walker->SetEnabled(true);
}

// The seats to empty are the driven bus's, the same ones boarding filled through the level
// controller; only a scene without a controller falls back to the first bus-side component shown.
BusSettingHelper* SeatsToEmpty(Engine& engine) {
    if (auto* controller = engine.FindFirstActive<BusSetting>(); controller && controller->busSettingHelper)
        return controller->busSettingHelper;
    return engine.FindFirstActive<BusSettingHelper>();
}

}  // namespace

void SittingHandler::Describe(ClassBuilder<SittingHandler>& b) {
    b.Field("characters", &SittingHandler::characters);
    b.Op("SetForSitting", &SittingHandler::SetForSitting)
        .Op("SetForPlace", &SittingHandler::SetForPlace)
        .Seq("Sitting", &SittingHandler::Sitting)
        .Seq("SittingHandle", &SittingHandler::SittingHandle);
}

void SittingHandler::SetForSitting() { StartSequence(&SittingHandler::Sitting); }

void SittingHandler::SetForPlace() { StartSequence(&SittingHandler::SittingHandle); }

Sequence SittingHandler::Sitting() {
    // By index: the list is the scene's and stays put, but a reference into it would not survive
    // a change while the walk waits.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        co_await Seconds(1);
        if (i < characters.size()) SetOff(characters[i]);
        co_await Seconds(1);
        engine().log().Write("sittingend");
    }
}

Sequence SittingHandler::SittingHandle() {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        co_await Seconds(1);
        GameObject* character = i < characters.size() ? characters[i] : nullptr;
        if (character) character->SetActive(true);
        if (BusSettingHelper* seats = SeatsToEmpty(engine())) seats->DeActivePessenger();
        if (character)
            if (auto* walker = character->GetComponent<PathFollower>()) walker->SetEnabled(true);
        co_await Seconds(1);
    }
}

}  // namespace bus
