// Shared steps of the model generators: adding parts, wheels and lamps, and the bounds.
#pragma once
#include "sdl/render/world3d/models.h"
#include "sdl/render/world3d/shapes.h"

namespace bus::sdl::modelmesh {

inline constexpr SDL_Color kHeadLamp{255, 246, 214, 255};
inline constexpr SDL_Color kTailLamp{200, 30, 26, 255};
inline constexpr SDL_Color kBrakeLamp{255, 36, 30, 255};
inline constexpr SDL_Color kAmberLamp{255, 160, 20, 255};
inline constexpr SDL_Color kGlass{40, 54, 70, 255};
inline constexpr SDL_Color kTrim{34, 36, 40, 255};

ModelPart& AddPart(Model& m, PartRole role, glm::vec3 pivot = glm::vec3{0}, int slot = 0);

struct WheelPlace {
    glm::vec3 centre{0};
    float radius = 0.4f;
    float width = 0.25f;
    bool outerIsPlusX = true;  // which face the rim shows on
    int slot = 0;
    bool steers = false;
    bool onRear = false;
};
void AddWheel(Model& m, const WheelPlace& place, const WheelStyle& style);

// A lamp of `role` as a box between two corners, lit in its colour; lamps of one role (and
// section) go into one part, whose pivot is their middle.
void AddLamp(Model& m, PartRole role, glm::vec3 lo, glm::vec3 hi, SDL_Color colour, bool onRear = false);

// Model bounds from every part's vertices (all zero for an empty model).
void FinishBounds(Model& m);

}  // namespace bus::sdl::modelmesh
