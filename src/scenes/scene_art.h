// The named pictures and sounds of the game's scenes: each sprite with its own colour (what the
// renderer draws until a picture file exists) and each clip with its length.
//
// Art("doorOpen") defines the sprite in the shared SpriteBank and returns it; a name missing from
// the table throws, so a typo fails the scene build instead of showing a white square.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace bus {

struct AudioClip;
struct Sprite;

struct ArtEntry {
    const char* name;
    Color color;
};
struct SoundEntry {
    const char* name;
    double seconds;
};

const std::vector<ArtEntry>& ArtTable();
const std::vector<SoundEntry>& SoundTable();

const Sprite* Art(std::string_view name);
const AudioClip* Sound(std::string_view name);

// A "#rrggbb" colour from content; anything else reads as white.
Color HexColor(const std::string& hex);
// A sprite named `name` in a content colour (paints, garage pictures).
const Sprite* ColourSprite(const std::string& name, Color color);

}  // namespace bus
