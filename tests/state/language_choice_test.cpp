// The language choice: twelve names are stored as given, any other name stores "English".
#include <gtest/gtest.h>

#include "platform/store/key_value_store.h"
#include "state/language_choice.h"
#include "state/message_catalogue.h"

namespace bus {
namespace {

TEST(LanguageChoiceTest, TheTwelveNamesAreStoredAsGiven) {
    auto store = KeyValueStore::InMemory();
    for (std::string_view name : kAcceptedLanguageNames) {
        // Turkish is put back before each name, so a choice that stored nothing would leave it to
        // be read.
        store->WriteString("Language", "Turkish");
        ChooseLanguage(*store, name);
        EXPECT_EQ(store->ReadString("Language"), name);
    }
}

TEST(LanguageChoiceTest, AnyOtherNameStoresEnglish) {
    auto store = KeyValueStore::InMemory();
    // Names are matched exactly: wrong case, a trailing blank or a trailing newline each make a
    // name unknown, with no trimming or folding first.
    for (const char* name : {"english", "ARABIC", "", "Klingon", "English ", "Deutsch", "Chinese\n"}) {
        store->WriteString("Language", "Korean");
        ChooseLanguage(*store, name);
        EXPECT_EQ(store->ReadString("Language"), "English") << '"' << name << '"';
    }
}

TEST(LanguageChoiceTest, ArabicIsStoredButHasNoTexts) {
    auto store = KeyValueStore::InMemory();
    ChooseLanguage(*store, "Arabic");
    EXPECT_EQ(store->ReadString("Language"), "Arabic");
    // A stored name is therefore no promise of a text: Localise returns an empty optional for
    // Arabic, and callers have to handle that.
    EXPECT_FALSE(Localise(messages::kOpenTheDoor, store->ReadString("Language")).has_value());
}

}  // namespace
}  // namespace bus
