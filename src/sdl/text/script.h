// The writing systems our eleven languages use, and which one a code point belongs to.
#pragma once

#include <cstdint>

namespace bus::sdl {

// Common: digits, blanks, punctuation and symbols shared by every script; they join the run
// around them. Inherited: combining marks and joiners; they always stay with the character
// before them, so a cluster is never split between runs.
enum class Script : std::uint8_t { Common, Inherited, Latin, Cyrillic, Devanagari, Han, Hangul };

Script ClassifyScript(char32_t cp);

// True for Latin, Cyrillic, Devanagari, Han and Hangul.
inline bool IsRealScript(Script s) { return s != Script::Common && s != Script::Inherited; }

// The four-letter script tag handed to the shaper: "Latn", "Cyrl", "Deva", "Hans", "Hang".
// Common and Inherited report "Zyyy" / "Zinh", but runs never carry them (see RunSplitter).
const char* ScriptTag(Script s);

}  // namespace bus::sdl
