// Text layer of the SDL backend: run splitting, line wrapping, shaping, rendering, caching.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "sdl/text/font_set.h"
#include "sdl/text/line_breaker.h"
#include "sdl/text/run_splitter.h"
#include "sdl/text/text_cache.h"
#include "sdl/text/text_rasterizer.h"
#include "sdl/render/gl/offscreen_gl.h"
#include "sdl/text/text_renderer.h"
#include "sdl/text/utf8.h"
#include "state/message_catalogue.h"

namespace bus::sdl {
namespace {

// The speed-camera fine in the eleven languages: leading blanks, a no-break space, a danda,
// and a "$" that Noto Sans Devanagari does not have.
const auto& kFineTexts = messages::kOverSpeedFine.text;  // in the order of LanguageId

// Writes runs as "Latn[Speed 50 ]Cyrl[Скорость]", so an expected split is one readable string.
// begin and end are byte offsets into text, and text that the runs skip or cover twice shows up as
// missing or doubled. No runs give "".
std::string Describe(std::string_view text, const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        out += ScriptTag(run.script);
        out += "[" + std::string(text.substr(run.begin, run.end - run.begin)) + "]";
    }
    return out;
}

// DecodeUtf8 moves pos on itself, so this loop ends only because even a malformed byte advances
// it.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) out += DecodeUtf8(text, pos);
    return out;
}

TEST(TextUtf8, MalformedBytesBecomeReplacementAndAdvanceOneByte) {
    EXPECT_EQ(Decode("a\xC3"), U"a\uFFFD");              // truncated
    // The literal is split because a hex escape takes as many hex digits as follow: "\xAFb" would
    // be read as one escape.
    EXPECT_EQ(Decode("\xC0\xAF" "b"), U"\uFFFD\uFFFD" "b");  // overlong
    // These three bytes would decode to U+D800. Each byte is replaced on its own, so one bad
    // sequence gives three marks, not one.
    EXPECT_EQ(Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(Decode("\xE2\x80"), U"\uFFFD\uFFFD");
    EXPECT_EQ(Decode("é क 开 \U0001F600"), U"é क 开 \U0001F600");
}

struct SplitCase {
    const char* text;
    // The expected split in Describe's notation.
    const char* runs;
};

TEST(TextRunSplit, ScriptRunsWithSharedCharactersJoiningTheirNeighbours) {
    // Digits, blanks and punctuation have no script of their own and take that of the text around
    // them: "(50) गति" is Devanagari throughout, and the blank after "A/C" stays with the Latin
    // before it. With no letters at all, "100" falls back to Latin. Combining accents stay with
    // their base letter.
    const SplitCase cases[] = {
        {"Open the Door", "Latn[Open the Door]"},
        {"12\u00A0Kilomètres", "Latn[12\u00A0Kilomètres]"},
        {"12\u202FKilomètres", "Latn[12\u202FKilomètres]"},
        {"Aşırı Hız. İyi", "Latn[Aşırı Hız. İyi]"},
        {"Открой дверь", "Cyrl[Открой дверь]"},
        {"लाल बत्ती जुर्माना १०० अमरीकी", "Deva[लाल बत्ती जुर्माना १०० अमरीकी]"},
        {"१२३", "Deva[१२३]"},
        {"ओवर स्पीड। ठीक", "Deva[ओवर स्पीड। ठीक]"},
        {"红灯罚款 100 美元扣除", "Hans[红灯罚款 100 美元扣除]"},
        {"적색등 벌금 100달러 공제", "Hang[적색등 벌금 100달러 공제]"},
        {"  OVER SPEED", "Latn[  OVER SPEED]"},
        {"(50) गति", "Deva[(50) गति]"},
        {"100", "Latn[100]"},
        {"打开 A/C 空调", "Hans[打开 ]Latn[A/C ]Hans[空调]"},
        {"Speed 50 Скорость", "Latn[Speed 50 ]Cyrl[Скорость]"},
        {"e\u0301\u0301 ж\u0301", "Latn[e\u0301\u0301 ]Cyrl[ж\u0301]"},
        {"", ""},
    };
    // One splitter and one vector serve all cases, so Split has to replace the runs of the case
    // before, not add to them; the last case expects an empty list.
    RunSplitter splitter;
    std::vector<TextRun> runs;
    for (const SplitCase& c : cases) {
        // Without a coverage the split goes by script alone, whether or not a font has the
        // characters.
        splitter.Split(c.text, nullptr, runs);
        EXPECT_EQ(Describe(c.text, runs), c.runs) << c.text;
    }
}

// Devanagari face without Latin or symbols; Noto Sans without Devanagari or CJK; CJK faces
// with everything but Devanagari. Nobody has the private-use U+E000.
class FakeCoverage final : public GlyphCoverage {
public:
    bool Provides(FontFace face, char32_t cp) const override {
        // Comes first because the default branch below would otherwise claim U+E000 for the CJK
        // faces.
        if (cp == 0xE000) return false;
        const bool deva = cp >= 0x0900 && cp <= 0x097F;
        switch (face) {
            case FontFace::Devanagari:
                // Digits and blanks are here but "$" and "!" are not, so in "$100 का" only the "$"
                // has to leave the Devanagari face.
                return deva || (cp >= U'0' && cp <= U'9') || cp == U' ' || cp == 0x00A0;
            // The second range takes in symbols such as ☂ (U+2602), which gives the umbrella case
            // a face to move to.
            case FontFace::Sans: return cp < 0x0900 || (cp >= 0x2000 && cp < 0x2E80);
            default: return !deva;
        }
    }
};

TEST(TextRunSplit, CharactersMissingFromTheRunsFaceMoveToAFaceThatHasThem) {
    // Only the missing character moves: the blank after "$" goes back to Devanagari, which has it.
    // U+E000 is in no face, so it stays in the run it stands in instead of starting a new one,
    // while the "!" behind it moves to Sans.
    const SplitCase cases[] = {
        {"ठीक $100 का", "Deva[ठीक ]Latn[$]Deva[100 का]"},
        {"मौसम ☂", "Deva[मौसम ]Latn[☂]"},
        {"$ मौसम", "Latn[$]Deva[ मौसम]"},
        {"मौसम\uE000!", "Deva[मौसम\uE000]Latn[!]"},
        {"문을 열어 라", "Hang[문을 열어 라]"},
    };
    RunSplitter splitter;
    FakeCoverage coverage;
    std::vector<TextRun> runs;
    for (const SplitCase& c : cases) {
        splitter.Split(c.text, &coverage, runs);
        EXPECT_EQ(Describe(c.text, runs), c.runs) << c.text;
    }
    splitter.Split("ठीक $1", &coverage, runs);
    ASSERT_EQ(runs.size(), 3u);
    // Describe shows the script only; the face is what decides which font draws the run, so it is
    // checked by itself.
    EXPECT_EQ(runs[0].face, FontFace::Devanagari);
    EXPECT_EQ(runs[1].face, FontFace::Sans);
    EXPECT_EQ(runs[2].face, FontFace::Devanagari);
}

// 10 px per character, 20 px for Chinese and Korean ones.
class FakeMeasure final : public SpanMeasure {
public:
    explicit FakeMeasure(std::string_view text) : text_(text) {}
    // begin and end are byte offsets and must fall on character boundaries. Widths simply add up,
    // with no kerning: "开A" is 20 + 10 = 30. Combining marks count 10 like any other character,
    // which matters when working out the Hindi wrap case.
    int Width(std::uint32_t begin, std::uint32_t end) override {
        int width = 0;
        for (std::size_t pos = begin; pos < end;) {
            const char32_t cp = DecodeUtf8(text_, pos);
            width += (cp >= 0x3000 && cp < 0xD7B0) || cp >= 0xFF00 ? 20 : 10;
        }
        return width;
    }

private:
    // A view only: the text handed to the constructor must outlive the measure.
    std::string_view text_;
};

// Turns the spans back into strings. Whatever lies between two spans, such as the blank or newline
// at a break, is missing from the result. A maxWidth of 0 breaks at newlines only.
std::vector<std::string> WrapFake(std::string_view text, int maxWidth) {
    FakeMeasure measure(text);
    std::vector<LineSpan> spans;
    LineBreaker().Wrap(text, maxWidth, measure, spans);
    std::vector<std::string> lines;
    for (const LineSpan& s : spans) lines.emplace_back(text.substr(s.begin, s.end - s.begin));
    return lines;
}

struct WrapCase {
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
};

TEST(TextWrap, BreaksAtBlanksAndNewlinesKeepingOpeningBlanks) {
    // Thirteen characters are 130 px, so "Open the Door" just fits 130, and a trailing blank does
    // not push it over. "Limite 50 ." is 110: at 100 the full stop does not fit, and since it may
    // not open a line it takes "50" down with it. "समाप्ति" is seven code points, 70 px; five
    // would fit in 50, but the cut comes after "समा" because "प्ति" must stay in one piece.
    const WrapCase cases[] = {
        {"Open the Door", 0, {"Open the Door"}},
        {"Open the Door", 130, {"Open the Door"}},
        {"Open the Door", 85, {"Open the", "Door"}},
        {"Open the Door ", 130, {"Open the Door"}},
        {"  OVER SPEED. FINE $100", 100, {"  OVER", "SPEED.", "FINE $100"}},
        {"  OVER", 60, {"  OVER"}},
        {"  OVERSPEEDING", 100, {"  OVERSPEE", "DING"}},  // no empty line, no blanks lost
        {" ", 100, {""}},
        {"A\nB\r\nC", 0, {"A", "B", "C"}},
        {"A\n\n B", 0, {"A", "", " B"}},
        {"Au-dessus", 60, {"Au-", "dessus"}},
        {"Amende 100\u00A0$ détectée", 100, {"Amende", "100\u00A0$", "détectée"}},
        {"Limite 50 . Merci", 110, {"Limite 50 .", "Merci"}},
        {"Limite 50 . Merci", 100, {"Limite", "50 . Merci"}},  // "." never opens a line
        {"Geschwindigkeitsbegrenzung", 100, {"Geschwindi", "gkeitsbegr", "enzung"}},
        {"गति सीमा समाप्ति", 50, {"गति", "सीमा", "समा", "प्ति"}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(WrapFake(c.text, c.maxWidth), c.lines) << c.text << " @" << c.maxWidth;
    }
}

// Compares bytes, which is enough for whole UTF-8 characters. substr stops at the end of the line,
// so a line shorter than the mark, or an empty one, just does not match.
bool StartsWithAny(std::string_view line, std::initializer_list<std::string_view> marks) {
    return std::any_of(marks.begin(), marks.end(),
                       [&](std::string_view m) { return line.substr(0, m.size()) == m; });
}

bool EndsWithAny(std::string_view line, std::initializer_list<std::string_view> marks) {
    return std::any_of(marks.begin(), marks.end(), [&](std::string_view m) {
        // The size check must come first: for a line shorter than the mark the unsigned
        // subtraction would wrap round and substr would throw.
        return line.size() >= m.size() && line.substr(line.size() - m.size()) == m;
    });
}

// Tries each pair of neighbouring characters, so a line of one character or none has no break.
bool HasEmergencyBreak(std::string_view line) {
    const std::u32string cps = Decode(line);
    for (std::size_t i = 1; i < cps.size(); ++i) {
        if (LineBreaker::EmergencyBreakAllowed(cps[i - 1], cps[i])) return true;
    }
    return false;
}

TEST(TextWrap, ChineseAndKoreanBreakAnywhereButNeverBeforeClosingOrAfterOpeningMarks) {
    const std::string_view texts[] = {
        "巴士洗干净。开车去停车场，请小心驾驶！他说：「好」。",
        "조심스럽게 운전하십시오. 에어컨 켜기(한국어)입니다.",
    };
    for (std::string_view text : texts) {
        // From one wide character per line up to more than either text needs: the Chinese one is
        // 26 characters, 520 px, so the last widths leave it on a single line.
        for (int width = 20; width <= 600; width += 10) {
            const std::vector<std::string> lines = WrapFake(text, width);
            std::string joined;
            for (const std::string& line : lines) {
                SCOPED_TRACE(std::string(text) + " @" + std::to_string(width) + ": " + line);
                EXPECT_FALSE(StartsWithAny(line, {"。", "，", "！", "：", "」", ".", ")"}));
                EXPECT_FALSE(EndsWithAny(line, {"「", "("}));
                // Only a group that cannot be cut anywhere ("「好」。") may overflow.
                if (FakeMeasure(line).Width(0, static_cast<std::uint32_t>(line.size())) > width) {
                    // "「好」。" is 80 px and can be cut nowhere, so it must stick out at widths 20 to
                    // 70. A line that is too long and still has a permitted cut means the breaker
                    // missed it.
                    EXPECT_FALSE(HasEmergencyBreak(line));
                }
                joined += line;
            }
            std::string expected(text);
            // Blanks at a break are dropped while those inside a line stay, so both sides are
            // compared without blanks. All other characters must come back once and in order.
            std::erase(expected, ' ');
            std::erase(joined, ' ');
            EXPECT_EQ(joined, expected) << "width " << width;
        }
    }
    // Three characters fit in 60. Filling each line would leave "。" alone at the start of the
    // third, so "场" moves down with it.
    EXPECT_EQ(WrapFake("开车去停车场。", 60), (std::vector<std::string>{"开车去", "停车", "场。"}));
}

TEST(TextCacheTest, EvictsLeastRecentlyUsedAndFindsKeysByView) {
    TextCache cache(3);
    // A string made from a literal dies at the end of the full expression, so these keys are used
    // at once and not kept in variables.
    const auto key = [](const std::string& text) {
        return TextKey::Make(nullptr, text, 20, 0xFFFFFFFFu, 0, TextAlign::Left);
    };
    // Longer than any short-string buffer, so stored views must point at the cache's copy.
    const std::string names[] = {"a", "b", std::string(100, 'c'), "d"};
    // The widths 1, 2 and 3 mark the entries, so a later Find can show which one it returned. This
    // fills the cache without evicting anything.
    for (int i = 0; i < 3; ++i) cache.Insert(key(names[i]), CachedText{{}, i + 1, 0});
    ASSERT_NE(cache.Find(key("a")), nullptr);  // "a" is now the most recent; "b" the oldest
    cache.Insert(key(names[3]), CachedText{{}, 4, 0});

    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Find(key("b")), nullptr);
    const std::string copy(100, 'c');  // a different buffer with the same text
    ASSERT_NE(cache.Find(key(copy)), nullptr);
    EXPECT_EQ(cache.Find(key(copy))->w, 3);
    EXPECT_EQ(cache.Find(key("a"))->w, 1);
    // The same text at size 21 instead of 20, or with another alignment, is a different picture
    // and must not be found.
    EXPECT_EQ(cache.Find(TextKey::Make(nullptr, "a", 21, 0xFFFFFFFFu, 0, TextAlign::Left)),
              nullptr);
    EXPECT_EQ(cache.Find(TextKey::Make(nullptr, "a", 20, 0xFFFFFFFFu, 0, TextAlign::Right)),
              nullptr);
}

// An offscreen GL context: no display needed.
class TextRenderTest : public ::testing::Test {
protected:
    // Missing fonts fail the test, while a machine without OpenGL only skips it. Fonts come first
    // so that their fault is reported on such a machine too.
    void SetUp() override {
        const std::string error = fonts.Open();
        ASSERT_TRUE(error.empty()) << error;
        if (!gl.Open(64, 64)) GTEST_SKIP() << "no OpenGL here: " << gl.error();
    }
    void TearDown() override { text.reset(); }  // its textures belong to the context
    // Built on the first call, so capacity counts only there; a later call in the same test
    // returns the same renderer whatever it passes.
    TextRenderer& Text(std::size_t capacity = TextRenderer::kDefaultCapacity) {
        if (!text) text = std::make_unique<TextRenderer>(fonts, capacity);
        return *text;
    }
    // Goes straight to the rasterizer, past the cache and GL. Afterwards rasterizer.Lines() and
    // Runs() describe this text, until the next Draw.
    SurfacePtr Draw(std::string_view utf8, int maxWidth = 0, TextAlign align = TextAlign::Left) {
        return rasterizer.Render(utf8, 32, kWhite, maxWidth, align);
    }

    static constexpr SDL_Color kWhite{255, 255, 255, 255};
    // The order matters: rasterizer is initialised from fonts, so fonts must be declared before
    // it.
    OffscreenGl gl;
    FontSet fonts;
    TextRasterizer rasterizer{fonts};
    std::unique_ptr<TextRenderer> text;
};

// Columns [first, last] holding ink in rows [top, bottom); first > last when there is none.
struct InkSpan {
    int first;
    int last;
    // Ink pixels in the whole band, not the width of the span.
    int pixels;
};

InkSpan InkIn(const SDL_Surface& s, int top, int bottom) {
    // Starting from s.w and -1 lets min and max work from the first pixel, and leaves first > last
    // when no ink is found.
    InkSpan ink{s.w, -1, 0};
    for (int y = top; y < bottom; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond w * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            // Alpha is the top byte of the pixel. A quarter or less is taken for the soft edge of
            // a glyph and not counted.
            if ((row[x] >> 24) > 64) {
                ink.first = std::min(ink.first, x);
                ink.last = std::max(ink.last, x);
                ++ink.pixels;
            }
        }
    }
    return ink;
}

TEST_F(TextRenderTest, EveryLanguageDrawsItsFineMessage) {
    for (std::string_view sample : kFineTexts) {
        SurfacePtr surface = Draw(sample);
        ASSERT_NE(surface, nullptr) << sample;
        EXPECT_GT(surface->w, 0) << sample;
        EXPECT_GT(surface->h, 0) << sample;
        EXPECT_GT(InkIn(*surface, 0, surface->h).pixels, 100) << sample;
        // The same text through the cached GL path must have the size the rasterizer gave; texture
        // id 0 would mean nothing was drawn.
        const RenderedText shown = Text().Render(sample, 32, kWhite, 0, TextAlign::Left);
        ASSERT_NE(shown.texture.id, 0u) << sample;
        EXPECT_EQ(shown.w, surface->w) << sample;
        EXPECT_EQ(shown.h, surface->h) << sample;
    }
}

TEST_F(TextRenderTest, FacesAreChosenByFamilyAndCoverageComesFromTheFonts) {
    EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.Get(FontFace::Chinese, 20)), "Noto Sans CJK SC");
    EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.Get(FontFace::Korean, 20)), "Noto Sans CJK KR");
    // Equal pointers show that a font is opened once per face and size and then shared. A script
    // set on one therefore stays set for its next user.
    EXPECT_EQ(fonts.Get(FontFace::Sans, 20), fonts.Get(FontFace::Sans, 20));
    EXPECT_NE(fonts.Get(FontFace::Sans, 20), fonts.Get(FontFace::Sans, 24));
    EXPECT_TRUE(fonts.Preload(30));

    RunSplitter splitter;
    std::vector<TextRun> runs;
    const std::string_view hindi = kFineTexts[6];
    // Here the real fonts answer as the coverage, in place of FakeCoverage.
    splitter.Split(hindi, &fonts, runs);
    EXPECT_EQ(Describe(hindi, runs), "Deva[ओवर स्पीड। ठीक ]Latn[$]Deva[100 का पता चला]");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].face, FontFace::Sans);
}

TEST_F(TextRenderTest, HindiConjunctIsShapedWithTheScriptTag) {
    // क + halant + ष forms one narrow conjunct glyph only when shaped as Devanagari; drawn
    // apart, क् shows its halant.
    SurfacePtr conjunct = Draw("क्ष");
    SurfacePtr halfK = Draw("क्");
    SurfacePtr ssa = Draw("ष");
    ASSERT_TRUE(conjunct && halfK && ssa);
    // The conjunct must be under 70% of its parts' summed width; multiplying by 10 and 7 keeps
    // this in whole numbers. Parts of 40 px together allow at most 27.
    EXPECT_LT(conjunct->w * 10, (halfK->w + ssa->w) * 7)
        << conjunct->w << " vs " << halfK->w << " + " << ssa->w;

    TTF_Font* font = fonts.Get(FontFace::Devanagari, 32);
    int shaped = 0;
    int unshaped = 0;
    TTF_SetFontScriptName(font, "Deva");
    TTF_SizeUTF8(font, "क्ष", &shaped, nullptr);
    // "Zyyy" is the code for no particular script, so the Devanagari shaping rules are not
    // applied. The tag stays on the shared font, which is why the three pictures are drawn before
    // this.
    TTF_SetFontScriptName(font, "Zyyy");
    TTF_SizeUTF8(font, "क्ष", &unshaped, nullptr);
    // Equality with the "Deva" measurement shows that the rasterizer sets the script tag itself.
    EXPECT_EQ(conjunct->w, shaped);
    EXPECT_LT(shaped, unshaped);
}

TEST_F(TextRenderTest, OpeningBlanksAreKept) {
    SurfacePtr plain = Draw("OVER SPEED");
    SurfacePtr blanks = Draw("  OVER SPEED");
    ASSERT_TRUE(plain && blanks);
    int space = 0;
    TTF_SizeUTF8(fonts.Get(FontFace::Sans, 32), "  ", &space, nullptr);
    // If the blanks measured nothing, the two checks below would pass even with the blanks lost.
    EXPECT_GT(space, 10);
    EXPECT_NEAR(blanks->w - plain->w, space, 2);
    EXPECT_NEAR(InkIn(*blanks, 0, blanks->h).first - InkIn(*plain, 0, plain->h).first, space, 2);
}

TEST_F(TextRenderTest, ChineseWrapsToTheWidthWithoutFullStopsOpeningLines) {
    const std::string_view text = "巴士洗干净。开车去停车场。请小心驾驶！";
    SurfacePtr oneLine = Draw(text);
    ASSERT_NE(oneLine, nullptr);
    // Steps of 7 give widths that mostly fall between whole characters of 32 px.
    for (int width = 40; width <= oneLine->w; width += 7) {
        SurfacePtr wrapped = Draw(text, width);
        ASSERT_NE(wrapped, nullptr);
        // Copied right after the Draw it belongs to, since the next one replaces it.
        const std::vector<LineSpan> lines = rasterizer.Lines();
        EXPECT_GE(lines.size(), 2u) << width;
        // A character and the full stop after it cannot be parted, so a line may need 2 * 32 = 64
        // px even when width is 40. The 2 allows for rounding.
        EXPECT_LE(wrapped->w, std::max(width, 2 * 32) + 2) << width;
        EXPECT_GE(wrapped->h, oneLine->h * static_cast<int>(lines.size()) - 2) << width;
        for (const LineSpan& line : lines) {
            const std::string_view shown = text.substr(line.begin, line.end - line.begin);
            EXPECT_FALSE(StartsWithAny(shown, {"。", "！"})) << width << ": " << shown;
        }
    }
}

TEST_F(TextRenderTest, LinesAlignLeftCentreAndRight) {
    // A wide line over a narrow one: only the narrow one moves when the alignment changes.
    const std::string_view text = "Close the Door\nA";
    for (TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
        SurfacePtr s = Draw(text, 0, align);
        ASSERT_NE(s, nullptr);
        const InkSpan top = InkIn(*s, 0, s->h / 2);
        const InkSpan a = InkIn(*s, s->h / 2, s->h);
        ASSERT_GT(a.pixels, 0);
        switch (align) {
            case TextAlign::Left: EXPECT_NEAR(a.first, top.first, 3); break;
            // first + last is twice the centre, so the tolerance of 4 means 2 px.
            case TextAlign::Centre: EXPECT_NEAR(a.first + a.last, top.first + top.last, 4); break;
            case TextAlign::Right: EXPECT_NEAR(a.last, top.last, 3); break;
        }
        EXPECT_GT(top.last - top.first, 4 * (a.last - a.first));  // the lines really differ
    }
}

// Rows are scanned downwards, so the last one with ink wins; -1 if there is none. x1 is exclusive,
// and both ends are clamped to the surface. The limit of half alpha is stricter than InkIn's, so a
// faint edge does not shift the bottom by a row.
int LowestInkRow(const SDL_Surface& s, int x0, int x1) {
    int lowest = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = std::max(0, x0); x < std::min(s.w, x1); ++x) {
            if ((row[x] >> 24) >= 128) lowest = y;
        }
    }
    return lowest;
}

TEST_F(TextRenderTest, MixedFacesShareOneBaseline) {
    // "$" comes from Noto Sans, the digits after it from Noto Sans Devanagari. Whatever the
    // faces' ascents, "$" must stand to the digits as it does in Noto Sans alone.
    SurfacePtr mixed = Draw("का $100");
    ASSERT_NE(mixed, nullptr);
    // Three runs prove that "$" really came from another face than the digits; in a single face
    // the comparison below would show nothing.
    ASSERT_EQ(rasterizer.Runs().size(), 3u);
    TTF_Font* deva = fonts.Get(FontFace::Devanagari, 32);
    TTF_Font* sans = fonts.Get(FontFace::Sans, 32);
    int dollarLeft = 0;
    int dollarWidth = 0;
    TTF_SetFontScriptName(deva, "Deva");
    // The width of the text before "$" gives its left edge. The tag is set first so that this
    // measures the text as the rasterizer shapes it.
    TTF_SizeUTF8(deva, "का ", &dollarLeft, nullptr);
    TTF_SetFontScriptName(sans, "Latn");
    TTF_SizeUTF8(sans, "$", &dollarWidth, nullptr);
    // How far "$" reaches below the digits: bottoms at rows 40 and 36 give 4. Being a difference,
    // it does not depend on where the baseline lies in the surface. The 2 px gap keeps the edge of
    // "$" out of the digits' columns.
    const int mixedDrop = LowestInkRow(*mixed, dollarLeft, dollarLeft + dollarWidth) -
                          LowestInkRow(*mixed, dollarLeft + dollarWidth + 2, mixed->w);

    SurfacePtr latin = Draw("$100");
    ASSERT_NE(latin, nullptr);
    const int latinDrop = LowestInkRow(*latin, 0, dollarWidth) -
                          LowestInkRow(*latin, dollarWidth + 2, latin->w);
    EXPECT_NEAR(mixedDrop, latinDrop, 1);
}

// Place and size count as well as the texture, so two texts sharing one texture would still be
// told apart.
bool SamePicture(const RenderedText& a, const RenderedText& b) {
    return a.texture.id == b.texture.id && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST_F(TextRenderTest, CacheHitReturnsTheSameTextureAndEvictsTheOldest) {
    // Must be the first call of Text in this test, or the capacity of 2 would be ignored.
    TextRenderer& cache = Text(2);
    const SDL_Color red{255, 0, 0, 255};
    const RenderedText a = cache.Render("Open the Door", 24, kWhite, 0, TextAlign::Left);
    ASSERT_NE(a.texture.id, 0u);
    const std::string sameText = "Open the Door";  // another buffer: the key is the content
    EXPECT_TRUE(SamePicture(cache.Render(sameText, 24, kWhite, 0, TextAlign::Left), a));
    EXPECT_EQ(cache.Hits(), 1u);

    const RenderedText b = cache.Render("Open the Door", 24, red, 0, TextAlign::Left);
    EXPECT_FALSE(SamePicture(b, a));
    cache.Render("Open the Door", 24, kWhite, 0, TextAlign::Left);  // a most recent
    cache.Render("开门", 24, kWhite, 0, TextAlign::Left);            // evicts b
    EXPECT_EQ(cache.CachedCount(), 2u);
    EXPECT_EQ(cache.Hits(), 2u);
    EXPECT_TRUE(SamePicture(cache.Render("Open the Door", 24, kWhite, 0, TextAlign::Left), a));
    EXPECT_EQ(cache.Hits(), 3u);
    // Red was evicted, so it is drawn anew and the hits stay at 3.
    cache.Render("Open the Door", 24, red, 0, TextAlign::Left);
    EXPECT_EQ(cache.Hits(), 3u);
    // The four misses: white, red, "开门", and red again after its eviction.
    EXPECT_EQ(cache.Misses(), 4u);

    // Nothing to draw is remembered too, so a blank label costs nothing each frame.
    EXPECT_EQ(cache.Render("  ", 24, kWhite, 0, TextAlign::Left).texture.id, 0u);
    EXPECT_EQ(cache.Render("  ", 24, kWhite, 0, TextAlign::Left).texture.id, 0u);
    EXPECT_EQ(cache.Hits(), 4u);
}

TEST(TextFonts, MissingOrWrongFontFilesGiveOneMessageNamingThem) {
    FontSet fonts;
    FontFiles files;
    files.sans = "/nonexistent/NoSuchSans.ttf";
    files.devanagari = "/nonexistent/NoSuchDeva.ttf";
    std::string error = fonts.Open(files);
    EXPECT_NE(error.find("/nonexistent/NoSuchSans.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("/nonexistent/NoSuchDeva.ttf"), std::string::npos) << error;
    // After a failed Open the set gives out no font at any size asked for here, and the rasterizer
    // answers with null instead of a picture.
    EXPECT_FALSE(fonts.IsOpen());
    EXPECT_EQ(fonts.Get(FontFace::Sans, 20), nullptr);
    TextRasterizer rasterizer(fonts);
    EXPECT_EQ(rasterizer.Render("Open the Door", 20, {255, 255, 255, 255}, 0, TextAlign::Left),
              nullptr);

    FontFiles wrongCollection;
    wrongCollection.cjk = wrongCollection.sans;  // a font, but not the CJK collection
    error = fonts.Open(wrongCollection);
    // The file opens, so the fault is found by looking for the family. The message names both the
    // family wanted and the file searched.
    EXPECT_NE(error.find("Noto Sans CJK SC"), std::string::npos) << error;
    EXPECT_NE(error.find(wrongCollection.sans), std::string::npos) << error;
    EXPECT_FALSE(fonts.IsOpen());

    // A failed Open must leave the set fit for another try: the same object now opens the default
    // files.
    EXPECT_EQ(fonts.Open(), "");
    EXPECT_TRUE(fonts.IsOpen());
}

}  // namespace
}  // namespace bus::sdl
