#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace asteron {

/// A seedable stream of random numbers that is the same on every machine. Not for secrets: see crypto.h.
class RandomSource {
public:
    /// Starts from an unpredictable seed.
    RandomSource();
    explicit RandomSource(uint64_t seed) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }
    uint64_t Next();

    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);
    /// Includes `max`.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// True with this probability: never for 0, always for 1.
    bool Chance(double probability);

    /// Throws for an empty list.
    template <class List>
    auto Pick(const List& list) {
        if (std::empty(list)) {
            throw std::out_of_range("nothing to pick from");
        }
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    uint64_t state;
};

/// The client's one random source; main thread only.
namespace Random {

RandomSource& Source();

inline void Seed(uint64_t seed) {
    Source().Seed(seed);
}

/// Excludes `max`.
inline int Range(int min, int max) {
    return Source().Range(min, max);
}

/// Includes `max`.
inline float Range(float min, float max) {
    return Source().Range(min, max);
}

inline float Value() {
    return Source().Value();
}

template <class List>
auto Pick(const List& list) {
    return Source().Pick(list);
}

template <class List>
void Shuffle(List& list) {
    Source().Shuffle(list);
}

}  // namespace Random
}  // namespace asteron
