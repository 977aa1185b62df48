/*
 * Decodes a label into one scratch entry per code point, settles a script and face for each from
 * left to right, then joins equal neighbours into runs. The order matters, because marks copy the
 * result of the entry before them. The runs cover the whole text without gaps.
 */
#include "sdl/text/run_splitter.h"

#include "sdl/text/utf8.h"

namespace bus::sdl {
namespace {

// Controls and invisible format characters: no glyph of their own to look for, and moving
// them to another face would only cut a run in two.
bool IsInvisible(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF;
}

}  // namespace

void RunSplitter::Split(std::string_view utf8, const GlyphCoverage* coverage,
                        std::vector<TextRun>& out) {
    out.clear();
    scratch_.clear();
    Script first = Script::Common;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto begin = static_cast<std::uint32_t>(pos);
        const char32_t cp = DecodeUtf8(utf8, pos);
        const Script classified = ClassifyScript(cp);
        if (first == Script::Common && IsRealScript(classified)) first = classified;
        scratch_.push_back({begin, cp, classified, classified, FontFace::Sans});
    }
    if (scratch_.empty()) return;

    // Leading digits take the first real script, so "12" before a Cyrillic word joins that word's
    // run.
    Script current = first == Script::Common ? Script::Latin : first;
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        CodePoint& c = scratch_[i];
        if (IsRealScript(c.classified)) current = c.classified;
        c.script = current;
        c.face = FaceForScript(current);
        // Copies the settled result, fallback included, so an accent follows its base to another
        // face. At index 0 there is no base to copy.
        if (i > 0 && (c.classified == Script::Inherited || IsInvisible(c.cp))) {
            c.script = scratch_[i - 1].script;
            c.face = scratch_[i - 1].face;
            continue;
        }
        if (coverage == nullptr || IsInvisible(c.cp) || coverage->Provides(c.face, c.cp)) continue;
        for (FontFace f : kFallbackOrder) {
            if (f != c.face && coverage->Provides(f, c.cp)) {
                c.face = f;
                // A letter keeps its own script in the fallback face, while a symbol takes that
                // face's native one. current is unchanged, so following digits return to the
                // surrounding script.
                c.script = IsRealScript(c.classified) ? c.classified : NativeScript(f);
                break;
            }
        }
    }

    for (const CodePoint& c : scratch_) {
        if (!out.empty() && out.back().script == c.script && out.back().face == c.face) continue;
        // A run's end is unknown until the next begins; the last is closed after the loop.
        if (!out.empty()) out.back().end = c.begin;
        out.push_back({c.begin, 0, c.script, c.face});
    }
    out.back().end = static_cast<std::uint32_t>(utf8.size());
}

}  // namespace bus::sdl
