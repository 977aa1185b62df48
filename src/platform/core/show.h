// Shows or hides an object the scene may not have: wiring leaves optional parts null.
#pragma once
#include "platform/core/game_object.h"

namespace bus {

inline void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace bus
