// Splits a UTF-8 label into runs that each have one script and one font face, ready to shape.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdl/text/font_face.h"
#include "sdl/text/glyph_coverage.h"
#include "sdl/text/script.h"

namespace bus::sdl {

// Bytes [begin, end) of the label; `script` is always a real script (never Common/Inherited).
struct TextRun {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    Script script = Script::Latin;
    FontFace face = FontFace::Sans;
};

// Two passes. By script: digits, blanks and punctuation join the run before them (at the start
// of the text, the first script after them; a text with no letters at all is Latin), and
// combining marks never leave their base. By coverage: a character the run's face lacks
// moves to the first face in kFallbackOrder that has it (a "$" inside Hindi goes to Noto Sans);
// if no face has it, it stays and shows the face's missing-glyph box.
class RunSplitter {
public:
    // `coverage` may be null: runs then follow script alone. Keeps its scratch between calls.
    void Split(std::string_view utf8, const GlyphCoverage* coverage, std::vector<TextRun>& out);

private:
    struct CodePoint {
        std::uint32_t begin;
        char32_t cp;
        Script classified;
        Script script;
        FontFace face;
    };
    std::vector<CodePoint> scratch_;
};

}  // namespace bus::sdl
