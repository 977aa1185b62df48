/*
 * Turns a label into byte spans, one per line. Wrap cuts the text at its explicit line ends;
 * WrapParagraph keeps a paragraph whole when it fits, or else scans it for break points and hands
 * the segments between them to Place. Place fills the open line and calls CutOverlong for a
 * segment wider than a whole line. Progress travels in the Paragraph they share, so the breaker
 * itself holds no state between calls.
 */
#include "sdl/text/line_breaker.h"

#include "sdl/text/script.h"
#include "sdl/text/utf8.h"

namespace bus::sdl {
namespace {

constexpr char32_t kVirama = 0x094D;
constexpr char32_t kZwj = 0x200D;
constexpr char32_t kZwsp = 0x200B;

// Blanks a line may break after; they hang at the end of the line and are not drawn there.
bool IsBlank(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// No-break space, narrow no-break space, figure space, word joiner, no-break hyphen.
bool IsGlue(char32_t cp) {
    return cp == 0x00A0 || cp == 0x202F || cp == 0x2007 || cp == 0x2060 || cp == 0xFEFF ||
           cp == 0x2011;
}

// Characters that must not begin a line: both break tests refuse a break in front of them.
bool IsClosing(char32_t cp) {
    switch (cp) {
        case U')': case U']': case U'}': case U',': case U'.': case U'!': case U'?':
        case U':': case U';': case U'%': case 0x00BB: case 0x2019: case 0x201D: case 0x203A:
        case 0x2025: case 0x2026: case 0x2030: case 0x00B0: case 0x2103:
        case 0x0964: case 0x0965:  // danda ends a Hindi sentence like a full stop
        case 0x3001: case 0x3002: case 0x3005: case 0x3009: case 0x300B: case 0x300D:
        case 0x300F: case 0x3011: case 0x3015: case 0x3017: case 0x3019: case 0x301B:
        case 0x301E: case 0x301F: case 0x303B: case 0x309D: case 0x309E: case 0x30FB:
        case 0x30FC: case 0x30FD: case 0x30FE:
        case 0xFF01: case 0xFF05: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A:
        case 0xFF1B: case 0xFF1F: case 0xFF3D: case 0xFF5D: case 0xFF60: case 0xFF61:
        case 0xFF63: case 0xFF64:
            return true;
        default:
            // Small kana never start a line either.
            return (cp >= 0x3041 && cp <= 0x3049 && cp % 2 == 1) || cp == 0x3063 ||
                   cp == 0x3083 || cp == 0x3085 || cp == 0x3087 || cp == 0x30C3 ||
                   (cp >= 0x30A1 && cp <= 0x30A9 && cp % 2 == 1);
    }
}

// The mirror of IsClosing: a line must not end with one of these, so no break follows them.
bool IsOpening(char32_t cp) {
    switch (cp) {
        case U'(': case U'[': case U'{': case 0x00AB: case 0x2018: case 0x201C: case 0x2039:
        case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3014:
        case 0x3016: case 0x3018: case 0x301A: case 0x301D:
        case 0xFF08: case 0xFF3B: case 0xFF5B: case 0xFF5F: case 0xFF62:
            return true;
        default:
            return false;
    }
}

// Characters of scripts written without spaces between words (or, for Korean, broken
// anywhere by custom): a line may end before or after each of them.
bool IsBreakAnywhere(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||  // leading jamo start a syllable
           (cp >= 0x2E80 && cp <= 0x303F) || (cp >= 0x3040 && cp <= 0x30FF) ||
           (cp >= 0x3131 && cp <= 0x318E) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA960 && cp <= 0xA97F) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF01 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) ||
           (cp >= 0x20000 && cp <= 0x323AF);
}

// Continues the cluster of the character before it: combining marks, Devanagari vowel
// signs, Hangul vowel and final jamo, joiners.
bool ExtendsCluster(char32_t cp) {
    // ClassifyScript files Devanagari signs and Hangul jamo under their own scripts, not as
    // Inherited, hence the extra ranges. U+093D is left out because it is a letter, not a sign on
    // one.
    return ClassifyScript(cp) == Script::Inherited || (cp >= 0x0900 && cp <= 0x0903) ||
           (cp >= 0x093A && cp <= 0x094F && cp != 0x093D) || (cp >= 0x0951 && cp <= 0x0957) ||
           cp == 0x0962 || cp == 0x0963 || (cp >= 0x1160 && cp <= 0x11FF);
}

bool JoinsCluster(char32_t before, char32_t after) {
    // A consonant after a virama may fuse with the one before it into a conjunct, so that pair
    // counts as one cluster although the second is a full letter.
    return ExtendsCluster(after) || before == kVirama || before == kZwj;
}

bool IsDashBefore(char32_t before, char32_t after) {
    // "bus-stop" may break after its hyphen, but "-5" stays whole because a digit is Common, not a
    // real script.
    return (before == U'-' || before == 0x2010) && IsRealScript(ClassifyScript(after));
}

std::uint32_t TrimEnd(std::string_view text, std::uint32_t begin, std::uint32_t end) {
    while (end > begin) {
        const unsigned char last = static_cast<unsigned char>(text[end - 1]);
        if (last == ' ' || last == '\t') {
            // Works backwards on bytes, which is sound in UTF-8: a space or tab byte is never part
            // of a longer character.
            --end;
        } else if (end - begin >= 3 && text.substr(end - 3, 3) == "\xE3\x80\x80") {
            end -= 3;  // ideographic space
        } else {
            break;
        }
    }
    return end;
}

}  // namespace

// State of one paragraph while it is wrapped. begin and end leave out the line-end characters;
// lineBegin and lineWidth describe the line still open, whose span is not yet in out.
struct LineBreaker::Paragraph {
    std::string_view text;
    std::uint32_t begin;
    std::uint32_t end;
    int maxWidth;
    SpanMeasure& measure;
    std::vector<LineSpan>& out;
    std::uint32_t lineBegin = 0;
    int lineWidth = 0;  // pixels of the open line, blanks after its last word included
};

bool LineBreaker::BreakAllowed(char32_t before, char32_t after) {
    // Refusals come before permissions, so a Han character followed by a full stop stays with it
    // even though Han may otherwise break anywhere.
    if (JoinsCluster(before, after) || IsClosing(after) || IsOpening(before)) return false;
    // Refusing a break before a blank keeps a row of blanks together: the break falls after the
    // last one, and they hang on the line they end.
    if (IsGlue(before) || IsGlue(after) || IsBlank(after)) return false;
    return IsBlank(before) || before == kZwsp || IsBreakAnywhere(before) ||
           IsBreakAnywhere(after) || IsDashBefore(before, after);
}

bool LineBreaker::EmergencyBreakAllowed(char32_t before, char32_t after) {
    // Glue is not tested here, so a long phrase tied by no-break spaces can still be cut when it
    // is wider than a line.
    return !JoinsCluster(before, after) && !IsClosing(after) && !IsOpening(before) &&
           !IsBlank(after);
}

void LineBreaker::Wrap(std::string_view utf8, int maxWidthPx, SpanMeasure& measure,
                       std::vector<LineSpan>& out) const {
    out.clear();
    const auto size = static_cast<std::uint32_t>(utf8.size());
    std::uint32_t begin = 0;
    // Runs once more after a final line end, so "A\n" gives [0,1) and an empty [2,2), and an empty
    // text gives one empty line.
    for (;;) {
        std::uint32_t end = begin;
        while (end < size && utf8[end] != '\n' && utf8[end] != '\r') ++end;
        Paragraph p{utf8, begin, end, maxWidthPx, measure, out};
        WrapParagraph(p);
        if (end >= size) return;
        begin = end + ((utf8[end] == '\r' && end + 1 < size && utf8[end + 1] == '\n') ? 2 : 1);
    }
}

void LineBreaker::WrapParagraph(Paragraph& p) const {
    const std::uint32_t trimmed = TrimEnd(p.text, p.begin, p.end);
    // Most of the work is skipped when the paragraph fits: one measurement of the whole and no
    // scan.
    if (p.maxWidth <= 0 || p.measure.Width(p.begin, trimmed) <= p.maxWidth) {
        p.out.push_back({p.begin, trimmed});
        return;
    }
    p.lineBegin = p.begin;
    p.lineWidth = 0;
    std::uint32_t segBegin = p.begin;
    // No break until the first visible character, so opening blanks stay on the first line.
    bool seenVisible = false;
    char32_t before = 0;
    for (std::size_t pos = p.begin; pos < p.end;) {
        const auto at = static_cast<std::uint32_t>(pos);
        const char32_t cp = DecodeUtf8(p.text, pos);
        if (seenVisible && BreakAllowed(before, cp)) {
            // The segment runs up to the current character and includes the blanks before it;
            // Place separates them again.
            Place(p, segBegin, at);
            segBegin = at;
        }
        seenVisible = seenVisible || !IsBlank(cp);
        before = cp;
    }
    // The last segment has no break after it, so it is placed here, and the line left open is then
    // closed.
    Place(p, segBegin, p.end);
    p.out.push_back({p.lineBegin, TrimEnd(p.text, p.lineBegin, p.end)});
}

void LineBreaker::Place(Paragraph& p, std::uint32_t segBegin, std::uint32_t segEnd) const {
    // The visible part alone decides whether the segment fits. With a maximum of 100, an open line
    // of 60 and a segment of 38 plus a 5 px blank, 98 fits and lineWidth becomes 103; the next
    // visible segment then starts a new line.
    const std::uint32_t visibleEnd = TrimEnd(p.text, segBegin, segEnd);
    int width = p.measure.Width(segBegin, visibleEnd);
    // When the segment itself opens the line there is nothing before it to close, and closing
    // would add an empty line.
    if (p.lineBegin != segBegin && p.lineWidth + width > p.maxWidth) {
        p.out.push_back({p.lineBegin, TrimEnd(p.text, p.lineBegin, segBegin)});
        p.lineBegin = segBegin;
        p.lineWidth = 0;
    }
    if (p.lineBegin == segBegin && width > p.maxWidth) {
        // The full pieces are already in out on return; what is left becomes the open line and is
        // measured anew, so later segments can still join it.
        p.lineBegin = CutOverlong(p, segBegin, visibleEnd);
        width = p.measure.Width(p.lineBegin, visibleEnd);
    }
    p.lineWidth += width;
    if (visibleEnd < segEnd) p.lineWidth += p.measure.Width(visibleEnd, segEnd);
}

std::uint32_t LineBreaker::CutOverlong(Paragraph& p, std::uint32_t begin,
                                       std::uint32_t end) const {
    // Takes the longest fitting piece each turn. Five characters of 30 px in a 100 px line: cuts
    // at 30, 60 and 90 fit, 120 does not, so three go out and the remaining 60 px stay open.
    while (p.measure.Width(begin, end) > p.maxWidth) {
        std::uint32_t cut = begin;
        std::size_t pos = begin;
        char32_t before = DecodeUtf8(p.text, pos);
        while (pos < end) {
            const auto at = static_cast<std::uint32_t>(pos);
            const char32_t cp = DecodeUtf8(p.text, pos);
            if (EmergencyBreakAllowed(before, cp)) {
                const bool fits = p.measure.Width(begin, at) <= p.maxWidth;
                // The first possible cut is taken even when it does not fit; without that, a
                // cluster wider than the line would stop the text after it from being cut.
                if (fits || cut == begin) cut = at;
                if (!fits) break;
            }
            before = cp;
        }
        if (cut == begin) break;  // one unbreakable cluster: let it overflow
        p.out.push_back({begin, cut});
        begin = cut;
    }
    return begin;
}

}  // namespace bus::sdl
