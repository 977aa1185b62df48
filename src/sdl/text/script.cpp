#include "sdl/text/script.h"

namespace bus::sdl {
namespace {

struct Range {
    char32_t first;
    char32_t last;
    Script script;
};

// Sorted, non-overlapping. Only what our texts can contain needs to be exact; anything not
// listed is Common, and the coverage pass still finds it a font.
constexpr Range kRanges[] = {
    {U'A', U'Z', Script::Latin},
    {U'a', U'z', Script::Latin},
    {0x00AA, 0x00AA, Script::Latin},
    {0x00BA, 0x00BA, Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},
    {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},  // Latin Extended-A/B and IPA: Turkish, French, German
    {0x0300, 0x036F, Script::Inherited},
    {0x0400, 0x052F, Script::Cyrillic},
    {0x0900, 0x0963, Script::Devanagari},
    // U+0964/U+0965 (danda) are shared punctuation: Common.
    {0x0966, 0x097F, Script::Devanagari},  // Devanagari digits belong to the Hindi run
    {0x1100, 0x11FF, Script::Hangul},      // conjoining jamo
    {0x1AB0, 0x1AFF, Script::Inherited},
    {0x1C80, 0x1C8F, Script::Cyrillic},
    {0x1CD0, 0x1CFF, Script::Inherited},  // Vedic marks
    {0x1DC0, 0x1DFF, Script::Inherited},
    {0x1E00, 0x1EFF, Script::Latin},
    {0x200C, 0x200D, Script::Inherited},  // ZWNJ / ZWJ steer Devanagari conjuncts
    {0x20D0, 0x20FF, Script::Inherited},
    {0x2C60, 0x2C7F, Script::Latin},
    {0x2DE0, 0x2DFF, Script::Cyrillic},
    {0x2E80, 0x2FDF, Script::Han},
    {0x3005, 0x3005, Script::Han},
    {0x3007, 0x3007, Script::Han},
    {0x3021, 0x3029, Script::Han},
    {0x302A, 0x302D, Script::Inherited},
    {0x3038, 0x303B, Script::Han},
    {0x3099, 0x309A, Script::Inherited},
    {0x3131, 0x318E, Script::Hangul},
    {0x3400, 0x4DBF, Script::Han},
    {0x4E00, 0x9FFF, Script::Han},
    {0xA640, 0xA69F, Script::Cyrillic},
    {0xA720, 0xA7FF, Script::Latin},
    {0xA8E0, 0xA8FF, Script::Devanagari},
    {0xA960, 0xA97F, Script::Hangul},
    {0xAC00, 0xD7AF, Script::Hangul},
    {0xD7B0, 0xD7FF, Script::Hangul},
    {0xF900, 0xFAFF, Script::Han},
    {0xFB00, 0xFB06, Script::Latin},
    {0xFE00, 0xFE0F, Script::Inherited},  // variation selectors
    {0xFE20, 0xFE2F, Script::Inherited},
    {0x20000, 0x323AF, Script::Han},
    {0xE0100, 0xE01EF, Script::Inherited},
};

}  // namespace

Script ClassifyScript(char32_t cp) {
    // Binary search: the HUD classifies every character of every label it lays out.
    std::size_t lo = 0;
    std::size_t hi = sizeof(kRanges) / sizeof(kRanges[0]);
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (cp < kRanges[mid].first) {
            hi = mid;
        } else if (cp > kRanges[mid].last) {
            lo = mid + 1;
        } else {
            return kRanges[mid].script;
        }
    }
    return Script::Common;
}

const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Latin: return "Latn";
        case Script::Cyrillic: return "Cyrl";
        case Script::Devanagari: return "Deva";
        case Script::Han: return "Hans";
        case Script::Hangul: return "Hang";
        case Script::Inherited: return "Zinh";
        case Script::Common: break;
    }
    return "Zyyy";
}

}  // namespace bus::sdl
