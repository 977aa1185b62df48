#include "scenes/ui/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "content/content_error.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "state/access_settings.h"
#include "state/label_texts.h"
#include "state/language_helper.h"

namespace bus {

namespace {

constexpr float kSmallestSize = 11;
constexpr float kLineHeight = 1.45f;  // one line's height in font sizes, the tallest face's
constexpr float kGrownSlack = 0.82f;  // share of the width a grown label may count on  // canvas pixels: below this a label is no longer readable

const LabelTexts::Wording& WordingOf(LabelId id) {
    const LabelTexts::Wording* wording = LabelTexts::Shared().Find(id.value);
    if (!wording)
        throw ContentError("texts.json", "labels[\"" + std::string(id.value) + "\"]",
                           "missing: the screen shows this label, so it needs its eleven texts");
    return *wording;
}

// Chinese and Hangul glyphs are square and a line may break after any of them.
bool IsSquare(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
}

// About how many font sizes one character takes across: a square glyph one, a Cyrillic letter
// a little more than a Latin or Devanagari one, and Devanagari vowel signs and marks little, as
// they mostly sit on the letter before them.
float EmsOf(char32_t c) {
    if (IsSquare(c)) return 1.0f;
    if ((c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
        (c >= 0x0962 && c <= 0x0963))
        return 0.2f;
    if (c >= 0x0400 && c <= 0x04FF) return 0.62f;
    return 0.55f;
}

// A wording's width in font sizes: the whole of it, and its widest run that no line break may
// split (a word; a square glyph stands alone).
struct Widths {
    float whole = 0;
    float word = 0;
};

Widths Measure(std::string_view utf8) {
    Widths w;
    float run = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? lead : lead & (0xFFu >> (n + 1));
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += n;
        const float ems = EmsOf(c);
        w.whole += ems;
        if (c == ' ' || c == '\n') {
            run = 0;
            continue;
        }
        run = IsSquare(c) ? ems : run + ems;
        w.word = std::max(w.word, run);
    }
    return w;
}

float OneLine(float ems, float width, float largest) {
    float size = largest;
    if (ems > 0 && size * ems > width) size = width / ems;
    return std::max(size, kSmallestSize);
}

// No translation may have a word cut across two lines, nor, in a rectangle too low for a second
// line, spill out of it. The few pixels spare (and `slack`) cover what the estimate misses.
float FitSize(LabelId id, const UiRect& rect, float size, float slack) {
    const float width = (rect.w - 4) * slack;
    size = std::min(size, UiKit::UnbrokenWordSize(id, width, size));
    // Two lines take about 2.7 times the size with the faces' ascent and descent.
    if (rect.h < 2.8f * size) size = std::min(size, UiKit::OneLineSize(id, width, size));
    return size;
}

// Every wording, broken into lines at `size`, stays within the rectangle's height (a single
// line always does).
bool BlockFits(LabelId id, const UiRect& rect, float size) {
    const float width = (rect.w - 4) * kGrownSlack;
    for (const std::string& wording : WordingOf(id)) {
        const float lines = std::ceil(Measure(wording).whole * size / width) +
                            static_cast<float>(std::count(wording.begin(), wording.end(), '\n'));
        if (lines > 1 && lines * kLineHeight * size > rect.h) return false;
    }
    return true;
}

}  // namespace

GameObject* UiKit::Group(GameObject* parent, std::string name) { return engine_.CreateObject(std::move(name), parent); }

Image* UiKit::Panel(GameObject* parent, std::string name, UiRect rect, Color color) {
    auto* image = Group(parent, std::move(name))->AddComponent<Image>();
    image->rect = rect;
    image->color = color;
    image->order = order;
    return image;
}

Text* UiKit::Label(GameObject* parent, std::string name, std::string text, UiRect rect, float size, TextAlign align,
                   Color color) {
    return Made(parent, std::move(name), std::move(text), rect, GrownSize(size, rect), align, color);
}

float UiKit::GrownSize(float size, const UiRect& rect) {
    // A label the game writes grows with the player's text size as far as one line fits its
    // rectangle's height; a value wider than the rectangle is drawn smaller by the renderer.
    const float scale = AccessSettings::Current().textScale();
    return scale > 1 ? std::max(size, std::min(size * scale, rect.h / kLineHeight)) : size;
}

Text* UiKit::Made(GameObject* parent, std::string name, std::string text, UiRect rect, float size, TextAlign align,
                  Color color) {
    auto* label = Group(parent, std::move(name))->AddComponent<Text>();
    label->rect = rect;
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = align;
    label->color = color;
    label->order = order;
    return label;
}

Text* UiKit::Label(GameObject* parent, std::string name, LabelId id, UiRect rect, float size, TextAlign align,
                   Color color) {
    const float base = FitSize(id, rect, size, 1);
    // The player's larger text sizes grow a label as far as its rectangle allows, judged with a
    // wider safety margin than the base size (the estimate errs more the larger the text), and
    // never below the base size.
    const float scale = AccessSettings::Current().textScale();
    if (scale > 1) {
        float grown = FitSize(id, rect, std::min(size * scale, rect.h / kLineHeight), kGrownSlack);
        while (grown > base && !BlockFits(id, rect, grown)) grown -= 0.5f;
        size = std::max(base, grown);
    } else {
        size = base;
    }
    // The English wording is the scene's own text: a stored language outside the eleven keeps it.
    Text* label = Made(parent, std::move(name), WordingOf(id)[IndexOf(LanguageId::English)], rect, size, align, color);
    label->gameObject().AddComponent<LanguageHelper>()->labelId = std::string(id.value);
    return label;
}

Button* UiKit::MakeButton(GameObject* parent, std::string name, UiRect rect, Color face, const Sprite* picture) {
    GameObject* o = Group(parent, std::move(name));
    auto* image = o->AddComponent<Image>();
    image->rect = rect;
    image->color = face;
    image->sprite = picture;
    image->order = order;
    auto* button = o->AddComponent<Button>();
    button->rect = rect;
    button->order = order;
    return button;
}

float UiKit::FittingSize(const std::string& wording, const UiRect& rect, float largest) {
    return OneLine(Measure(wording).whole, rect.w - 12, std::min(largest, rect.h * 0.5f));
}

float UiKit::OneLineSize(LabelId id, float width, float largest) {
    float widest = 0;
    for (const std::string& wording : WordingOf(id)) widest = std::max(widest, Measure(wording).whole);
    return OneLine(widest, width, largest);
}

float UiKit::UnbrokenWordSize(LabelId id, float width, float largest) {
    float widest = 0;
    for (const std::string& wording : WordingOf(id)) widest = std::max(widest, Measure(wording).word);
    return OneLine(widest, width, largest);
}

Button* UiKit::TextButton(GameObject* parent, std::string name, std::string wording, UiRect rect, Color face) {
    Button* button = MakeButton(parent, std::move(name), rect, face);
    const float size = FittingSize(wording, rect, 22);
    Label(&button->gameObject(), "Label", std::move(wording), rect, size);
    return button;
}

Button* UiKit::TextButton(GameObject* parent, std::string name, LabelId caption, UiRect rect, Color face) {
    Button* button = MakeButton(parent, std::move(name), rect, face);
    Label(&button->gameObject(), "Label", caption, rect,
          OneLineSize(caption, rect.w - 12, std::min(22.0f, rect.h * 0.5f)));
    return button;
}

Image* UiKit::Picture(GameObject* parent, std::string name, UiRect rect, const Sprite* sprite) {
    Image* image = Panel(parent, std::move(name), rect, Color{});
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

Image* UiKit::Bar(GameObject* parent, std::string name, UiRect rect, float fill, FillMethod method, Color color) {
    Image* image = Panel(parent, std::move(name), rect, color);
    image->fillMethod = method;
    image->SetFillAmount(fill);
    image->raycastTarget = false;
    return image;
}

Slider* UiKit::MakeSlider(GameObject* parent, std::string name, UiRect rect, float min, float max, float value,
                          bool interactable) {
    auto* slider = Group(parent, std::move(name))->AddComponent<Slider>();
    slider->rect = rect;
    slider->order = order;
    slider->SetMaxValue(max);
    slider->SetMinValue(min);
    slider->SetValueWithoutNotify(value);
    slider->interactable = interactable;
    return slider;
}

Dialog UiKit::MakeDialog(GameObject* parent, std::string name, std::string title, float w, float h, float dy) {
    Dialog d;
    d.rect = Centred(w, h, dy);
    Image* back = Panel(parent, std::move(name), d.rect);
    d.object = &back->gameObject();
    Label(d.object, "Title", std::move(title), At(d.rect, 20, 14, w - 40, 40), 30, TextAlign::Center, ui::kTitleInk);
    d.object->SetActive(false);
    return d;
}

Dialog UiKit::MakeDialog(GameObject* parent, std::string name, LabelId title, float w, float h, float dy) {
    Dialog d;
    d.rect = Centred(w, h, dy);
    d.object = &Panel(parent, std::move(name), d.rect)->gameObject();
    Label(d.object, "Title", title, At(d.rect, 20, 14, w - 40, 40), 30, TextAlign::Center, ui::kTitleInk);
    d.object->SetActive(false);
    return d;
}

}  // namespace bus
