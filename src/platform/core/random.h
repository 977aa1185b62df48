// Seedable uniform random numbers, the same sequence for the same seed on every run of a binary.
#pragma once
#include <cstdint>

namespace bus {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    float Value();  // in [0, 1)
    float Range(float minInclusive, float maxInclusive);

private:
    std::uint64_t Next();
    std::uint64_t state_ = 0;
};

}  // namespace bus
