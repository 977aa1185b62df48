// Answers whether a font face has a glyph for a code point; lets run splitting be tested without fonts.
#pragma once

#include "sdl/text/font_face.h"

namespace bus::sdl {

class GlyphCoverage {
public:
    virtual ~GlyphCoverage() = default;
    virtual bool Provides(FontFace face, char32_t cp) const = 0;
};

}  // namespace bus::sdl
