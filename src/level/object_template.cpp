/*
 * Tests the template before handing it to the engine, since calling an empty std::function throws;
 * callers must be ready for a null root.
 */
#include "level/object_template.h"

#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace bus {

GameObject* CreateFromTemplate(Component& owner, const ObjectTemplate& from, const char* field) {
    Engine& engine = owner.engine();
    if (!from) {
        engine.log().Write(owner.gameObject().name + ": " + field + " has no template; nothing created");
        return nullptr;
    }
    return engine.Instantiate(from);
}

}  // namespace bus
