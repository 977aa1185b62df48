// Lays out a label (runs, shaping, wrapping, baseline, alignment) and draws it into a surface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_pixels.h>

#include "sdl/text/font_set.h"
#include "sdl/text/line_breaker.h"
#include "sdl/text/run_splitter.h"
#include "sdl/text/surface_ptr.h"
#include "sdl/text/text_align.h"

namespace bus::sdl {

// Each run of a line is shaped and drawn by SDL2_ttf with its own face and script tag, then
// the run images are placed side by side on one baseline: a run image has its baseline at the
// face's ascent, pushed down by however much SDL2_ttf grew the image upwards for marks above
// the ascent (Devanagari vowel signs and reph do that; nothing in our faces falls below the
// descent, which this relies on). A line is as tall as its tallest run above and below the
// baseline, an empty line as tall as Noto Sans. The surface is as wide as the widest line;
// narrower lines sit left, centred or right within it, and the caller places the whole
// surface in its rectangle with the same alignment. All runs share one colour, so joining
// them only needs the larger coverage per pixel.
class TextRasterizer {
public:
    explicit TextRasterizer(FontSet& fonts) : fonts_(fonts) {}

    // ARGB8888 surface, or null when there is nothing to draw (empty text, only blanks,
    // fonts not open). maxWidthPx <= 0: no wrapping.
    SurfacePtr Render(std::string_view utf8, int sizePx, SDL_Color color, int maxWidthPx,
                      TextAlign align);

    // Runs and lines of the last Render, as byte ranges of its text.
    const std::vector<TextRun>& Runs() const { return runs_; }
    const std::vector<LineSpan>& Lines() const { return lines_; }

private:
    struct Piece {
        SurfacePtr image;  // null for a run that draws nothing (blanks)
        int x = 0;         // pixels from the start of the line
        int ascent = 0;    // pixels from the image's top to its baseline
    };
    struct Line {
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
        int width = 0;
        int ascent = 0;
        int descent = 0;
    };
    class RunMeasure;

    // The face at this size with the run's script set for shaping; null if unavailable.
    TTF_Font* ShapingFont(const TextRun& run, int sizePx);
    // Copies bytes [begin, end) of the text into a NUL-terminated scratch string.
    const char* Terminated(std::uint32_t begin, std::uint32_t end);
    int MeasureSpan(std::uint32_t begin, std::uint32_t end, int sizePx);
    void LayOutLine(const LineSpan& span, int sizePx, SDL_Color color);

    FontSet& fonts_;
    RunSplitter splitter_;
    LineBreaker breaker_;
    std::string_view text_;
    std::string scratch_;
    std::vector<TextRun> runs_;
    std::vector<LineSpan> lines_;
    std::vector<Piece> pieces_;
    std::vector<Line> laidLines_;
};

}  // namespace bus::sdl
