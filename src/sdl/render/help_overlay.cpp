/*
 * Draws the table of controls in the middle of the canvas and picks each text in the player's
 * language. Draw resolves the language once through Wordings, then walks the binding rows from top
 * to bottom, turning an action or a gamepad control into a label id and that id into a wording.
 * Where a step finds nothing (no id, no matched language, no wording), the English text passed
 * along is shown. The layout is in canvas units; the output scale only goes on to Label::Draw.
 */
#include "sdl/render/help_overlay.h"

#include <optional>

#include "platform/ui/ui_rect.h"
#include "sdl/input/key_bindings.h"
#include "sdl/render/label.h"
#include "sdl/render/ui_style.h"
#include "state/label_texts.h"
#include "state/language.h"

namespace bus::sdl {

namespace {

}  // namespace

const char* HelpLabelOf(Action a) {
    switch (a) {
        case Action::Throttle: return "help.throttle";
        case Action::Brake: return "help.brake";
        case Action::SteerLeft: return "help.steerLeft";
        case Action::SteerRight: return "help.steerRight";
        case Action::Handbrake: return "help.handbrake";
        case Action::Door: return "help.door";
        case Action::Horn: return "help.horn";
        case Action::LowBeam: return "help.headlights";
        case Action::HighBeam: return "help.highBeam";
        case Action::Wiper: return "help.wiper";
        case Action::LeftIndicator: return "help.leftIndicator";
        case Action::RightIndicator: return "help.rightIndicator";
        case Action::Hazard: return "help.hazard";
        case Action::Camera: return "help.camera";
        case Action::GearDrive: return "help.driveGear";
        case Action::GearReverse: return "help.reverseGear";
        case Action::Cruise: return "help.cruise";
        case Action::Pause: return "help.pause";
        case Action::Help: return "help.help";
        case Action::FullScreen: return "help.fullScreen";
        case Action::EngineStart: return "help.startEngine";
        case Action::FrameRate: return "help.frameRate";
        // An action that lands here is still listed, under the English name in its binding.
        // Because of this default the compiler stays silent about a new Action, so its label has
        // to be added by hand.
        default: return nullptr;
    }
}

namespace {

// The gamepad controls that have names in words; buttons named by their letter stay as they are.
struct PadName {
    std::string_view english;
    const char* label;
};
constexpr PadName kPadNames[] = {
    {"Right trigger", "help.pad.rightTrigger"},   {"Left trigger", "help.pad.leftTrigger"},
    {"Left stick", "help.pad.leftStick"},         {"D-pad left", "help.pad.dpadLeft"},
    {"D-pad up", "help.pad.dpadUp"},              {"D-pad right", "help.pad.dpadRight"},
    {"D-pad down", "help.pad.dpadDown"},          {"Right stick click", "help.pad.rightStickClick"},
    {"Left stick click", "help.pad.leftStickClick"},
};

}  // namespace

// The match is exact, case included, so the table's spelling must be the one PadText gives. A name
// such as "A" finds nothing, and Wordings::Pad then returns it unchanged.
const char* HelpPadLabelOf(std::string_view english) {
    for (const PadName& n : kPadNames)
        if (n.english == english) return n.label;
    return nullptr;
}

namespace {

class Wordings {
public:
    explicit Wordings(std::string_view language) : language_(MatchLanguage(language)) {}
    // The result is a view, either into the shared label texts or of `english` itself, so the
    // caller's text (such as `pad` in Draw) must stay alive until the label is drawn.
    std::string_view Of(const char* label, std::string_view english) const {
        if (!label || !language_) return english;
        const LabelTexts::Wording* w = LabelTexts::Shared().Find(label);
        return w ? std::string_view((*w)[IndexOf(*language_)]) : english;
    }
    std::string_view Pad(std::string_view english) const { return Of(HelpPadLabelOf(english), english); }

private:
    std::optional<LanguageId> language_;
};

}  // namespace

void HelpOverlay::Draw(Painter& p, TextRenderer& text, float scale, std::string_view language) const {
    if (!visible) return;
    const Wordings words(language);
    const auto bindings = BindingTable::Shared().rows();
    const float rowH = 26;
    // The 120 is made of the 102 above the first row (76 down to the headings plus their 26) and
    // 18 below the last. With 20 bindings the panel is 640 high and the rows end at 622.
    const float w = 760, h = 120 + rowH * static_cast<float>(bindings.size());
    const float x = (kCanvasWidth - w) / 2, y = (kCanvasHeight - h) / 2;
    p.Rect(0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0, 120});
    p.RoundedRect(x, y + 4, w, h, style::kRadius * 2, style::kShadow);
    p.RoundedRect(x, y, w, h, style::kRadius * 2, {16, 22, 31, 240});
    p.Rect(x + 32, y + 64, w - 64, 2, style::kAccent);

    LabelStyle title;
    title.sizePx = 30;
    title.align = TextAlign::Left;
    title.wrap = false;
    Label::Draw(p, text, words.Of("help.title", "Controls"), {x + 32, y + 18, 300, 40}, title, scale);
    LabelStyle hint = title;
    hint.sizePx = 16;
    hint.colour = style::kTextDim;
    hint.align = TextAlign::Right;
    Label::Draw(p, text, words.Of("help.close", "F1 to close"), {x + w - 332, y + 24, 300, 36}, hint, scale);

    // Copied from title and not from hint, to keep the left alignment.
    LabelStyle head = title;
    head.sizePx = 16;
    head.colour = style::kAccent;
    // The cell texts below are 280, 170 and 220 wide, so they end at 320, 510 and 740 from the
    // panel's left edge. That leaves gaps of 20 and 10 between columns and 20 to the right edge; a
    // wider cell needs the next column moved.
    const float c0 = x + 40, c1 = x + 340, c2 = x + 520;
    Label::Draw(p, text, words.Of("help.action", "Action"), {c0, y + 76, 280, rowH}, head, scale);
    Label::Draw(p, text, words.Of("help.keyboard", "Keyboard"), {c1, y + 76, 170, rowH}, head, scale);
    Label::Draw(p, text, words.Of("help.gamepad", "Gamepad"), {c2, y + 76, 200, rowH}, head, scale);
    LabelStyle cell = title;
    cell.sizePx = 18;
    float ry = y + 76 + rowH;
    bool odd = false;
    for (const KeyBinding& b : bindings) {
        if (odd) p.Rect(x + 32, ry, w - 64, rowH, {255, 255, 255, 10});
        odd = !odd;
        Label::Draw(p, text, words.Of(HelpLabelOf(b.action), b.what), {c0, ry, 280, rowH}, cell, scale);
        const BindingText keys = BindingTable::KeysText(b), pad = BindingTable::PadText(b);
        Label::Draw(p, text, keys.data(), {c1, ry, 170, rowH}, cell, scale);
        Label::Draw(p, text, words.Pad(pad.data()), {c2, ry, 220, rowH}, cell, scale);
        ry += rowH;
    }
    p.Flush();
}

}  // namespace bus::sdl
