// A material: what a renderer paints a body with, here a picture (its main texture). Materials
// are content, like sprites: they outlive scene loads, so a change made to one lasts until the
// app ends, and every renderer that shows the same material follows it at once.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace bus {

struct Sprite;

struct Material {
    std::string name;
    const Sprite* mainTexture = nullptr;
};

class MaterialBank {
public:
    // The bank the scenes share.
    static MaterialBank& Shared();

    // The material of this name. A new one starts with `texture`; one that exists keeps the
    // texture it has, so a scene built again finds the paint the player chose.
    Material* Get(std::string_view name, const Sprite* texture);
    Material* Find(std::string_view name);  // nullptr when unknown
    void Clear();                           // tests: back to an empty bank

private:
    std::deque<Material> materials_;  // a deque keeps addresses when it grows
    std::map<std::string, Material*, std::less<>> byName_;
};

}  // namespace bus
