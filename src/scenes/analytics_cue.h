// A control's or a screen's call of an analytics event: each time its object is shown, or at
// each click of the button on its object. The number is fixed, or the stored
// "Level" for the level events.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class AnalyticsCue : public Component {
public:
    enum class When { Shown, Click };

    std::string operation;  // an operation of AnalyticsHandler
    When when = When::Click;
    bool withArgument = false;
    bool argumentIsLevel = false;  // the stored "Level" instead of `argument`
    int argument = 0;

    static void Describe(ClassBuilder<AnalyticsCue>& b);

    void OnEnabled() override;
    void Send();
};

// Sends the event through the analytics object of the run, if there is one; the level events get
// the stored "Level" when argumentIsLevel.
void SendAnalytics(Engine& engine, const std::string& operation, bool withArgument, bool argumentIsLevel,
                   int argument);
// Adds a cue to `object`; for When::Click the object must carry a Button.
AnalyticsCue& CueAnalytics(GameObject* object, const char* operation, AnalyticsCue::When when);

}  // namespace bus
