/*
 * Connects the push service to the toast. Scene start begins a dependency check, and its result
 * decides whether the token and message handlers are registered. Each message then becomes a log
 * line and a toast, until disabling the component takes both handlers off.
 */
#include "frontend/push_messaging.h"

#include "frontend/analytics_handler.h"
#include "frontend/toast.h"
#include "platform/core/engine.h"
#include "platform/services/local_services.h"

namespace bus {

void PushMessaging::Describe(ClassBuilder<PushMessaging>& b) {
    b.Field("dependencyStatus", &PushMessaging::dependencyStatus);
}

void PushMessaging::OnSceneStart() {
    // The callback captures this, which is why the life handle goes with it: OnDestroyed ends that
    // life.
    CheckDependencies(*this, life_.handle(), [this](DependencyStatus s) { DependenciesChecked(s); });
}

void PushMessaging::DependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        LogUnavailable(engine(), status);
        return;
    }
    // The check may land after the component was disabled: a disabled one does not listen.
    if (!isActiveAndEnabled()) return;
    LocalServices& services = LocalServices::Of(engine());
    PushService& push = services.push();
    push.SubscribeAsync(kTopic);
    // Any earlier pair is removed first; otherwise a second check result would overwrite the ids
    // and leave the old handlers with no way to remove them.
    RemoveHandlers();
    tokenHandler_ = push.AddTokenHandler([this](const std::string& t) { OnTokenReceived(t); });
    messageHandler_ = push.AddMessageHandler([this](const PushMessage& m) { OnMessageReceived(m); });
    engine().log().Write("Push messaging: subscribed to token and message events");
    services.app().DefaultInstance();
}

void PushMessaging::OnTokenReceived(const std::string&) {
    // The token itself stays out of the log.
    engine().log().Write("Push messaging: received a registration token");
}

void PushMessaging::OnMessageReceived(const PushMessage& message) {
    engine().log().Write("Received a new message from : " + message.from);
    // A label id wins over the body and is worded in the stored language. With the title "Bus" and
    // the text "Ready" the toast reads "Bus: Ready".
    std::string text = message.labelId.empty() ? message.body : Toast::LabelWording(engine(), message.labelId.c_str());
    if (!message.title.empty()) text = message.title + ": " + text;
    Toast::Show(engine(), std::move(text));
}

void PushMessaging::RemoveHandlers() {
    LocalServices* services = LocalServices::Find(engine());
    if (services) {
        if (tokenHandler_) services->push().RemoveHandler(tokenHandler_);
        if (messageHandler_) services->push().RemoveHandler(messageHandler_);
    }
    // Zero means that no handler is held, so calling this again, or before any registration,
    // removes nothing.
    tokenHandler_ = messageHandler_ = 0;
}

void PushMessaging::OnDisabled() { RemoveHandlers(); }

}  // namespace bus
