#include "scenes/ui/ui_kit.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace bus {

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
    auto* label = Group(parent, std::move(name))->AddComponent<Text>();
    label->rect = rect;
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = align;
    label->color = color;
    label->order = order;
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
    // A Latin glyph averages about 0.55 of the font size across; shrink until one line fits.
    const float room = rect.w - 12;
    const float wide = 0.55f * static_cast<float>(wording.size());
    float size = std::min(largest, rect.h * 0.5f);
    if (wide > 0 && size * wide > room) size = room / wide;
    return std::max(size, 11.0f);
}

Button* UiKit::TextButton(GameObject* parent, std::string name, std::string wording, UiRect rect, Color face) {
    Button* button = MakeButton(parent, std::move(name), rect, face);
    const float size = FittingSize(wording, rect, 22);
    Label(&button->gameObject(), "Label", std::move(wording), rect, size);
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

}  // namespace bus
