// Push messages: at each scene start, after the dependency check, subscribes to the topic
// "DailyNotifications" and listens for the registration token and for messages; each message is
// shown as a toast. The listeners go when the component is disabled, so a scene load leaves none
// behind and the next scene's copy does not add a second pair.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/services/life_handle.h"
#include "platform/services/push_service.h"
#include "platform/services/service_app.h"

namespace bus {

class PushMessaging : public Component {
public:
    static constexpr const char* kTopic = "DailyNotifications";

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    static void Describe(ClassBuilder<PushMessaging>& b);

    void OnSceneStart() override;
    void OnDisabled() override;
    void OnDestroyed() override { life_.End(); }

private:
    void DependenciesChecked(DependencyStatus status);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    void RemoveHandlers();

    LifeToken life_;
    PushService::HandlerId tokenHandler_ = 0;
    PushService::HandlerId messageHandler_ = 0;
};

}  // namespace bus
