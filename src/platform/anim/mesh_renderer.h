// Shows its object's body in a material. The material is shared, not owned: two renderers given
// the same material show the same paint.
#pragma once
#include "platform/core/component.h"

namespace bus {

struct Material;

class MeshRenderer : public Component {
public:
    Material* material = nullptr;
};

}  // namespace bus
