/*
 * Checks the levels from 1 to kMatchLevelCount for playable sizes, rising star marks and targets
 * that never drop, and that numbers outside this range are clamped to its ends.
 */
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <gtest/gtest.h>

namespace paw {
namespace {

TEST(MatchLevels, EveryLevelIsPlayableAndNoneIsEasierThanTheOneBefore) {
    // Starts at 0 so that level 1 has something to compare with; equal targets in a row are
    // allowed, a lower one is not.
    int lastTarget = 0;
    for (int n = 1; n <= kMatchLevelCount; ++n) {
        const MatchLevel level = matchLevel(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(level.number, n);
        EXPECT_GE(level.width, 3);
        EXPECT_LE(level.width, kMatchMaxSide);
        EXPECT_GE(level.height, 3);
        EXPECT_LE(level.height, kMatchMaxSide);
        EXPECT_GE(level.kinds, 3);
        EXPECT_GT(level.moves, 0);
        // The first star mark is the target itself, so reaching the target is already worth one
        // star.
        EXPECT_EQ(level.stars[0], level.target);
        EXPECT_LT(level.stars[0], level.stars[1]);
        EXPECT_LT(level.stars[1], level.stars[2]);
        EXPECT_GE(level.target, lastTarget);
        lastTarget = level.target;
    }
}

TEST(MatchLevels, TheFirstLevelNeedsOneLineAndTheLastHasTheLargestGrid) {
    // Three tiles at kMatchTilePoints apiece, which is one line cleared in a first step.
    EXPECT_EQ(matchLevel(1).target, 3 * kMatchTilePoints);
    EXPECT_GE(kMatchLevelCount, 200);
    EXPECT_EQ(matchLevel(kMatchLevelCount).width, kMatchMaxSide);
    EXPECT_EQ(matchLevel(kMatchLevelCount).height, kMatchMaxSide);
}

TEST(MatchLevels, ANumberOutsideTheTableGivesTheNearestLevel) {
    EXPECT_EQ(matchLevel(0).number, 1);
    EXPECT_EQ(matchLevel(-7).number, 1);
    EXPECT_EQ(matchLevel(kMatchLevelCount + 40).number, kMatchLevelCount);
}

} // namespace
} // namespace paw
