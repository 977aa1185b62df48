// content/texts.json: every fixed label in all eleven languages, in each language's script, and
// a faulty file rejected with a message that names the file, the label and the language.
#include <gtest/gtest.h>

#include <string>

#include "content/content_error.h"
#include "state/label_texts.h"
#include "state/language_content_helpers.h"

namespace bus::test {
namespace {

// The bounds are the first and last code points of a block that marks text as written in the
// language's own script.
struct Script {
    LanguageId language;
    char32_t lo, hi;
};
// Only languages with a script of their own are listed. The others use Latin letters, so a code
// point range could not tell a translation from English.
const Script kScripts[] = {
    {LanguageId::Chinese, 0x4E00, 0x9FFF},  // CJK unified ideographs
    {LanguageId::Korean, 0xAC00, 0xD7A3},   // Hangul syllables
    {LanguageId::Hindi, 0x0900, 0x097F},    // Devanagari
    {LanguageId::Russian, 0x0400, 0x04FF},  // Cyrillic
};

// Comparing each text with the first is enough, since texts that all equal the first also equal
// one another.
bool SameInEveryLanguage(const LabelTexts::Wording& w) {
    for (const std::string& t : w)
        if (t != w[0]) return false;
    return true;
}

TEST(LanguageLabelTextsTest, ShippedFileHasEveryLabelTheScenesUse) {
    const LabelTexts texts = LoadLabelTexts(LabelTexts::DefaultPath());
    // This is a lower bound, so labels can be added to the file without changing the test, while
    // the ids below must each be present.
    EXPECT_GE(texts.size(), 60u);
    for (const char* id :
         {"pause.title", "common.resume", "common.restart", "common.home", "common.next", "complete.title",
          "complete.totalScore", "complete.fine", "complete.youEarn", "hud.openDoor", "hud.closeDoor", "common.buy",
          "common.select", "hud.fuel", "common.pay", "common.cancel", "common.ok", "service.title", "common.tyres",
          "wash.title", "rescue.title", "reset.title", "hud.engine", "hud.speed", "hud.gear", "common.settings",
          "common.sound", "common.quality", "common.high", "common.low", "common.language", "common.play",
          "menu.quit", "menu.rateUs", "menu.moreGames", "common.watchAd", "language.title", "city.title",
          "city.sanFrancisco", "city.lasVegas", "city.losAngeles", "city.denver", "city.kansas", "city.chicago",
          "city.newYork", "city.sanAntonio", "city.newOrleans", "city.miami", "city.phoenix"})
        EXPECT_NE(texts.Find(id), nullptr) << id;
}

TEST(LanguageLabelTextsTest, ShippedTextsAreInEachLanguagesScript) {
    const LabelTexts texts = LoadLabelTexts(LabelTexts::DefaultPath());
    for (const auto& [id, wording] : texts.labels()) {
        for (const std::string& t : wording) {
            // front and back need a text that is not empty. The loader guarantees that by
            // rejecting empty texts, as the faulty file cases below show.
            EXPECT_NE(t.front(), ' ') << id << ": no leading blank";
            EXPECT_NE(t.back(), ' ') << id << ": no trailing blank";
        }
        // An abbreviation kept the same everywhere has no letters of the other scripts and would
        // fail the check. As soon as one language differs, the label is checked in all four
        // scripts, so a text left in English in Russian alone is caught.
        if (SameInEveryLanguage(wording)) continue;  // abbreviations such as "ABS"
        for (const Script& s : kScripts)
            EXPECT_TRUE(HasCodePointIn(wording[IndexOf(s.language)], s.lo, s.hi))
                << id << " / " << NameOf(s.language) << ": \"" << wording[IndexOf(s.language)] << '"';
    }
}

TEST(LanguageLabelTextsTest, SharedTableIsTheShippedFileLoadedOnce) {
    // The reset drops any table an earlier test loaded, so the loading happens here.
    LabelTexts::ResetShared();
    const LabelTexts& first = LabelTexts::Shared();
    // The addresses are compared, not the contents: a second call must hand back the same object,
    // not an equal copy.
    EXPECT_EQ(&LabelTexts::Shared(), &first);
    ASSERT_NE(first.Find("pause.title"), nullptr);
    EXPECT_EQ((*first.Find("pause.title"))[IndexOf(LanguageId::English)], "Pause");
    LabelTexts::ResetShared();
}

TEST(LanguageLabelTextsTest, FaultyFileNamesFileLabelAndLanguage) {
    // Ten of the eleven languages, without Hindi, and with neither outer braces nor a closing
    // comma. Each case can therefore close the object at once, which leaves Hindi missing, or go
    // on with a comma and a faulty entry of its own.
    const std::string good =
        R"("English": "Pause", "Afrikaans": "Pouse", "Chinese": "暂停", "Filipino": "Nakahinto",
           "French": "Pause", "German": "Pause", "Korean": "일시 정지", "Russian": "Пауза",
           "Spanish": "Pausa", "Turkish": "Duraklatıldı")";
    struct Case {
        const char* what;
        std::string json;
        const char* field;    // what the field of the error must contain
        const char* problem;  // and its problem
    };
    // Each row holds one fault, so the error can only be about that. The Arabic row, for example,
    // supplies Hindi too, which leaves the extra language as the only thing wrong. The expected
    // fields are parts of a longer path, where the label stands in quotes and brackets and the
    // language follows after a dot.
    const Case cases[] = {
        {"a language missing", R"({"labels": {"pause.title": {)" + good + "}}}", "pause.title\"].Hindi", "missing"},
        {"an empty text", R"({"labels": {"pause.title": {)" + good + R"(, "Hindi": ""}}})", "pause.title\"].Hindi",
         "empty"},
        {"a blank text", R"({"labels": {"pause.title": {)" + good + R"(, "Hindi": "  "}}})", "pause.title\"].Hindi",
         "empty"},
        {"a number for a text", R"({"labels": {"pause.title": {)" + good + R"(, "Hindi": 5}}})",
         "pause.title\"].Hindi", "expected a string"},
        {"a twelfth language", R"({"labels": {"pause.title": {)" + good + R"(, "Hindi": "विराम", "Arabic": "x"}}})",
         "pause.title\"].Arabic", "not one of the eleven"},
        {"a label that is not an object", R"({"labels": {"pause.title": "Pause"}})", "pause.title", "expected an object"},
        {"no labels", R"({"label": {}})", "labels", "missing"},
        {"not JSON", R"({"labels": {"pause.title": )", "(document)", "invalid JSON"},
    };
    for (const Case& c : cases) {
        const std::string path = WriteTempFile("texts_case.json", c.json);
        try {
            LoadLabelTexts(path);
            // Reached only when the loader threw nothing. An exception of another type is not
            // caught below and fails the test through gtest.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ContentError& e) {
            // The file on disk is texts_case.json, yet the error must say texts.json: called with
            // a path alone, the loader reports that name and not the one in the path.
            EXPECT_EQ(e.File(), "texts.json") << c.what;
            EXPECT_NE(e.Field().find(c.field), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(LanguageLabelTextsTest, MissingFileIsAContentError) {
    try {
        // The second argument is the name to report, which again differs from the name in the
        // path.
        LoadLabelTexts(::testing::TempDir() + "no_such_texts.json", "texts.json");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "texts.json");
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace bus::test
