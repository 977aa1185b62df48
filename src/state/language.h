// The eleven languages that have texts, in their fixed order, and how a stored value picks one.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bus {

// Order matters: the catalogue's rows, LanguageHelper's fields and the brake-and-crash lists
// all follow it.
enum class LanguageId : std::uint8_t {
    English, Afrikaans, Chinese, Filipino, French, German, Hindi, Korean, Russian, Spanish, Turkish
};

inline constexpr std::size_t kLanguageCount = 11;

inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English", "Afrikaans", "Chinese", "Filipino", "French", "German",
    "Hindi", "Korean", "Russian", "Spanish", "Turkish"};

constexpr std::size_t IndexOf(LanguageId language) { return static_cast<std::size_t>(language); }
constexpr std::string_view NameOf(LanguageId language) { return kLanguageNames[IndexOf(language)]; }

// The language a stored "Language" value selects: exact, case-sensitive equality with one of the
// eleven names. "Arabic", "english", "" and anything else select nothing, and callers then write
// no text at all (no English fallback).
constexpr std::optional<LanguageId> MatchLanguage(std::string_view stored) {
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        if (stored == kLanguageNames[i]) return static_cast<LanguageId>(i);
    return std::nullopt;
}

}  // namespace bus
