// Which of our font faces draws which script, and the script a face stands for.
#pragma once

#include <cstdint>

#include "sdl/text/script.h"

namespace bus::sdl {

// One face per writing system: Noto Sans (Latin, Cyrillic), Noto Sans Devanagari (which has
// no Latin letters), and two faces of the CJK collection, whose Chinese and Korean faces draw
// shared ideographs differently.
enum class FontFace : std::uint8_t { Sans, Devanagari, Chinese, Korean };

inline constexpr int kFontFaceCount = 4;

// Order in which faces are tried for a character the run's own face lacks: the CJK face
// covers the most symbols after Noto Sans.
inline constexpr FontFace kFallbackOrder[kFontFaceCount] = {
    FontFace::Sans, FontFace::Chinese, FontFace::Devanagari, FontFace::Korean};

inline FontFace FaceForScript(Script s) {
    switch (s) {
        case Script::Devanagari: return FontFace::Devanagari;
        case Script::Han: return FontFace::Chinese;
        case Script::Hangul: return FontFace::Korean;
        default: return FontFace::Sans;
    }
}

// The script a run of only shared characters (digits, blanks, symbols) is shaped as when it
// lands in this face.
inline Script NativeScript(FontFace f) {
    switch (f) {
        case FontFace::Devanagari: return Script::Devanagari;
        case FontFace::Chinese: return Script::Han;
        case FontFace::Korean: return Script::Hangul;
        case FontFace::Sans: break;
    }
    return Script::Latin;
}

}  // namespace bus::sdl
