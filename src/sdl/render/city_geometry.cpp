/*
 * Turns a ground name into its kind by exact, case-sensitive comparison, so "park" gives a park
 * but "Park" a plaza.
 */
#include "sdl/render/city_geometry.h"

namespace bus::sdl {

GroundKind GroundKindFromName(std::string_view kind) {
    if (kind == "park") return GroundKind::Park;
    if (kind == "water") return GroundKind::Water;
    if (kind == "beach") return GroundKind::Beach;
    if (kind == "desert") return GroundKind::Desert;
    if (kind == "construction") return GroundKind::Construction;
    return GroundKind::Plaza;
}

}  // namespace bus::sdl
