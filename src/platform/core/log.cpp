/*
 * Keeps the newest kMaxLines lines, while total_ goes on counting so that line numbers stay
 * stable.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace bus {

void Log::Write(std::string_view line) {
    if (echo) std::fprintf(stderr, "[log] %.*s\n", static_cast<int>(line.size()), line.data());
    if (lines_.size() == kMaxLines) lines_.pop_front();
    lines_.emplace_back(line);
    ++total_;
}

bool Log::Contains(std::string_view line, std::size_t sinceTotal) const {
    // Number of the oldest kept line: with 5000 written and 4096 kept it is 904, so sinceTotal
    // 1000 starts at index 96.
    std::size_t first = total_ - lines_.size();
    std::size_t start = sinceTotal > first ? sinceTotal - first : 0;
    for (std::size_t i = start; i < lines_.size(); ++i)
        if (lines_[i] == line) return true;
    return false;
}

}  // namespace bus
