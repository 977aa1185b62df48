// Small helpers for the language content tests: temporary files and the script of a character.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace bus::test {

// Writes text to a fresh file under the test's temporary folder and returns its path.
inline std::string WriteTempFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return path;
}

// Whether any character of the UTF-8 text lies in [lo, hi].
inline bool HasCodePointIn(std::string_view utf8, char32_t lo, char32_t hi) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (c >= lo && c <= hi) return true;
        i += n;
    }
    return false;
}

}  // namespace bus::test
