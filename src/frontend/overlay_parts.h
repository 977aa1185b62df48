// Small makers for the screens that the services put over every scene (the advertisement card,
// the toast): plain panels, labels and a button, each on its own object.
#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bus::overlay {

inline Image* Panel(GameObject* parent, const char* name, UiRect rect, Color color, int order) {
    auto* image = parent->engine().CreateObject(name, parent)->AddComponent<Image>();
    image->rect = rect;
    image->color = color;
    image->order = order;
    return image;
}

inline Text* Label(GameObject* parent, const char* name, std::string text, UiRect rect, float size, Color color,
                   int order) {
    auto* label = parent->engine().CreateObject(name, parent)->AddComponent<Text>();
    label->rect = rect;
    label->text = std::move(text);
    label->fontSize = size;
    label->color = color;
    label->order = order;
    return label;
}

inline Button* PushButton(GameObject* parent, const char* name, UiRect rect, Color face, int order) {
    GameObject* o = &Panel(parent, name, rect, face, order)->gameObject();
    auto* button = o->AddComponent<Button>();
    button->rect = rect;
    button->order = order;
    return button;
}

}  // namespace bus::overlay
