// Splits one scenario line into tokens: blanks separate, `#` starts a comment, double-quoted
// strings take \n, \", \\ and \uXXXX escapes.
#pragma once
#include <string>
#include <vector>

namespace bus::scenario {

struct Token {
    std::string text;
    bool quoted = false;
};

// False with `error` set when a string is not closed or an escape is bad.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error);

}  // namespace bus::scenario
