/*
 * Sends analytics events by operation name: a cue fires when shown or clicked, and SendAnalytics
 * finds the operation in the registry's description of the handler and calls it. The name is
 * resolved only at sending, so one that is not registered raises no error and sends nothing.
 */
#include "scenes/analytics_cue.h"

#include "frontend/analytics_handler.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "state/stored_keys.h"

namespace bus {

void AnalyticsCue::Describe(ClassBuilder<AnalyticsCue>& b) {
    b.Field("operation", &AnalyticsCue::operation).Field("argument", &AnalyticsCue::argument).Op("Send", &AnalyticsCue::Send);
}

void AnalyticsCue::OnEnabled() {
    if (when == When::Shown) Send();
}

void SendAnalytics(Engine& engine, const std::string& operation, bool withArgument, bool argumentIsLevel,
                   int argument) {
    AnalyticsHandler* handler = AnalyticsHandler::Instance;
    const ClassInfo* info = handler ? Registry::Instance().ClassOf(*handler) : nullptr;
    const OpInfo* op = info ? info->Op(operation, withArgument) : nullptr;
    if (!op) return;
    const int n = argumentIsLevel ? LevelStore(engine).ReadInt(keys::kLevel) : argument;
    op->call(handler, withArgument ? Value::Int(n) : Value{});
}

void AnalyticsCue::Send() { SendAnalytics(engine(), operation, withArgument, argumentIsLevel, argument); }

AnalyticsCue& CueAnalytics(GameObject* object, const char* operation, AnalyticsCue::When when) {
    // The cue still has its default, Click, while it is being added, so an OnEnabled raised during
    // that call sends nothing.
    auto* cue = object->AddComponent<AnalyticsCue>();
    cue->operation = operation;
    cue->when = when;
    // The listener keeps the cue's pointer, not a copy, so fields the caller sets on the returned
    // cue count at the click.
    if (when == AnalyticsCue::When::Click)
        if (auto* button = object->GetComponent<Button>()) button->AddListener([cue] { cue->Send(); });
    return *cue;
}

}  // namespace bus
