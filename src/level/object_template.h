// A template the scene sets on a component: a builder, made into objects when the game asks.
#pragma once
#include <functional>

namespace bus {

class Component;
class Engine;
class GameObject;

// Creates the objects of a city part or road patch and returns their root. The scene builder
// captures the content it needs; the game only ever calls it through CreateFromTemplate.
using ObjectTemplate = std::function<GameObject*(Engine&)>;

// Makes `from` into objects through Engine::Instantiate, so their handlers run as soon as it
// returns. A template that was never set creates nothing: a log line naming the owner's object and
// `field`, and null.
GameObject* CreateFromTemplate(Component& owner, const ObjectTemplate& from, const char* field);

}  // namespace bus
