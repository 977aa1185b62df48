/*
 * Draws a label into a single ARGB surface. Render splits the text into runs, has the line breaker
 * wrap it, lets LayOutLine draw the pieces of each line, and merges them once the total size is
 * known. The breaker's width questions come back through RunMeasure to MeasureSpan, which reads
 * text_ and runs_, so both must be set before wrapping. The working vectors are members, emptied
 * at the start of each Render.
 */
#include "sdl/text/text_rasterizer.h"

#include <algorithm>

namespace bus::sdl {

// Lets the line breaker measure with the real fonts. Its byte offsets refer to the owner's current
// text, so it is of use only during the Render that made it.
class TextRasterizer::RunMeasure final : public SpanMeasure {
public:
    RunMeasure(TextRasterizer& owner, int sizePx) : owner_(owner), sizePx_(sizePx) {}
    int Width(std::uint32_t begin, std::uint32_t end) override {
        return owner_.MeasureSpan(begin, end, sizePx_);
    }

private:
    TextRasterizer& owner_;
    int sizePx_;
};

namespace {

// Joins one run image into the label: same colour everywhere, so only coverage is merged.
void MergeCoverage(const SDL_Surface& src, SDL_Surface& dst, int dstX, int dstY) {
    // Clips the image to the label: with dstX at -3, copying starts at source column 3.
    const int x0 = std::max(0, -dstX);
    const int y0 = std::max(0, -dstY);
    const int x1 = std::min(src.w, dst.w - dstX);
    const int y1 = std::min(src.h, dst.h - dstY);
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * src.pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) +
                                             static_cast<std::ptrdiff_t>(y + dstY) * dst.pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 a = from[x] & 0xFF000000u;
            Uint32& out = to[x + dstX];
            // Keeps the stronger alpha rather than adding, so where neighbouring pieces overlap
            // the edge does not grow heavier.
            if (a > (out & 0xFF000000u)) out = (out & 0x00FFFFFFu) | a;
        }
    }
}

}  // namespace

TTF_Font* TextRasterizer::ShapingFont(const TextRun& run, int sizePx) {
    TTF_Font* font = fonts_.Get(run.face, sizePx);
    // Set on every request, because runs of different scripts can share one font and it keeps the
    // last script given.
    if (font != nullptr) TTF_SetFontScriptName(font, ScriptTag(run.script));
    return font;
}

const char* TextRasterizer::Terminated(std::uint32_t begin, std::uint32_t end) {
    // SDL_ttf reads up to a zero byte, which a slice of the label lacks. The pointer holds until
    // the next call reuses scratch_.
    scratch_.assign(text_.substr(begin, end - begin));
    return scratch_.c_str();
}

int TextRasterizer::MeasureSpan(std::uint32_t begin, std::uint32_t end, int sizePx) {
    int total = 0;
    for (const TextRun& run : runs_) {
        // Measures the overlap of span and run: for runs [0,6) and [6,14), the span [4,10) is the
        // sum of [4,6) and [6,10).
        const std::uint32_t b = std::max(begin, run.begin);
        const std::uint32_t e = std::min(end, run.end);
        if (b >= e) continue;
        TTF_Font* font = ShapingFont(run, sizePx);
        int w = 0;
        if (font != nullptr && TTF_SizeUTF8(font, Terminated(b, e), &w, nullptr) == 0) total += w;
    }
    return total;
}

void TextRasterizer::LayOutLine(const LineSpan& span, int sizePx, SDL_Color color) {
    Line line;
    // Pieces of all lines share one vector, so a line keeps an index and a count, which stay valid
    // when the vector grows.
    line.firstPiece = pieces_.size();
    for (const TextRun& run : runs_) {
        const std::uint32_t b = std::max(span.begin, run.begin);
        const std::uint32_t e = std::min(span.end, run.end);
        if (b >= e) continue;
        TTF_Font* font = ShapingFont(run, sizePx);
        if (font == nullptr) continue;
        Piece piece;
        piece.x = line.width;
        piece.ascent = TTF_FontAscent(font);
        int width = 0;
        int height = TTF_FontHeight(font);
        SDL_Surface* image = TTF_RenderUTF8_Blended(font, Terminated(b, e), color);
        // MergeCoverage reads pixels as 32-bit values with alpha in the top byte, so another
        // format must be converted first. If that fails, the piece keeps its width but has no
        // image.
        if (image != nullptr && image->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(image);
            image = converted;
        }
        if (image != nullptr) {
            // SDL2_ttf grows the image upwards when marks rise above the ascent.
            piece.ascent += std::max(0, image->h - height);
            width = image->w;
            height = image->h;
            piece.image.reset(image);
        } else if (TTF_SizeUTF8(font, Terminated(b, e), &width, nullptr) != 0) {
            width = 0;  // blanks alone may not render; they still take their room
        }
        line.width += width;
        line.ascent = std::max(line.ascent, piece.ascent);
        // With height 20 and ascent 15 the descent is 5. An image grown to 23 raises the ascent to
        // 18, and the descent stays 5.
        line.descent = std::max(line.descent, height - piece.ascent);
        pieces_.push_back(std::move(piece));
    }
    line.pieceCount = pieces_.size() - line.firstPiece;
    if (line.pieceCount == 0) {
        // A line without pieces, such as one between two line ends, still takes the height of a
        // Sans line.
        if (TTF_Font* sans = fonts_.Get(FontFace::Sans, sizePx)) {
            line.ascent = TTF_FontAscent(sans);
            line.descent = TTF_FontHeight(sans) - line.ascent;
        }
    }
    laidLines_.push_back(line);
}

SurfacePtr TextRasterizer::Render(std::string_view utf8, int sizePx, SDL_Color color,
                                  int maxWidthPx, TextAlign align) {
    runs_.clear();
    lines_.clear();
    pieces_.clear();
    laidLines_.clear();
    if (!fonts_.IsOpen() || utf8.empty() || sizePx <= 0) return nullptr;
    text_ = utf8;
    splitter_.Split(utf8, &fonts_, runs_);
    RunMeasure measure(*this, sizePx);
    breaker_.Wrap(utf8, maxWidthPx, measure, lines_);

    int width = 0;
    int height = 0;
    for (const LineSpan& span : lines_) {
        LayOutLine(span, sizePx, color);
        width = std::max(width, laidLines_.back().width);
        height += laidLines_.back().ascent + laidLines_.back().descent;
    }
    // A text of line ends alone has height but no width, and gives null as well.
    if (width <= 0 || height <= 0) return nullptr;

    SurfacePtr label(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!label) return nullptr;
    // Fills with the label's colour at zero alpha, since merging changes alpha alone; a black fill
    // would darken the text.
    SDL_FillRect(label.get(), nullptr, SDL_MapRGBA(label->format, color.r, color.g, color.b, 0));
    int top = 0;
    for (const Line& line : laidLines_) {
        int left = 0;
        // In a label 200 px wide, a line of 120 starts at 40 when centred and at 80 when
        // right-aligned.
        if (align == TextAlign::Centre) left = (width - line.width) / 2;
        if (align == TextAlign::Right) left = width - line.width;
        for (std::size_t i = line.firstPiece; i < line.firstPiece + line.pieceCount; ++i) {
            const Piece& piece = pieces_[i];
            if (!piece.image) continue;
            // Lowers a piece by the ascent it lacks, so baselines meet: 15 in a line of 18 starts
            // 3 px down.
            MergeCoverage(*piece.image, *label, left + piece.x, top + line.ascent - piece.ascent);
        }
        top += line.ascent + line.descent;
    }
    pieces_.clear();  // their images are not needed past this call
    return label;
}

}  // namespace bus::sdl
