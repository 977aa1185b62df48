/*
 * Holds the local services together in one component on a kept-alive object, gives them the save
 * folder and drives them once a frame. Of finds that component or creates it.
 */
#include "platform/services/local_services.h"

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace bus {

LocalServices* LocalServices::Find(Engine& engine) {
    for (const auto& o : engine.objects())
        if (o && o->keepAlive() && !o->destroyed())
            if (auto* s = o->GetComponent<LocalServices>()) return s;
    return nullptr;
}

LocalServices& LocalServices::Of(Engine& engine) {
    if (LocalServices* s = Find(engine)) return *s;
    GameObject* holder = engine.CreateObject("LocalServices");
    // Find passes over objects that are not kept alive, so without this the next Of would create a
    // second set of services.
    engine.KeepAlive(holder);
    return *holder->AddComponent<LocalServices>(engine);
}

LocalServices::LocalServices(Engine& engine) : engine_(engine), ads_(engine), analytics_(engine), push_(engine) {
    if (engine.store && !engine.store->path().empty())
        folder_ = std::filesystem::path(engine.store->path()).parent_path().string();
    app_.SetFolder(folder_);
    analytics_.SetFolder(folder_);
    push_.StartRun(folder_, LocalPush::LocalToday());
    ApplySettings();
}

void LocalServices::SetOptions(ServiceOptions options) {
    options_ = options;
    ApplySettings();
}

void LocalServices::ApplySettings() {
    auto playerOn = [this](const char* key) {
        // Only the exact text "Off" refuses; without a store, the player counts as willing.
        return !engine_.store || engine_.store->ReadStringRef(key) != "Off";
    };
    ads_.SetEnabled(options_.ads && playerOn(kAdsKey));
    analytics_.SetPlayerAllows(options_.analytics && playerOn(kAnalyticsKey));
}

void LocalServices::OnFrame() {
    // Unscaled time, because a showing advertisement sets the time scale to 0 and its countdown
    // would otherwise stand still.
    const double real = engine_.time().unscaledDeltaTime;
    mainThread_.RunPosted();
    ads_.Tick(real);
    push_.Tick(real);
}

}  // namespace bus
