/*
 * Opens the four font faces and hands out a handle for each face and pixel size. Open keeps one
 * small probe font per face, which proves that the file works and later answers which characters
 * the face has. Get opens further sizes on demand from the path and index found then, and caches
 * them. It is all or nothing: one bad face closes the whole set. The set owns every handle until
 * Close, which ends the library after the last font.
 */
#include "sdl/text/font_set.h"

#include <cstdio>
#include <string_view>

namespace bus::sdl {
namespace {

constexpr int kProbeSizePx = 16;

bool IsReadable(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

// Family names in the CJK collection look like "Noto Sans CJK SC"; the monospaced faces
// ("Noto Sans Mono CJK SC") have the same suffix, so they are passed over.
bool IsWantedFamily(TTF_Font* font, std::string_view suffix) {
    const char* name = TTF_FontFaceFamilyName(font);
    if (name == nullptr) return false;
    const std::string_view family(name);
    // The length check comes first because the subtraction would wrap round for a shorter name.
    // The suffix includes its blank: " SC" matches the last three characters of "Noto Sans CJK
    // SC".
    return family.size() >= suffix.size() &&
           family.substr(family.size() - suffix.size()) == suffix &&
           family.find("Mono") == std::string_view::npos;
}

// Opens the face whose family ends in `suffix`, trying `preferred` first.
TTF_Font* OpenCjkFace(const std::string& path, std::string_view suffix, long preferred,
                      long& index) {
    // The caller owns the returned font. The index is written only on a match, and fonts that
    // don't match are closed on the way.
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), kProbeSizePx, preferred);
    if (font != nullptr && IsWantedFamily(font, suffix)) {
        index = preferred;
        return font;
    }
    // The face count is read from the open font, so this must come before it is closed.
    const long faces = font != nullptr ? TTF_FontFaces(font) : 0;
    if (font != nullptr) TTF_CloseFont(font);
    for (long i = 0; i < faces; ++i) {
        if (i == preferred) continue;
        font = TTF_OpenFontIndex(path.c_str(), kProbeSizePx, i);
        if (font != nullptr && IsWantedFamily(font, suffix)) {
            index = i;
            return font;
        }
        if (font != nullptr) TTF_CloseFont(font);
    }
    return nullptr;
}

}  // namespace

FontSet::~FontSet() { Close(); }

void FontSet::Close() {
    // Fonts must be closed before TTF_Quit.
    for (Sized& s : sized_) TTF_CloseFont(s.font);
    sized_.clear();
    for (FaceSlot& slot : slots_) {
        if (slot.probe != nullptr) TTF_CloseFont(slot.probe);
        slot = FaceSlot{};
    }
    open_ = false;
    // Pairs each successful TTF_Init with one TTF_Quit, however often Close is called.
    if (ttfStarted_) {
        TTF_Quit();  // reference-counted since SDL2_ttf 2.0.18
        ttfStarted_ = false;
    }
}

std::string FontSet::Open(const FontFiles& files) {
    Close();
    if (TTF_Init() != 0) return std::string("Cannot start the font library: ") + TTF_GetError();
    ttfStarted_ = true;

    std::string problems;
    // Collects every problem instead of stopping at the first, so one message can read "a is
    // missing; b is missing".
    const auto fail = [&problems](const std::string& what) {
        problems += problems.empty() ? "" : "; ";
        problems += what;
    };
    slots_[Slot(FontFace::Sans)].path = files.sans;
    slots_[Slot(FontFace::Devanagari)].path = files.devanagari;
    // Both faces live in the same collection file and differ only by the index that OpenCjkFace
    // finds.
    slots_[Slot(FontFace::Chinese)].path = files.cjk;
    slots_[Slot(FontFace::Korean)].path = files.cjk;

    for (FontFace face : {FontFace::Sans, FontFace::Devanagari}) {
        FaceSlot& slot = slots_[Slot(face)];
        if (!IsReadable(slot.path)) {
            fail(slot.path + " is missing");
            continue;
        }
        slot.probe = TTF_OpenFont(slot.path.c_str(), kProbeSizePx);
        if (slot.probe == nullptr) fail(slot.path + " is not a usable font (" + TTF_GetError() + ")");
    }
    // Checked once for both faces, so a missing collection is reported once.
    if (!IsReadable(files.cjk)) {
        fail(files.cjk + " is missing");
    } else {
        const struct {
            FontFace face;
            const char* suffix;
            long preferred;
        } cjkFaces[] = {{FontFace::Chinese, " SC", 2}, {FontFace::Korean, " KR", 1}};
        for (const auto& want : cjkFaces) {
            FaceSlot& slot = slots_[Slot(want.face)];
            slot.probe = OpenCjkFace(files.cjk, want.suffix, want.preferred, slot.index);
            if (slot.probe == nullptr) {
                fail(files.cjk + " has no face \"Noto Sans CJK" + want.suffix + "\"");
            }
        }
    }
    // Without HarfBuzz, Hindi would show loose halants and unordered vowel signs.
    const FaceSlot& deva = slots_[Slot(FontFace::Devanagari)];
    if (deva.probe != nullptr && TTF_SetFontScriptName(deva.probe, "Deva") != 0) {
        fail("SDL2_ttf was built without HarfBuzz, so Hindi cannot be shaped");
    }
    // From here on, open_ being true means that all four probes exist.
    if (!problems.empty()) {
        Close();
        return "Fonts: " + problems +
               ". Install the Debian packages fonts-noto-core and fonts-noto-cjk.";
    }
    open_ = true;
    return {};
}

TTF_Font* FontSet::Get(FontFace face, int sizePx) {
    if (!open_) return nullptr;
    // The cache is keyed by face and size. Callers must not close what they get, and the handle is
    // valid until Close; growing the list does not disturb it.
    for (const Sized& s : sized_) {
        if (s.face == face && s.sizePx == sizePx) return s.font;
    }
    const FaceSlot& slot = slots_[Slot(face)];
    TTF_Font* font = TTF_OpenFontIndex(slot.path.c_str(), sizePx, slot.index);
    // A failure is not cached, so the next call tries again.
    if (font == nullptr) return nullptr;
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    sized_.push_back({face, sizePx, font});
    return font;
}

bool FontSet::Preload(int sizePx) {
    bool all = true;
    // Get stands before "&& all" so that it runs for every face; the other way round, the first
    // failure would skip the rest.
    for (FontFace face : kFallbackOrder) all = Get(face, sizePx) != nullptr && all;
    return all;
}

bool FontSet::Provides(FontFace face, char32_t cp) const {
    // Which characters a face has does not depend on size, so the probe answers without opening
    // another font. While the set is closed the answer is false.
    TTF_Font* probe = slots_[Slot(face)].probe;
    return probe != nullptr && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(cp)) != 0;
}

}  // namespace bus::sdl
