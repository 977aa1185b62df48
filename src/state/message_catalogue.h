// The catalogue of messages the game composes while it runs, each in the eleven languages.
//
// Every entry is named after its English text and holds one text per language, copied exactly:
// leading blanks, the French no-break space (U+00A0) and the Hindi Devanagari digits are part of
// the texts. Two entries are built around a number the caller supplies (a speed limit in km/h):
// the part before it, the number in plain decimal digits, the part after it, with nothing in
// between; the parts carry their own blanks.
//
// A lookup compares the stored "Language" value with the eleven names. Any other value, "Arabic"
// and the empty string included, yields nothing, and the caller then leaves its label unchanged:
// nothing falls back to English. Lookups of single entries return views into static text and
// never allocate; only joining a two-part entry builds a string.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/language.h"

namespace bus {

struct CatalogueMessage {
    std::array<std::string_view, kLanguageCount> text;  // by LanguageId
    std::string_view english() const { return text[IndexOf(LanguageId::English)]; }
};

struct CatalogueNumberedMessage {
    std::array<std::string_view, kLanguageCount> before;  // by LanguageId
    std::array<std::string_view, kLanguageCount> after;   // empty where nothing follows the number
};

namespace messages {
extern const CatalogueMessage kOpenTheDoor;                    // "Open the Door"
extern const CatalogueMessage kCloseTheDoor;                   // "Close the Door"
extern const CatalogueMessage kHotWeatherTurnOnAc;             // "HOT WEATHER, TURN ON A/C"
extern const CatalogueMessage kColdWeatherTurnOnHeater;        // "COLD WEATHER, TURN ON HEATER"
extern const CatalogueNumberedMessage kSpeedLimit;             // "Speed Limit " + limit
extern const CatalogueNumberedMessage kSpeedLimitIs;           // "Speed Limit is " + limit + " Please Drive Carefully"
extern const CatalogueMessage kSpeedLimitEnd;                  // "Speed Limit End"
extern const CatalogueMessage kOverSpeedFine;                  // "  OVER SPEED. FINE $100"
extern const CatalogueMessage kRedLightFine;                   // "RED LIGHT FINE 100 USD DEDUCTED"
extern const CatalogueMessage kBusWashedDriveToParkingLot;     // "BUS WASHED, DRIVE TO PARKING LOT"
extern const CatalogueMessage kTurnOnEngine;                   // "TURN ON ENGINE"
}  // namespace messages

// The nine single entries, for lookups by their English text (scenarios, tools).
const std::array<const CatalogueMessage*, 9>& SingleMessages();
const CatalogueMessage* FindMessage(std::string_view englishText);

// The text of `message` for a stored "Language" value; nothing outside the eleven languages.
std::optional<std::string_view> Localise(const CatalogueMessage& message, std::string_view storedLanguage);

struct NumberedParts {
    std::string_view before;
    std::string_view after;
};
std::optional<NumberedParts> LocaliseParts(const CatalogueNumberedMessage& message, std::string_view storedLanguage);

// The joined text: before + number in decimal + after. Nothing outside the eleven languages.
std::optional<std::string> Localise(const CatalogueNumberedMessage& message, int number,
                                    std::string_view storedLanguage);

// Same join written into `out` (a label's own text, whose buffer is reused); returns false and
// leaves `out` untouched outside the eleven languages.
bool LocaliseInto(std::string& out, const CatalogueNumberedMessage& message, int number,
                  std::string_view storedLanguage);

}  // namespace bus
