/*
 * Sends the game's events to the analytics service and readies that service at scene start.
 * OnSceneStart asks for the dependency check through CheckDependencies; the answer arrives in
 * DependenciesChecked, which stores the status and configures collection only when it is
 * Available. The event methods do not wait for that answer: each builds its name and hands it to
 * Send. life_ links the two ends, since a check may outlast the component.
 */
#include "frontend/analytics_handler.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/services/local_services.h"

namespace bus {

AnalyticsHandler* AnalyticsHandler::Instance = nullptr;

void CheckDependencies(Component& owner, const LifeHandle& life, std::function<void(DependencyStatus)> checked) {
    Engine& engine = owner.engine();
    std::string error;
    // The continuation comes back on the main thread; by then a scene load may have taken the
    // component away, which its handle tells.
    auto done = [life, checked = std::move(checked)](DependencyStatus status) {
        // After the life has ended the answer is dropped without a word. This matters because
        // `checked` may hold a bare pointer to its owner, as the one from AnalyticsHandler does.
        if (life.alive()) checked(status);
    };
    // The call fills in `error`, which is read only when it returns false.
    if (!LocalServices::Of(engine).app().CheckAndFixDependenciesAsync(std::move(done), error))
        engine.log().Write("Error: the services' dependency check could not start: " + error);
}

void LogUnavailable(Engine& engine, DependencyStatus status) {
    engine.log().Write(std::string("Error: could not resolve all service dependencies: ") + NameOf(status));
}

void AnalyticsHandler::Describe(ClassBuilder<AnalyticsHandler>& b) {
    b.Static("Instance", &Instance).Field("dependencyStatus", &AnalyticsHandler::dependencyStatus);
    b.Op("GameStartAnalytics", &AnalyticsHandler::GameStartAnalytics)
        .Op("LevelStart", &AnalyticsHandler::LevelStart)
        .Op("LevelWinAnalytics", &AnalyticsHandler::LevelWinAnalytics)
        .Op("LevelFailAnalytics", &AnalyticsHandler::LevelFailAnalytics)
        .Op("modeselectionAnalytics", &AnalyticsHandler::modeselectionAnalytics)
        .Op("Onpausepressed", &AnalyticsHandler::Onpausepressed)
        .Op("BackToHomeAnalytics", &AnalyticsHandler::BackToHomeAnalytics);
}

void AnalyticsHandler::OnCreated() {
    // A later copy goes before it can become Instance or be kept alive; the return keeps the
    // remaining steps from running on a destroyed object.
    if (Instance && Instance != this) {
        engine().DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    engine().KeepAlive(&gameObject());
}

void AnalyticsHandler::OnDestroyed() {
    // Ends the handle, so a check still pending will not call back into this object.
    life_.End();
    if (Instance == this) Instance = nullptr;
}

void AnalyticsHandler::OnSceneStart() {
    CheckDependencies(*this, life_.handle(), [this](DependencyStatus s) { DependenciesChecked(s); });
}

void AnalyticsHandler::DependenciesChecked(DependencyStatus status) {
    // Stored before the test, so a failed status can be read from the field too.
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        LogUnavailable(engine(), status);
        return;
    }
    engine().log().Write("Enabling data collection.");
    LocalServices& services = LocalServices::Of(engine());
    services.analytics().SetAnalyticsCollectionEnabled(true);
    services.analytics().SetSessionTimeoutDuration(kSessionTimeoutSeconds);
    services.app().DefaultInstance();
}

void AnalyticsHandler::Send(const std::string& name) { LocalServices::Of(engine()).analytics().LogEvent(name); }

void AnalyticsHandler::GameStartAnalytics() {
    Send("game_started");
    engine().log().Write("game_started");
}

void AnalyticsHandler::LevelStart(int num) {
    // For 3 the event is "levelstart_ level_3"; the space is part of the name sent, and the log
    // line repeats it.
    const std::string name = "levelstart_ level_" + std::to_string(num);
    Send(name);
    engine().log().Write(name);
}

void AnalyticsHandler::LevelWinAnalytics(int num) {
    const std::string name = "levelwin_ level_" + std::to_string(num);
    Send(name);
    engine().log().Write(name);
}

void AnalyticsHandler::LevelFailAnalytics(int num) {
    Send("levelfail_ level_" + std::to_string(num));
    engine().log().Write("levelfail__level_" + std::to_string(num));
}

// This and the next two methods send their event without a log line; 2 gives "mode_slected_ 2"
// here.
void AnalyticsHandler::modeselectionAnalytics(int num) { Send("mode_slected_ " + std::to_string(num)); }

void AnalyticsHandler::Onpausepressed(int num) { Send("pausepressed_ level_" + std::to_string(num)); }

void AnalyticsHandler::BackToHomeAnalytics(int num) { Send("back_home_ level_" + std::to_string(num)); }

}  // namespace bus
