// Opens the game's fonts and keeps one TTF_Font per (face, pixel size).
#pragma once

#include <string>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "sdl/text/font_face.h"
#include "sdl/text/glyph_coverage.h"

namespace bus::sdl {

struct FontFiles {
    std::string sans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    std::string devanagari = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
    std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
};

// Open() checks every file once at start, so a missing font is one clear message at launch
// rather than blank labels later. The CJK collection holds ten faces; the Chinese and Korean
// ones are found by family name ("Noto Sans CJK SC" / "KR", faces 2 and 1 in Debian 12's
// file) so a repackaged collection in another order still works. Sizes are opened on first
// use and kept until the set is destroyed; a font size is in pixels (SDL_ttf's 72 dpi).
class FontSet final : public GlyphCoverage {
public:
    FontSet() = default;
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Empty on success; else one message naming every font file that could not be used.
    std::string Open(const FontFiles& files = FontFiles{});
    bool IsOpen() const { return open_; }

    // The face at this size, or null when the set is not open or the file cannot be read.
    // The caller sets the script before shaping with it.
    TTF_Font* Get(FontFace face, int sizePx);

    // Opens every face at this size now: a CJK face takes about 2 ms to open, which would
    // otherwise land in the first frame that shows Chinese or Korean at a new size.
    bool Preload(int sizePx);

    bool Provides(FontFace face, char32_t cp) const override;

    // Index of the face inside its file (0 for the single-face files).
    long FaceIndex(FontFace face) const { return slots_[Slot(face)].index; }

private:
    struct FaceSlot {
        std::string path;
        long index = 0;
        TTF_Font* probe = nullptr;  // any size: coverage does not depend on it
    };
    struct Sized {
        FontFace face;
        int sizePx;
        TTF_Font* font;
    };
    static int Slot(FontFace face) { return static_cast<int>(face); }
    void Close();

    FaceSlot slots_[kFontFaceCount];
    std::vector<Sized> sized_;
    bool ttfStarted_ = false;
    bool open_ = false;
};

}  // namespace bus::sdl
