// What a control of the game's screens is wired to: one registered operation of a scene
// component, found by its name in the field and operation registry.
//
// The scene builders never bind a control to a member by lambda: BindButton looks the operation
// up when the scene is built and throws when it is missing, so a renamed operation fails the
// build loudly instead of leaving a dead button. The binding stays on the control's object, where
// tests and scenarios can read what the control calls.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class ButtonBinding : public Component {
public:
    enum class Event { Click, Press, Release, ValueChanged };

    Component* target = nullptr;  // whose operation runs
    std::string operation;        // its registered name
    bool withArgument = false;    // the operation takes an int argument
    int argument = 0;             // passed when withArgument (a level, paint or tyre index)
    Event event = Event::Click;
    int calls = 0;                // times the operation ran and accepted its argument

    static void Describe(ClassBuilder<ButtonBinding>& b);

    void Invoke();  // runs the operation; what the control's listener calls
    const OpInfo* op() const { return op_; }

private:
    friend ButtonBinding& Bind(GameObject*, Component*, const char*, const int*, Event);
    const OpInfo* op_ = nullptr;
};

// Binds a button's click to target's operation opName (an operation without an argument), or to
// one taking argument. Throws std::runtime_error naming the control and the operation when the
// object has no Button, the target's class is not registered, or it has no such operation.
ButtonBinding& BindButton(GameObject* button, Component* target, const char* opName);
ButtonBinding& BindButton(GameObject* button, Component* target, const char* opName, int argument);
// A button held down (the horn): press and release run their own operations.
ButtonBinding& BindPress(GameObject* button, Component* target, const char* opName);
ButtonBinding& BindRelease(GameObject* button, Component* target, const char* opName);
// A slider: every change of its value runs the operation (which reads the slider itself).
ButtonBinding& BindSlider(GameObject* slider, Component* target, const char* opName);

// The general form behind the ones above; argument is null for an operation without one.
ButtonBinding& Bind(GameObject* control, Component* target, const char* opName, const int* argument,
                    ButtonBinding::Event event);

}  // namespace bus
