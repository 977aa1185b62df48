// The analytics object: one for the whole run (later copies destroy themselves at creation). At
// its scene start it has the service check that it can run and, when it can, switches data
// collection on with a 30-minute idle time-out. Its seven operations send the game's events; the
// scenes' controls call them.
#pragma once
#include <functional>
#include <string>
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/services/life_handle.h"
#include "platform/services/service_app.h"

namespace bus {

class AnalyticsHandler : public Component {
public:
    static AnalyticsHandler* Instance;
    static constexpr double kSessionTimeoutSeconds = 30 * 60;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    static void Describe(ClassBuilder<AnalyticsHandler>& b);

    void OnCreated() override;
    void OnSceneStart() override;
    void OnDestroyed() override;

    void GameStartAnalytics();
    void LevelStart(int num);
    void LevelWinAnalytics(int num);
    void LevelFailAnalytics(int num);
    void modeselectionAnalytics(int num);
    void Onpausepressed(int num);
    void BackToHomeAnalytics(int num);

private:
    void DependenciesChecked(DependencyStatus status);
    void Send(const std::string& name);

    LifeToken life_;
};

// The shared start of the analytics and push components: asks for the dependency check and runs
// `checked` with its status on the main thread, only while `owner` (through its handle) lives.
// An error in asking is written to the log as an error line.
void CheckDependencies(Component& owner, const LifeHandle& life, std::function<void(DependencyStatus)> checked);
// The error line for a status other than Available.
void LogUnavailable(Engine& engine, DependencyStatus status);

}  // namespace bus
