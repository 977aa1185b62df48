// A city part (home city, second city, road patch) made into objects: a root named after the
// part at its placement, with one solid static box per building on the Buildings layer. The
// renderer draws a part's buildings and open areas while an active object of that name exists.
#pragma once
#include <functional>

namespace bus {

class Engine;
class GameObject;
struct CityPart;

GameObject* BuildCityPart(Engine& engine, const CityPart& part, GameObject* parent = nullptr);

// The part as a template, made into objects when the level asks for it (by Instantiate). The
// part lives in the content set, which outlives every scene.
std::function<GameObject*(Engine&)> CityPartTemplate(const CityPart& part, GameObject* parent);

}  // namespace bus
