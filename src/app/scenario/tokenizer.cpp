#include "app/scenario/tokenizer.h"

#include <cctype>

namespace bus::scenario {

namespace {
// Encodes a code point in one to three bytes: 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC.
// Three bytes are enough because four hex digits cannot exceed 0xFFFF.
void AppendUtf8(std::string& s, unsigned cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

// A blank or comment line succeeds with `out` empty. After a failure `out` still holds the tokens
// before the bad one.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) { ++i; continue; }
        // Seen only where a token would start, so `a#b` stays one word and a # inside quotes is
        // text.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                if (d == '"') { closed = true; break; }
                if (d != '\\') { t.text += d; continue; }
                // A backslash ending the line leaves `closed` false, so it is reported as an
                // unclosed string.
                if (i >= n) break;
                char e = line[i++];
                switch (e) {
                    case 'n': t.text += '\n'; break;
                    case '"': t.text += '"'; break;
                    case '\\': t.text += '\\'; break;
                    case 'u': {
                        if (i + 4 > n) { error = "\\u needs four hex digits"; return false; }
                        unsigned cp = 0;
                        for (int k = 0; k < 4; ++k) {
                            char h = line[i++];
                            if (!std::isxdigit(static_cast<unsigned char>(h))) {
                                error = "\\u needs four hex digits";
                                return false;
                            }
                            // Shifts in one hex digit a round: 00e9 gives 0, 0, 14, then 14 * 16 +
                            // 9 = 233.
                            cp = cp * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(h))
                                                                     ? h - '0'
                                                                     : std::tolower(h) - 'a' + 10);
                        }
                        AppendUtf8(t.text, cp);
                        break;
                    }
                    default: error = std::string("unknown escape \\") + e; return false;
                }
            }
            if (!closed) { error = "string not closed"; return false; }
        } else {
            while (i < n && !std::isspace(static_cast<unsigned char>(line[i]))) t.text += line[i++];
        }
        // A closing quote ends its token even with no blank after it, so "a"b gives two tokens.
        out.push_back(std::move(t));
    }
    return true;
}

}  // namespace bus::scenario
