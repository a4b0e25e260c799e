/*
 * Turns one 64-bit state into whole numbers, fractions and yes-or-no draws, all through `Next`, so
 * equal seeds and equal calls give equal results.
 */
#include "base/random.h"

#include <cmath>
#include <random>

namespace asteron {
namespace {

constexpr int kFloatBits = 24;
constexpr int kDoubleBits = 53;

}  // namespace

RandomSource::RandomSource() {
    std::random_device device;
    state = (static_cast<uint64_t>(device()) << 32) | device();
}

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomSource::Range(int min, int max) {
    // 64 bits hold the distance between any two ints. A reversed range counts down: `Range(5, 2)`
    // has span -3 and gives 5, 4 or 3.
    const int64_t span = static_cast<int64_t>(max) - min;
    if (span == 0) {
        return min;
    }
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomSource::Value() {
    // Dividing by the largest 24-bit number, not by 2^24, is what lets the result reach 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / static_cast<float>((1 << kFloatBits) - 1);
}

bool RandomSource::Chance(double probability) {
    return std::ldexp(static_cast<double>(Next() >> (64 - kDoubleBits)), -kDoubleBits) < probability;
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}  // namespace asteron
