// A component of one object, looked up again only when the object changes: the driver asks for
// the bus's body or the door's button every step, and their components never come or go.
#pragma once
#include "platform/core/game_object.h"

namespace bus {

template <class T>
class PartOf {
public:
    T* Get(const GameObject* object) {
        if (object != object_) {
            object_ = object;
            part_ = object ? object->GetComponent<T>() : nullptr;
        }
        return part_;
    }

private:
    const GameObject* object_ = nullptr;
    T* part_ = nullptr;
};

}  // namespace bus
