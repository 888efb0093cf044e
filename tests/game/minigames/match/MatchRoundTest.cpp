/*
 * Plays match rounds directly on MatchRound, with no scene, to check how a swap changes the moves
 * left, the score, the stars and the state. A test seeds engine::Random before it builds its
 * round, then mostly goes through playAMove, which asks the round's board for a swap that makes a
 * line and plays it. Levels are copied from matchLevel and altered where a test needs an extreme
 * target or star score.
 */
#include "engine/math/Random.hpp"
#include "game/minigames/match/kit/MatchRound.hpp"

#include <gtest/gtest.h>

namespace paw {
namespace {

// When the board offers no move, the expectation fails and an empty Turn comes back, so the empty
// optional is not dereferenced.
MatchRound::Turn playAMove(MatchRound& round) {
    const auto move = round.board().findMove();
    EXPECT_TRUE(move.has_value());
    return move ? round.play(move->first, move->second) : MatchRound::Turn{};
}

TEST(MatchRound, TheFirstLevelIsWonByItsFirstLineAndThenTakesNoSwap) {
    engine::Random::seed(61);
    MatchRound round(matchLevel(1));
    const MatchRound::Turn turn = playAMove(round);
    EXPECT_EQ(turn.swap, MatchSwap::Matched);
    EXPECT_EQ(round.state(), MatchState::Won);
    EXPECT_EQ(round.movesLeft(), matchLevel(1).moves - 1);
    EXPECT_GE(round.stars(), 1);
    const int score = round.score();
    EXPECT_GE(score, 3 * kMatchTilePoints);
    // playAMove still expects the board to offer a move, so the empty steps mean that play refused
    // the swap after the win.
    EXPECT_TRUE(playAMove(round).steps.empty());
    EXPECT_EQ(round.score(), score);
    EXPECT_EQ(round.movesLeft(), matchLevel(1).moves - 1);
}

TEST(MatchRound, ASwapWithoutALineCostsNoMove) {
    engine::Random::seed(62);
    MatchRound round(matchLevel(3));
    for (int col = 0; col + 1 < round.level().width; ++col) {
        // Each pair is tried on a copy, so the round itself sees only a swap already known to come
        // undone.
        MatchBoard copy = round.board();
        if (copy.swap({col, 0}, {col + 1, 0}) != MatchSwap::Undone) continue;
        EXPECT_EQ(round.play({col, 0}, {col + 1, 0}).swap, MatchSwap::Undone);
        EXPECT_EQ(round.movesLeft(), matchLevel(3).moves);
        EXPECT_EQ(round.score(), 0);
        EXPECT_EQ(round.state(), MatchState::Playing);
        return;
    }
    FAIL() << "no swap without a line in the top row";
}

TEST(MatchRound, OutOfMovesBelowTheTargetWaitsForAContinueOrAGiveUp) {
    engine::Random::seed(63);
    MatchLevel level = matchLevel(10);
    level.moves = 1;
    level.target = 1'000'000;
    // The lowest star score equals the target, so a round that ends below the target has no star.
    level.stars = {level.target, level.target + 1, level.target + 2};
    MatchRound round(level);
    // Both are refused while the round is still Playing; they are answers to AboutToFail only.
    EXPECT_FALSE(round.giveUp());
    EXPECT_FALSE(round.continueWithExtraMoves());
    playAMove(round);
    EXPECT_EQ(round.state(), MatchState::AboutToFail);
    EXPECT_EQ(round.stars(), 0);
    EXPECT_TRUE(round.continueWithExtraMoves());
    EXPECT_EQ(round.state(), MatchState::Playing);
    EXPECT_EQ(round.movesLeft(), MatchRound::kExtraMoves);
    for (int i = 0; i < MatchRound::kExtraMoves; ++i)
        playAMove(round);
    EXPECT_EQ(round.state(), MatchState::AboutToFail);
    EXPECT_TRUE(round.giveUp());
    EXPECT_EQ(round.state(), MatchState::Lost);
    EXPECT_FALSE(round.continueWithExtraMoves());
}

TEST(MatchRound, StarsCountTheStarScoresReached) {
    engine::Random::seed(64);
    MatchLevel level = matchLevel(1);
    // One line scores well past 1 and 2 but stays below 1,000,000, which gives two stars.
    level.stars = {1, 2, 1'000'000};
    MatchRound round(level);
    playAMove(round);
    EXPECT_EQ(round.state(), MatchState::Won);
    EXPECT_EQ(round.stars(), 2);
}

} // namespace
} // namespace paw
