// Breaks a label into lines no wider than a maximum, by the line-breaking rules of its scripts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bus::sdl {

// Bytes [begin, end) of the label shown on one line; blanks at the end of a line are left
// out (they would only push centred and right-aligned lines off centre).
struct LineSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// Width in pixels of bytes [begin, end) of the label as it will be drawn.
class SpanMeasure {
public:
    virtual ~SpanMeasure() = default;
    virtual int Width(std::uint32_t begin, std::uint32_t end) = 0;
};

// Rules: "\n" (or "\r\n") always ends a line. Alphabetic scripts and Hindi break after blanks;
// Chinese and Korean may break between any two characters, except before closing punctuation
// (，。、！？）」』 ...) and after opening punctuation; no break at a no-break space; blanks that
// open a paragraph are kept. A line is filled greedily from segment widths measured one at a
// time, so the measure is called about twice per word, not once per candidate line. A word
// wider than the line is cut between clusters (never inside a conjunct or before a closing
// mark), at least one cluster per line, so wrapping always moves on.
class LineBreaker {
public:
    // maxWidthPx <= 0: no wrapping, only the explicit line breaks.
    void Wrap(std::string_view utf8, int maxWidthPx, SpanMeasure& measure,
              std::vector<LineSpan>& out) const;

    // May a line end between these two neighbouring characters?
    static bool BreakAllowed(char32_t before, char32_t after);

    // May an overlong word be cut here? Looser than BreakAllowed, but never splits a
    // cluster or strands punctuation.
    static bool EmergencyBreakAllowed(char32_t before, char32_t after);

private:
    struct Paragraph;
    void WrapParagraph(Paragraph& p) const;
    void Place(Paragraph& p, std::uint32_t segBegin, std::uint32_t segEnd) const;
    std::uint32_t CutOverlong(Paragraph& p, std::uint32_t begin, std::uint32_t end) const;
};

}  // namespace bus::sdl
