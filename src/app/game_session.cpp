/*
 * Sets up one run in a fixed order: the save first, then the settings and labels that come from it
 * and from the content, then the random seed, physics, component classes, scenes and services.
 * Nothing is loaded as a scene until Start is called.
 */
#include "app/game_session.h"

#include <cstdio>

#include "content/content_loader.h"
#include "platform/services/local_services.h"
#include "scenes/scene_list.h"
#include "state/access_settings.h"
#include "state/label_texts.h"

namespace bus {

ContentSet GameSession::LoadContentFor(const SessionOptions& options) {
    return options.contentDir.empty() ? LoadContent() : LoadContent(options.contentDir);
}

GameSession::GameSession(const SessionOptions& options) : GameSession(options, LoadContentFor(options)) {}

GameSession::GameSession(const SessionOptions& options, ContentSet content) : content_(std::move(content)) {
    // A memory store wins over saveDir, which is then ignored.
    if (options.memoryStore)
        store_ = KeyValueStore::InMemory();
    else
        store_ = std::make_unique<KeyValueStore>(
            options.saveDir.empty() ? KeyValueStore::DefaultDir(SystemInfo::kAppIdentifier) : options.saveDir);
    engine_.store = store_.get();
    AccessSettings::Current() = AccessSettings::Load(*store_);
    // Every label of the run, the menu's included, speaks from this content folder.
    LabelTexts::InstallShared(content_.labels);
    engine_.random().Seed(options.seed);
    physics_ = std::make_unique<PhysicsWorld>(engine_);
    RegisterComponentClasses();
    // Uses the member, not the constructor's parameter, whose contents have been moved out.
    RegisterScenes(engine_, content_);
    LocalServices::Of(engine_).SetOptions({options.ads, options.analytics});
}

GameSession::~GameSession() {
    // Scene objects go before the world they stand in, and the world before the engine.
    engine_.DestroyAllObjects();
}

bool GameSession::Start(int index) { return engine_.scenes().LoadNow(index); }

void GameSession::TellNewNotice() {
    // Compares the count and not the text, so a later notice with the same wording is still
    // printed.
    if (store_->noticeCount() == noticesTold_) return;
    noticesTold_ = store_->noticeCount();
    if (!store_->notice().empty()) std::printf("bus-sim: %s\n", store_->notice().c_str());
}

// The flush comes first, so that the check sees what is still unsaved after the last attempt.
bool GameSession::SaveProgress() {
    engine_.FlushStore();
    if (!store_->unsavedProgress()) return true;
    std::fprintf(stderr, "bus-sim: the progress was not saved: %s\n", store_->notice().c_str());
    return false;
}

}  // namespace bus
