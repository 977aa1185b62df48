// Names a scene object so that the same object is found again in another run of the same
// scene: its names from the root down, each with its place among same-named siblings
// ("Canvas#0/Panel#0/PayButton#1").
#pragma once
#include <cstddef>
#include <string_view>

namespace bus {

class Engine;
class GameObject;

// Writes the path into `out` (at most `size` bytes with the terminating zero); allocates
// nothing. Returns its length, or 0 when it does not fit.
std::size_t ObjectPath(const Engine& engine, const GameObject& object, char* out, std::size_t size);
// The live object at that path, or null.
GameObject* FindObjectByPath(Engine& engine, std::string_view path);

}  // namespace bus
