// Makes the user-interface objects of the game's screens: panels, labels, buttons, bars and
// sliders at canvas rectangles (1280x720), in one consistent look.
//
// Every element gets its own object, named so that a later component (a feature's handler) can
// find it. Rectangles are absolute on the canvas; At() places one inside another. `order` is the
// draw order given to what is made next: the driving screen draws at 0, dialogs above it, the
// loading overlay above everything.
//
// A fixed label is made from its LabelId: it starts with the English wording of that label in
// content/texts.json and carries a LanguageHelper, which shows the stored language's wording each
// time the label is shown. It is sized so that no translation has a word cut across two lines
// and, in a rectangle too low for two lines, so that the longest translation fits on one. The
// wording's width is estimated from its characters. The shared LabelTexts table must be the one
// of the content in use before such a label is made; an id the table lacks throws ContentError
// while the scene builds. The player's text size (AccessSettings) grows fixed labels as far as
// their rectangles allow, judged with a wider margin, and never below the size they have at 100 %.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace bus {

class Button;
class Engine;
class GameObject;
class Slider;
struct Sprite;

namespace ui {
inline constexpr Color kPanel{0.09f, 0.11f, 0.15f, 0.94f};
inline constexpr Color kHudBox{0.06f, 0.07f, 0.10f, 0.72f};
inline constexpr Color kInk{0.93f, 0.95f, 0.98f, 1};
inline constexpr Color kDimInk{0.66f, 0.71f, 0.78f, 1};
inline constexpr Color kTitleInk{1.0f, 0.80f, 0.22f, 1};
inline constexpr Color kButton{0.16f, 0.44f, 0.86f, 1};
inline constexpr Color kGoButton{0.18f, 0.62f, 0.30f, 1};
inline constexpr Color kStopButton{0.78f, 0.22f, 0.20f, 1};
inline constexpr Color kQuietButton{0.30f, 0.33f, 0.40f, 1};
inline constexpr Color kBarFill{0.20f, 0.78f, 0.40f, 1};
inline constexpr Color kRing{1.0f, 0.72f, 0.11f, 1};

inline constexpr int kScreenOrder = 0;
inline constexpr int kDialogOrder = 10;
inline constexpr int kOverlayOrder = 20;
}  // namespace ui

// The id of a fixed label in content/texts.json, e.g. LabelId{"hud.fuel"}. A type of its own, so a
// wording is never taken for an id or an id shown as a wording.
struct LabelId {
    std::string_view value;
};

// A dialog: its object (carrying the background) and its rectangle, for placing what it holds.
struct Dialog {
    GameObject* object = nullptr;
    UiRect rect;
};

class UiKit {
public:
    explicit UiKit(Engine& engine) : engine_(engine) {}

    int order = ui::kScreenOrder;

    // An object without an element of its own: it shows and hides what it holds.
    GameObject* Group(GameObject* parent, std::string name);
    // A plain coloured rectangle that catches clicks (nothing below it reacts).
    Image* Panel(GameObject* parent, std::string name, UiRect rect, Color color = ui::kPanel);
    Text* Label(GameObject* parent, std::string name, std::string text, UiRect rect, float size = 22,
                TextAlign align = TextAlign::Center, Color color = ui::kInk);
    // A fixed label in the stored language (see the top of this file).
    Text* Label(GameObject* parent, std::string name, LabelId id, UiRect rect, float size = 22,
                TextAlign align = TextAlign::Center, Color color = ui::kInk);
    // A button whose face is an Image on the same object (a colour, or a picture when given).
    Button* MakeButton(GameObject* parent, std::string name, UiRect rect, Color face = ui::kButton,
                       const Sprite* picture = nullptr);
    // A button with its wording as a label object of its own (named "Label").
    Button* TextButton(GameObject* parent, std::string name, std::string wording, UiRect rect,
                       Color face = ui::kButton);
    // The same with a fixed caption, sized so that its longest translation fits on one line.
    Button* TextButton(GameObject* parent, std::string name, LabelId caption, UiRect rect,
                       Color face = ui::kButton);
    Image* Picture(GameObject* parent, std::string name, UiRect rect, const Sprite* sprite);
    // A gauge or ring: fill amount `fill` cut by `method`.
    Image* Bar(GameObject* parent, std::string name, UiRect rect, float fill, FillMethod method = FillMethod::Horizontal,
               Color color = ui::kBarFill);
    Slider* MakeSlider(GameObject* parent, std::string name, UiRect rect, float min, float max, float value,
                       bool interactable);
    // A centred dialog of w x h with a background and its title label ("Title"), hidden.
    Dialog MakeDialog(GameObject* parent, std::string name, std::string title, float w, float h, float dy = 0);
    Dialog MakeDialog(GameObject* parent, std::string name, LabelId title, float w, float h, float dy = 0);

    // A rectangle at (x, y) inside frame's top-left corner.
    static UiRect At(const UiRect& frame, float x, float y, float w, float h) {
        return {frame.x + x, frame.y + y, w, h};
    }
    // The largest font size, up to `largest`, at which the wording fits on one line of rect.
    static float FittingSize(const std::string& wording, const UiRect& rect, float largest);
    // The largest font size, up to `largest` and not below the smallest readable one, at which
    // every one of the label's eleven wordings fits on one line `width` canvas pixels wide.
    static float OneLineSize(LabelId id, float width, float largest);
    // The same for the widest word of any of them, so that no line break cuts a word.
    static float UnbrokenWordSize(LabelId id, float width, float largest);
    static UiRect Centred(float w, float h, float dy = 0) {
        return {(kCanvasWidth - w) / 2, (kCanvasHeight - h) / 2 + dy, w, h};
    }

    Engine& engine() { return engine_; }

private:
    static float GrownSize(float size, const UiRect& rect);
    Text* Made(GameObject* parent, std::string name, std::string text, UiRect rect, float size, TextAlign align,
               Color color);
    Engine& engine_;
};

}  // namespace bus
