/*
 * Each draw advances one generator shared by the whole program, so the order of calls decides
 * which caller gets which number.
 */
#include "engine/math/Random.hpp"

namespace paw::engine {

std::mt19937_64& Random::engine() {
    // Built on first use with a fixed seed, so a run that never calls seed repeats the same
    // sequence.
    static std::mt19937_64 gen{0x5eed};
    return gen;
}

void Random::seed(uint64_t s) { engine().seed(s); }

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns before drawing and leaves the sequence untouched.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because a range from a large negative to a large positive int
    // overflows int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = engine()();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so both ends can come out.
    return static_cast<float>(engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace paw::engine
