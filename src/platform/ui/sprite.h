// A picture an image can show. Scenes compare pictures by identity, so every sprite lives in a
// SpriteBank that never moves it.
#pragma once
#include <string>

#include "platform/core/math.h"

namespace bus {

struct Sprite {
    std::string name;
    Color color;       // drawn when there is no file, or while it is not loaded
    std::string file;  // optional PNG under the content folder; empty: a plain colour
};

}  // namespace bus
