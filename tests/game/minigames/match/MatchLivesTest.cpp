/*
 * Checks how MatchLives counts lives from a time in seconds that the caller passes in, so no test
 * has to wait. spend takes a life, and count gives one back per kRefillSeconds up to kCap, where
 * secondsToNext is 0.
 */
#include "game/minigames/match/kit/MatchLives.hpp"

#include <gtest/gtest.h>

namespace paw {
namespace {

constexpr int64_t kStart = 1'000'000;

struct Refill {
    int spent;
    int64_t later;
    int lives;
    int64_t toNext;
};

class MatchLivesRefill : public testing::TestWithParam<Refill> {};

TEST_P(MatchLivesRefill, TheClockGivesLivesBackUpToTheCap) {
    const Refill c = GetParam();
    // Starts full with a refill time of 0, long before kStart. One life spent with nothing elapsed
    // must still show a whole kR, so the wait begins at the spend.
    MatchLives lives(MatchLives::kCap, 0, kStart);
    for (int i = 0; i < c.spent; ++i)
        ASSERT_TRUE(lives.spend(kStart));
    EXPECT_EQ(lives.count(kStart + c.later), c.lives);
    EXPECT_EQ(lives.secondsToNext(kStart + c.later), c.toNext);
}

constexpr int64_t kR = MatchLives::kRefillSeconds;
// Take 3 spent and 2 * kR + 10 seconds: two lives are back, which leaves kCap - 1, and 10 seconds
// of the next wait are used up, which leaves kR - 10.
INSTANTIATE_TEST_SUITE_P(Cases, MatchLivesRefill,
    testing::Values(Refill{0, 0, MatchLives::kCap, 0}, Refill{1, 0, MatchLives::kCap - 1, kR},
        Refill{1, kR - 1, MatchLives::kCap - 1, 1}, Refill{1, kR, MatchLives::kCap, 0},
        Refill{3, 2 * kR + 10, MatchLives::kCap - 1, kR - 10}, Refill{MatchLives::kCap, 100 * kR, MatchLives::kCap, 0}));

TEST(MatchLives, NoLifeLeftRefusesAndARewardFillsToTheCap) {
    MatchLives lives(1, kStart, kStart);
    EXPECT_TRUE(lives.spend(kStart));
    EXPECT_FALSE(lives.spend(kStart + 1));
    EXPECT_EQ(lives.count(kStart + 1), 0);
    lives.refillToCap();
    EXPECT_EQ(lives.count(kStart + 1), MatchLives::kCap);
    EXPECT_EQ(lives.secondsToNext(kStart + 1), 0);
}

TEST(MatchLives, SavedValuesOutOfRangeAreMadeSafe) {
    EXPECT_EQ(MatchLives(MatchLives::kCap + 4, kStart, kStart).count(kStart), MatchLives::kCap);
    EXPECT_EQ(MatchLives(-3, kStart, kStart).count(kStart), 0);
    // A refill that started after now (the clock was set back) starts again now.
    MatchLives setBack(2, kStart + 10 * kR, kStart);
    // Kept as saved, the future start would hold back the next life until 11 * kR after kStart;
    // counted from kStart, one kR turns 2 lives into 3.
    EXPECT_EQ(setBack.refillFrom(), kStart);
    EXPECT_EQ(setBack.count(kStart + kR), 3);
}

} // namespace
} // namespace paw
