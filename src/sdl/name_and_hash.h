// Small helpers the renderers and the synth share: matching words in object and sprite names,
// and a bit mixer that turns ids into stable pseudo-random variety (tree sizes, rain streaks).
#pragma once
#include <cctype>
#include <cstdint>
#include <string_view>

namespace bus::sdl {

// Whether `word` (lower case) appears in `name`, ignoring the case of `name`.
inline bool NameHasWord(std::string_view name, std::string_view word) {
    if (word.size() > name.size()) return false;
    for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[i + k])) == word[k];
        if (same) return true;
    }
    return false;
}

inline std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace bus::sdl
