// The debug log: diagnostics only, kept in memory so tests and scenarios can read the lines.
#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace bus {

class Log {
public:
    static constexpr std::size_t kMaxLines = 4096;

    void Write(std::string_view line);
    // Lines written so far (the oldest drop out past kMaxLines); total counts every line ever.
    const std::deque<std::string>& lines() const { return lines_; }
    std::size_t total() const { return total_; }
    // Whether `line` was written as line number sinceTotal or later (numbering as total()).
    bool Contains(std::string_view line, std::size_t sinceTotal = 0) const;
    void Clear() { lines_.clear(); }
    bool echo = false;  // also print each line to stderr

private:
    std::deque<std::string> lines_;
    std::size_t total_ = 0;
};

}  // namespace bus
