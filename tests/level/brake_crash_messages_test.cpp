// The brake-and-crash lists: the shipped file's eleven lists of equal length, the fill of the
// level controller's lists (with their own spellings), and faulty files rejected by name.
#include <gtest/gtest.h>

#include <string>

#include "content/content_error.h"
#include "content/content_loader.h"
#include "level/brake_crash_messages.h"
#include "level/bus_setting.h"
#include "state/language_content_helpers.h"

namespace bus::test {
namespace {

// Covers the path of the brake-and-crash messages from JSON file to level controller. The shipped
// file is loaded and its texts inspected, hand-made messages are copied into a BusSetting, and
// generated faulty files must make the loader throw a ContentError. Throughout, position i in
// `lists` belongs to position i in kLanguageNames, with English at 0, so the order of the two must
// stay in step.
std::string ShippedPath() { return DefaultContentDir() + "/brake_crash.json"; }

TEST(LanguageBrakeCrashTest, ShippedListsHaveEqualLengthAndTheirScripts) {
    const BrakeAndCrashMessages m = LoadBrakeAndCrashMessages(ShippedPath());
    EXPECT_GE(m.count(), 6u);
    for (std::size_t i = 0; i < kLanguageCount; ++i) EXPECT_EQ(m.lists[i].size(), m.count()) << kLanguageNames[i];
    for (std::size_t k = 0; k < m.count(); ++k) {
        // The ranges are the Unicode blocks for Chinese ideographs, Hangul syllables, Devanagari
        // and Cyrillic. Languages in Latin script have no such telltale range and rely on the
        // comparison with English below.
        EXPECT_TRUE(HasCodePointIn(m.lists[IndexOf(LanguageId::Chinese)][k], 0x4E00, 0x9FFF)) << k;
        EXPECT_TRUE(HasCodePointIn(m.lists[IndexOf(LanguageId::Korean)][k], 0xAC00, 0xD7A3)) << k;
        EXPECT_TRUE(HasCodePointIn(m.lists[IndexOf(LanguageId::Hindi)][k], 0x0900, 0x097F)) << k;
        EXPECT_TRUE(HasCodePointIn(m.lists[IndexOf(LanguageId::Russian)][k], 0x0400, 0x04FF)) << k;
        // Starts at 1 because list 0 is the English text the others are compared with.
        for (std::size_t i = 1; i < kLanguageCount; ++i)
            EXPECT_NE(m.lists[i][k], m.lists[0][k]) << kLanguageNames[i] << " " << k << ": still the English text";
    }
}

TEST(LanguageBrakeCrashTest, FillPutsEachLanguageInItsOwnList) {
    BrakeAndCrashMessages m;
    // Each list begins with its own language's name, so two lists swapped by the fill show up as a
    // wrong name in a field.
    for (std::size_t i = 0; i < kLanguageCount; ++i) m.lists[i] = {std::string(kLanguageNames[i]), "second"};
    BusSetting busSetting;
    FillBrakeAndCrashLists(busSetting, m);
    // The pairing is written out by hand because field spellings differ from the language names,
    // as with breakAndCrashStringAfreaken and "Afrikaans".
    const std::pair<const std::vector<std::string>*, const char*> fields[] = {
        {&busSetting.breakAndCrashStringEnglish, "English"},   {&busSetting.breakAndCrashStringAfreaken, "Afrikaans"},
        {&busSetting.breakAndCrashStringChinese, "Chinese"},   {&busSetting.breakAndCrashStringFilpino, "Filipino"},
        {&busSetting.breakAndCrashStringFrench, "French"},     {&busSetting.breakAndCrashStringGerman, "German"},
        {&busSetting.breakAndCrashStringHindi, "Hindi"},       {&busSetting.breakAndCrashStringKorean, "Korean"},
        {&busSetting.breakAndCrashStringRussian, "Russian"},   {&busSetting.breakAndCrashStringSpanish, "Spanish"},
        {&busSetting.breakAndCrashStringTrukish, "Turkish"},
    };
    // The size is asserted first, since reading element 0 of a list left empty would be out of
    // range.
    for (const auto& [list, language] : fields) {
        ASSERT_EQ(list->size(), 2u) << language;
        EXPECT_EQ((*list)[0], language);
    }
}

TEST(LanguageBrakeCrashTest, FaultyFileNamesFileAndList) {
    // Every language with ["one", "two"], Hindi with `hindi` (left out when null), then `extra`.
    auto lists = [](const char* hindi, const char* extra) {
        std::string json = R"({"messages": {)";
        for (std::string_view name : kLanguageNames) {
            // A null `hindi` leaves the key out altogether, which is a different fault from "[]",
            // where the key is there with an empty list.
            if (name != "Hindi") json += "\"" + std::string(name) + R"(": ["one", "two"], )";
            else if (hindi) json += std::string(R"("Hindi": )") + hindi + ", ";
        }
        json += extra;
        // Each entry ends with a comma and a space, and `extra` must do the same when it is not
        // empty, or this cut would remove part of its content.
        json.resize(json.size() - 2);  // the last ", "
        return json + "}}";
    };
    struct Case {
        const char* what;
        std::string json;
        const char* field;
        const char* problem;
    };
    // English has two messages, so one Hindi message is too few and three are too many. A fault in
    // a single message is reported with its zero-based position: the empty second message is
    // messages.Hindi[1].
    const Case cases[] = {
        {"a shorter list", lists(R"(["एक"])", ""), "messages.Hindi", "has 1 messages but English has 2"},
        {"a longer list", lists(R"(["एक", "दो", "तीन"])", ""), "messages.Hindi", "has 3 messages but English has 2"},
        {"a missing list", lists(nullptr, ""), "messages.Hindi", "missing"},
        {"an empty list", lists("[]", ""), "messages.Hindi", "at least one"},
        {"an empty message", lists(R"(["एक", ""])", ""), "messages.Hindi[1]", "empty"},
        {"a twelfth language", lists(R"(["एक", "दो"])", R"("Arabic": ["x", "y"], )"), "messages.Arabic",
         "not one of the eleven"},
    };
    for (const Case& c : cases) {
        const std::string path = WriteTempFile("brake_case.json", c.json);
        try {
            LoadBrakeAndCrashMessages(path);
            // Reached only when the loader returns normally. ADD_FAILURE records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << c.what << ": accepted " << c.json;
        } catch (const ContentError& e) {
            // The file read is brake_case.json, yet the error is expected to carry the content
            // file's fixed name and not the name from the path.
            EXPECT_EQ(e.File(), "brake_crash.json") << c.what;
            EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace bus::test
