#pragma once

#include "engine/math/Random.hpp"

#include <cstdint>

namespace paw::test {

// Seeds the shared generator so that its next draw from [first, end) is `wanted`; false when no seed
// of the first thousand does.
inline bool seedForDraw(int wanted, int first, int end) {
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        engine::Random::seed(seed);
        if (engine::Random::range(first, end) != wanted) continue;
        engine::Random::seed(seed);
        return true;
    }
    return false;
}

// What a call does to the shared generator, seen from the outside.
struct DrawWitness {
    std::uint64_t seed;
    // The number a draw from [first, end) gives right after seeding.
    int drawn;
    // The generator's next number after one such draw.
    int afterOneDraw;
    // The generator's next number when nothing was drawn.
    int untouched;

    DrawWitness(std::uint64_t s, int first, int end) : seed(s) {
        engine::Random::seed(seed);
        untouched = engine::Random::range(0, 1 << 30);
        engine::Random::seed(seed);
        drawn = engine::Random::range(first, end);
        afterOneDraw = engine::Random::range(0, 1 << 30);
        engine::Random::seed(seed);
    }

    static int next() { return engine::Random::range(0, 1 << 30); }
};

} // namespace paw::test
