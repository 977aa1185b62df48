/*
 * Connects buttons and sliders to operations looked up by name in the registry. The BindButton,
 * BindPress, BindRelease and BindSlider helpers all end in Bind, which validates everything, adds
 * a ButtonBinding to the control's object and registers a listener on the control. When the
 * control fires, the listener calls Invoke, which runs the operation found at bind time without
 * another lookup.
 */
#include "scenes/ui/button_binding.h"

#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace bus {

// op_ is not described here: Bind alone sets it, so filling in these fields through the registry
// does not make a binding runnable.
void ButtonBinding::Describe(ClassBuilder<ButtonBinding>& b) {
    b.Field("target", &ButtonBinding::target)
        .Field("operation", &ButtonBinding::operation)
        .Field("withArgument", &ButtonBinding::withArgument)
        .Field("argument", &ButtonBinding::argument)
        .Field("event", &ButtonBinding::event)
        .Field("calls", &ButtonBinding::calls)
        .Op("Invoke", &ButtonBinding::Invoke);
}

void ButtonBinding::Invoke() {
    // A binding that did not go through Bind has no op_ and does nothing here.
    if (!op_ || !target) return;
    // An operation without an argument receives an empty Value, and a call that returns false is
    // not counted.
    if (op_->call(target, withArgument ? Value::Int(argument) : Value{})) ++calls;
}

namespace {

// Accepts a null control, which is reported as '(none)'. It never returns, so the code after each
// check in Bind may use the pointer just checked.
[[noreturn]] void Fail(const GameObject* control, const std::string& what) {
    throw std::runtime_error("Control '" + (control ? control->name : std::string("(none)")) + "': " + what);
}

}  // namespace

ButtonBinding& Bind(GameObject* control, Component* target, const char* opName, const int* argument,
                    ButtonBinding::Event event) {
    if (!control) Fail(control, std::string("no object to bind to ") + opName);
    if (!target) Fail(control, std::string("no component to run ") + opName);
    const ClassInfo* info = Registry::Instance().ClassOf(*target);
    if (!info) Fail(control, std::string("the class that should run ") + opName + " is not registered");
    // The pointer decides, not the number: an argument of 0 is a real argument, while null means
    // none.
    const bool wantsArgument = argument != nullptr;
    const OpInfo* found = info->Op(opName, wantsArgument);
    if (!found) {
        // This second lookup, by name alone, only picks the message: the operation exists in the
        // other form, or not at all.
        if (info->Op(opName))
            Fail(control, info->name + "." + opName + (wantsArgument ? " takes no argument" : " needs an argument"));
        Fail(control, "is bound to " + info->name + "." + opName + ", which has no such operation");
    }

    // The control is checked before anything is added, so a failed bind leaves nothing behind.
    const bool isSlider = event == ButtonBinding::Event::ValueChanged;
    // Just one of slider and button is looked up, and the switch below uses the one that matches
    // the event.
    auto* slider = isSlider ? control->GetComponent<Slider>() : nullptr;
    auto* button = isSlider ? nullptr : control->GetComponent<Button>();
    if (isSlider && !slider) Fail(control, std::string("has no Slider for ") + opName);
    if (!isSlider && !button) Fail(control, std::string("has no Button for ") + opName);

    auto* binding = control->AddComponent<ButtonBinding>();
    binding->target = target;
    binding->operation = opName;
    binding->withArgument = wantsArgument;
    binding->argument = wantsArgument ? *argument : 0;
    binding->event = event;
    binding->op_ = found;

    // The listener holds a raw pointer to the binding, which sits on the same object as the
    // control that calls it.
    auto call = [binding] { binding->Invoke(); };
    switch (event) {
        case ButtonBinding::Event::Click: button->AddListener(call); break;
        case ButtonBinding::Event::Press: button->AddPressListener(call); break;
        case ButtonBinding::Event::Release: button->AddReleaseListener(call); break;
        // The slider's new value is dropped; Invoke passes on only what was bound.
        case ButtonBinding::Event::ValueChanged: slider->AddListener([binding](float) { binding->Invoke(); }); break;
    }
    return *binding;
}

ButtonBinding& BindButton(GameObject* button, Component* target, const char* opName) {
    return Bind(button, target, opName, nullptr, ButtonBinding::Event::Click);
}

ButtonBinding& BindButton(GameObject* button, Component* target, const char* opName, int argument) {
    // The address of the local parameter is enough, as Bind copies the number before it returns.
    return Bind(button, target, opName, &argument, ButtonBinding::Event::Click);
}

ButtonBinding& BindPress(GameObject* button, Component* target, const char* opName) {
    return Bind(button, target, opName, nullptr, ButtonBinding::Event::Press);
}

ButtonBinding& BindRelease(GameObject* button, Component* target, const char* opName) {
    return Bind(button, target, opName, nullptr, ButtonBinding::Event::Release);
}

ButtonBinding& BindSlider(GameObject* slider, Component* target, const char* opName) {
    return Bind(slider, target, opName, nullptr, ButtonBinding::Event::ValueChanged);
}

}  // namespace bus
