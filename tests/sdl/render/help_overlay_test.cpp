// The help screen speaks the player's language: every binding's action, and every gamepad
// control named in words, has its wording in the shipped labels.
#include <gtest/gtest.h>

#include "sdl/input/key_bindings.h"
#include "sdl/render/help_overlay.h"
#include "state/label_texts.h"

namespace bus::sdl {
namespace {

TEST(HelpOverlay, EveryActionAndWordedGamepadControlHasALabel) {
    const LabelTexts& texts = LabelTexts::Shared();
    for (const char* fixed : {"help.title", "help.close", "help.action", "help.keyboard", "help.gamepad"})
        EXPECT_NE(texts.Find(fixed), nullptr) << fixed;
    for (const KeyBinding& b : KeyBindings::All()) {
        const char* label = HelpLabelOf(b.action);
        ASSERT_NE(label, nullptr) << b.what << " has no label id";
        EXPECT_NE(texts.Find(label), nullptr) << label;
        const std::string_view pad = b.gamepad;
        const bool worded = pad.find(' ') != std::string_view::npos;  // "Left stick", not "A" or "LB"
        if (worded) {
            EXPECT_NE(HelpPadLabelOf(pad), nullptr) << pad;
        }
        if (const char* padLabel = HelpPadLabelOf(pad)) {
            EXPECT_NE(texts.Find(padLabel), nullptr) << padLabel;
        }
    }
}

}  // namespace
}  // namespace bus::sdl
