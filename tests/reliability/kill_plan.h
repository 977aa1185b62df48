// What the kill test's child writes in each frame, known to both sides so the parent can tell
// exactly which values a frame acknowledged.
#pragma once

#include <cstdint>
#include <string>

namespace bus::test {

constexpr int kCounters = 64;

inline std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

// Each counter in about one frame of four; every eighth frame writes all of them.
inline bool CounterWritten(int frame, int counter) {
    return frame % 8 == 0 || Mix(static_cast<std::uint32_t>(frame) * 131u + static_cast<std::uint32_t>(counter)) % 4 == 0;
}

// Up to 40 KB, so a kill often lands while SQLite writes many pages of one frame.
inline std::string BlobFor(int frame) {
    const std::size_t size = Mix(static_cast<std::uint32_t>(frame)) % 5 == 0 ? 40000 : Mix(static_cast<std::uint32_t>(frame) + 7u) % 600;
    std::string blob = "frame " + std::to_string(frame) + ":";
    blob.append(size, static_cast<char>('a' + frame % 26));
    return blob;
}

// The last frame at or before `frame` that wrote `counter`; 0 when none did.
inline int LastWrite(int frame, int counter) {
    for (int f = frame; f > 0; --f)
        if (CounterWritten(f, counter)) return f;
    return 0;
}

}  // namespace bus::test
