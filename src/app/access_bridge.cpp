/*
 * Each call to Serve copies the toggle settings to the input mapper, then stops unless the keys
 * panel is open. With it open, a reset is handled first, then a captured press, then the start of
 * a new capture, and last the labels. The page and the bridge talk through the panel's fields:
 * remapAction holds the awaited action, or -1 for none. Changes to the shared binding table are
 * saved only when the engine has a store.
 */
#include "app/access_bridge.h"

#include <cstdio>
#include <string>

#include "controls/access_panel.h"
#include "controls/label_wording.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "sdl/input/input_mapper.h"
#include "sdl/input/key_bindings.h"
#include "sdl/render/help_overlay.h"
#include "state/access_settings.h"

namespace bus {

AccessBridge::AccessBridge(Engine& engine) : engine_(engine) {
    if (engine.store && !sdl::BindingTable::Shared().Load(*engine.store))
        std::printf("bus-sim: the stored key bindings were damaged; the default keys are used\n");
}

void AccessBridge::Serve(sdl::InputMapper& input) {
    const AccessSettings& settings = AccessSettings::Current();
    // Copied before the early return below, so a changed choice reaches the mapper even while the
    // page is closed.
    input.throttleToggle = settings.throttleToggle;
    input.brakeToggle = settings.brakeToggle;
    input.steerReturns = settings.steerReturn;

    sdl::BindingTable& table = sdl::BindingTable::Shared();
    AccessPanel* panel = engine_.FindFirstActive<AccessPanel>();
    if (!panel || !panel->keysPanel || !panel->keysPanel->activeInHierarchy()) {
        input.StopCapture();
        // Forgetting the panel makes the next opening rewrite its labels, even if the table's
        // revision has not moved.
        shownPanel_ = nullptr;
        if (panel) panel->remapAction = -1;
        return;
    }
    if (panel->resetAsked) {
        panel->resetAsked = false;
        table.Reset();
        if (engine_.store) table.Save(*engine_.store);
    }
    if (const auto got = input.TakeCaptured(); got && panel->remapAction >= 0) {
        const auto action = static_cast<sdl::Action>(panel->remapAction);
        if (got->cancelled) {
            panel->remapAction = -1;
            // Accepts only the awaited kind: with remapPad true a button (key false) passes, while
            // a keyboard key (key true) does not.
            panel->Say("access.cancelled");
        } else if (got->key != panel->remapPad) {
            const auto result = panel->remapPad ? table.AssignButton(action, got->button) : table.AssignKey(action, got->keycode);
            panel->remapAction = -1;
            if (result.ok) {
                if (engine_.store) table.Save(*engine_.store);
                panel->Say("access.bound");
            } else if (result.conflict) {
                const char* other = sdl::HelpLabelOf(result.conflict->action);
                panel->Say("access.usedBy", other ? LabelWording(engine_, other).c_str() : result.conflict->what);
            } else {
                panel->Say("access.reserved");
            }
        }
        // A key while a button is awaited (or the other way round) is passed over: the wait goes on.
    }
    // Also starts capture again after a press of the wrong kind, since remapAction is still set
    // then.
    if (panel->remapAction >= 0 && !input.capturing()) input.StartCapture();

    if (table.revision() == shownRevision_ && shownPanel_ == panel) return;
    shownRevision_ = table.revision();
    shownPanel_ = panel;
    for (const sdl::KeyBinding& b : table.rows()) {
        // The action's numeric value is the index into both label arrays; null entries are
        // skipped.
        const auto i = static_cast<std::size_t>(b.action);
        if (Text* t = panel->keyTexts[i]) t->text = sdl::BindingTable::KeysText(b).data();
        if (Text* t = panel->padTexts[i]) {
            const sdl::BindingText pad = sdl::BindingTable::PadText(b);
            const char* worded = sdl::HelpPadLabelOf(pad.data());  // "Left stick" in the player's words
            t->text = worded ? LabelWording(engine_, worded) : std::string(pad.data());
        }
    }
}

}  // namespace bus
