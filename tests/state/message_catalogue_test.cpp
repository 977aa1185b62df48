// The message catalogue: exact texts (blanks, no-break space, Devanagari digits, Filipino's
// English rows), the two-part joins, and nothing at all for a stored value outside the eleven.
#include <gtest/gtest.h>

#include <string>

#include "state/message_catalogue.h"

namespace bus {
namespace {

using namespace messages;

// Checks that catalogue messages come back as exact strings for a stored language name, and that
// an unknown name gives an empty result or a false return. Plain messages need only the language;
// numbered ones hold a part before and a part after the number, which Localise and LocaliseInto
// join and LocaliseParts returns separately. Tables of cases fix chosen texts, while loops over
// SingleMessages() and kLanguageCount cover the rest of the plain entries. No fixture is used, and
// the labels written to are locals of their test.
struct TextCase {
    const CatalogueMessage* message;
    const char* language;
    const char* expected;  // tricky characters written as escapes, so the source cannot hide them
};

TEST(CatalogueTest, TextsForLanguageAndEntry) {
    // Spelling, capitals and blanks are compared exactly as stored, including rows that mix two
    // languages. Tidying a text in the catalogue therefore means changing its row here too.
    const TextCase cases[] = {
        {&kOverSpeedFine, "English", "  OVER SPEED. FINE $100"},
        {&kOverSpeedFine, "French", "Au-dessus de la vitesse. Amende 100\u00A0$ d\u00E9tect\u00E9e"},
        {&kOverSpeedFine, "Turkish", "A\u015F\u0131r\u0131 H\u0131z. 100$ iyi"},
        {&kRedLightFine, "Hindi",
         "\u0932\u093E\u0932 \u092C\u0924\u094D\u0924\u0940 \u091C\u0941\u0930\u094D\u092E\u093E\u0928\u093E "
         "\u0967\u0966\u0966 \u0905\u092E\u0930\u0940\u0915\u0940 \u0921\u093E\u0932\u0930 \u0915\u0940 "
         "\u0915\u091F\u094C\u0924\u0940"},
        {&kRedLightFine, "English", "RED LIGHT FINE 100 USD DEDUCTED"},
        {&kOpenTheDoor, "Hindi", "\u0926\u0930\u0935\u093E\u091C\u093E \u0916\u093E\u0947\u0932\u0947\u0902"},
        {&kOpenTheDoor, "Filipino", "Buksan mo ang pinto"},
        {&kOpenTheDoor, "Korean", "\uBB38\uC744 \uC5F4\uC5B4 \uB77C"},
        {&kCloseTheDoor, "German", "Schlie\u00DFe die T\u00FCr"},
        {&kColdWeatherTurnOnHeater, "Filipino", "COLD WEATHER, TURN ON HEATER"},
        {&kColdWeatherTurnOnHeater, "Afrikaans", "KOUE WEER, SKAKEL VERWARMER AAN"},
        {&kTurnOnEngine, "Filipino", "TURN ON ENGINE"},
        {&kTurnOnEngine, "Afrikaans", "SKAKEL ENJOR IN"},
        {&kHotWeatherTurnOnAc, "Filipino", "Mainit na WEATHER, TURN ON A / C"},
        {&kHotWeatherTurnOnAc, "Chinese", "\u708E\u70ED\u7684\u5929\u6C14\uFF0C\u6253\u5F00\u7A7A\u8C03"},
        {&kHotWeatherTurnOnAc, "Russian",
         "\u0416\u0410\u0420\u041A\u0410\u042F \u041F\u041E\u0413\u041E\u0414\u0410, "
         "\u0412\u041A\u041B\u042E\u0427\u0418\u0422\u0415 \u043A\u043E\u043D\u0434\u0438\u0446\u0438\u043E\u043D\u0435\u0440"},
        {&kSpeedLimitEnd, "Spanish", "Fin del l\u00EDmite de velocidad"},
        {&kBusWashedDriveToParkingLot, "Filipino", "NAGHUHUGO NG BUS, NAKAKATABAY SA PARKING LOT"},
    };
    for (const TextCase& c : cases) {
        const auto text = Localise(*c.message, c.language);
        // ASSERT rather than EXPECT, because the next line dereferences the result. A missing text
        // ends the test, while a wrong one lets the remaining rows run.
        ASSERT_TRUE(text.has_value()) << c.message->english() << " / " << c.language;
        EXPECT_EQ(*text, c.expected) << c.message->english() << " / " << c.language;
    }
    // The no-break space is the text: an ordinary blank in its place is another text.
    EXPECT_NE(*Localise(kOverSpeedFine, "French"), "Au-dessus de la vitesse. Amende 100 $ d\u00E9tect\u00E9e");
}

TEST(CatalogueTest, EveryEntryHasATextInEveryLanguage) {
    for (const CatalogueMessage* m : SingleMessages())
        for (std::size_t i = 0; i < kLanguageCount; ++i)
            EXPECT_FALSE(m->text[i].empty()) << m->english() << " / " << kLanguageNames[i];
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        // The join adds no blank of its own, so the part before the number must end with one:
        // "Speed Limit " and 60 give "Speed Limit 60".
        EXPECT_EQ(kSpeedLimit.before[i].back(), ' ') << kLanguageNames[i];
        // This entry ends with the number, so a trailing part in any language would be a mistake
        // in the table.
        EXPECT_TRUE(kSpeedLimit.after[i].empty()) << kLanguageNames[i];
        EXPECT_EQ(kSpeedLimitIs.before[i].back(), ' ') << kLanguageNames[i];
        // Here text follows the number, and its leading blank keeps the digits apart from the next
        // word.
        EXPECT_EQ(kSpeedLimitIs.after[i].front(), ' ') << kLanguageNames[i];
    }
}

TEST(CatalogueTest, TwoPartEntriesJoinAroundTheNumber) {
    struct Case {
        const CatalogueNumberedMessage* message;
        int number;
        const char* language;
        const char* expected;
    };
    // The number goes in as plain digits without padding: "Speed Limit is ", 120 and " Please
    // Drive Carefully" make one row, and 5 stays a single digit. In the Russian row the blank
    // before the full stop belongs to the second part.
    const Case cases[] = {
        {&kSpeedLimitIs, 60, "Korean",
         "\uC81C\uD55C \uC18D\uB3C4\uB294 60 \uC785\uB2C8\uB2E4. \uC870\uC2EC\uC2A4\uB7FD\uAC8C "
         "\uC6B4\uC804\uD558\uC2ED\uC2DC\uC624"},
        {&kSpeedLimit, 60, "English", "Speed Limit 60"},
        {&kSpeedLimitIs, 120, "English", "Speed Limit is 120 Please Drive Carefully"},
        {&kSpeedLimitIs, 40, "Russian",
         "\u041E\u0433\u0440\u0430\u043D\u0438\u0447\u0435\u043D\u0438\u0435 \u0441\u043A\u043E\u0440\u043E\u0441\u0442\u0438 - "
         "40 . \u041F\u043E\u0436\u0430\u043B\u0443\u0439\u0441\u0442\u0430, \u0432\u0435\u0434\u0438\u0442\u0435 "
         "\u043E\u0441\u0442\u043E\u0440\u043E\u0436\u043D\u043E."},
        {&kSpeedLimit, 5, "German", "erlaubte H\u00F6chstgeschwindigkeit 5"},
        {&kSpeedLimitIs, 80, "Filipino", "Ang Limitasyon sa Bilis ay 80 Mangyaring Maingat na Magmaneho"},
    };
    for (const Case& c : cases) {
        const auto text = Localise(*c.message, c.number, c.language);
        ASSERT_TRUE(text.has_value()) << c.language << " " << c.number;
        EXPECT_EQ(*text, c.expected) << c.language << " " << c.number;
    }
    const auto parts = LocaliseParts(kSpeedLimitIs, "Hindi");
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->before, "\u0917\u0924\u093F \u0938\u0940\u092E\u093E ");
    // Taking substr(0, 1) also works on an empty part, which would then fail the comparison.
    EXPECT_EQ(parts->after.substr(0, 1), " ");
}

TEST(CatalogueTest, NothingForAStoredValueOutsideTheEleven) {
    // The name must match in full. The values with an outer blank would pass if the lookup
    // trimmed, "english" if it ignored case, and "Chinese (Simplified)" if it compared only the
    // beginning.
    for (const char* stored : {"Arabic", "english", "ENGLISH", "", "English ", " French", "Chinese (Simplified)"}) {
        for (const CatalogueMessage* m : SingleMessages())
            EXPECT_FALSE(Localise(*m, stored).has_value()) << '"' << stored << "\" / " << m->english();
        EXPECT_FALSE(Localise(kSpeedLimitIs, 60, stored).has_value()) << stored;
        EXPECT_FALSE(LocaliseParts(kSpeedLimit, stored).has_value()) << stored;
        std::string label = "scene text";
        // The language has to be checked before the label is touched; clearing it first would
        // return false but leave it blank.
        EXPECT_FALSE(LocaliseInto(label, kSpeedLimit, 60, stored)) << stored;
        EXPECT_EQ(label, "scene text") << "the label keeps what it showed";
    }
}

TEST(CatalogueTest, JoinReusesTheLabelsBuffer) {
    std::string label;
    // The longest text written here, the Spanish one, takes 51 bytes, so neither join has a reason
    // to grow the buffer.
    label.reserve(128);
    // Taken after reserve, which may itself move the buffer.
    const char* buffer = label.data();
    ASSERT_TRUE(LocaliseInto(label, kSpeedLimitIs, 100, "Spanish"));
    EXPECT_EQ(label, "El l\u00EDmite de velocidad es 100 Conduzca con cuidado");
    // The second text is shorter and must replace the first, not follow it. It also shows that a
    // negative number keeps its sign.
    ASSERT_TRUE(LocaliseInto(label, kSpeedLimit, -5, "Turkish"));
    EXPECT_EQ(label, "H\u0131z Limiti -5");
    // Building the result in a new string and moving it into the label would give the right text
    // but a different pointer.
    EXPECT_EQ(label.data(), buffer) << "a label's text is rewritten in place, not reallocated";
}

TEST(CatalogueTest, FoundByItsExactEnglishText) {
    // Compares addresses: the lookup returns the catalogue's own entry, not a copy, and nullptr
    // when no text matches.
    EXPECT_EQ(FindMessage("Open the Door"), &kOpenTheDoor);
    EXPECT_EQ(FindMessage("  OVER SPEED. FINE $100"), &kOverSpeedFine);
    EXPECT_EQ(FindMessage("OVER SPEED. FINE $100"), nullptr) << "the leading blanks are part of the key";
    // Capitals count as well, so a lower-case spelling finds nothing.
    EXPECT_EQ(FindMessage("open the door"), nullptr);
}

}  // namespace
}  // namespace bus
