/*
 * Checks that rounding sends ties to the even neighbour and that seeded random draws repeat and
 * keep to their bounds.
 */
#include "engine/math/Mathf.hpp"
#include "engine/math/Random.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace paw::engine;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    for (Case c : std::vector<Case>{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}})
        EXPECT_EQ(Mathf::round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::roundToInt(3.5f), 4);
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13, and the even last
    // digit wins.
    EXPECT_EQ(Mathf::round(0.125f, 2), 0.12f);
    EXPECT_EQ(Mathf::round(2.5), 2.0);
}

TEST(Random, SeedGivesTheSameDrawsAndRangesHoldTheirBounds) {
    Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::range(0, 10));
    Random::seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::range(0, 10), first[static_cast<size_t>(i)]);

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is left out for ints, so 5 is the highest draw; the float range below
        // may include its upper bound.
        int v = Random::range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        float f = Random::range(-0.1f, 0.1f);
        ASSERT_GE(f, -0.1f);
        ASSERT_LE(f, 0.1f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
}
