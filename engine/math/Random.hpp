#pragma once

#include <cstdint>
#include <random>

namespace paw::engine {

// The one shared generator. Seeded for tests and the headless runner; own distributions so a seed
// gives the same sequence with every standard library.
class Random {
public:
    static void seed(uint64_t s);
    // Integers in [minInclusive, maxExclusive); returns min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Floats in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();

private:
    static std::mt19937_64& engine();
};

} // namespace paw::engine
