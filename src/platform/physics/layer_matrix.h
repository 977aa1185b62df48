// Which physics layers touch which: the contact filter of the world.
#pragma once
#include <array>
#include <cstdint>

#include <box2d/box2d.h>

namespace bus {

// Box2D 2.4's category bits are 16 bits wide and the game has 32 layers, so fixtures keep the
// default filter and this filter decides by the colliders' layers instead.
class LayerMatrix final : public b2ContactFilter {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { masks_.fill(0xFFFFFFFFu); }

    static int Clamp(int layer) { return layer < 0 ? 0 : (layer >= kLayers ? kLayers - 1 : layer); }
    void Set(int a, int b, bool collide);
    bool Collide(int a, int b) const { return (masks_[Clamp(a)] >> Clamp(b)) & 1u; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    std::array<std::uint32_t, kLayers> masks_{};
};

}  // namespace bus
