/*
 * Checks the rules of MatchBoard with fixed seeds or hand-laid tiles: new boards, swaps, cascades,
 * refills and reshuffles. A turn goes through findMove, swap and settle, with reshuffleIfStuck
 * after it so that the next turn has a move. Boards without given tiles are drawn from the shared
 * engine::Random, so a test seeds it before it builds one. tilesOf turns a board into a plain list
 * for comparing before and after.
 */
#include "engine/math/Random.hpp"
#include "game/minigames/match/kit/MatchBoard.hpp"
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <algorithm>

#include <gtest/gtest.h>

namespace paw {
namespace {

// Lists the kinds row by row from row 0, so on a 6 by 6 board the cell {2, 1} lands at index 8.
std::vector<int8_t> tilesOf(const MatchBoard& board) {
    std::vector<int8_t> tiles;
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col)
            tiles.push_back(static_cast<int8_t>(board.at({col, row})));
    return tiles;
}

// Four kinds laid diagonally: no line, and no swap makes one.
MatchBoard stuckBoard() {
    // Row 0 reads 0 1 2 3 0 1 and row 1 reads 2 3 0 1 2 3: neighbours differ by 1 along a row and
    // by 2 down a column, modulo 4.
    std::vector<int8_t> tiles;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
            tiles.push_back(static_cast<int8_t>((col + 2 * row) % 4));
    return MatchBoard(6, 6, 4, tiles);
}

struct Draw {
    uint64_t seed;
    int level;
};

class MatchNewBoard : public testing::TestWithParam<Draw> {};

TEST_P(MatchNewBoard, HasNoLineAndAMoveThatMakesOne) {
    engine::Random::seed(GetParam().seed);
    const MatchLevel level = matchLevel(GetParam().level);
    MatchBoard board(level.width, level.height, level.kinds);
    EXPECT_TRUE(board.findMatches().empty());
    for (const int8_t kind : tilesOf(board)) {
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, level.kinds);
    }
    const auto move = board.findMove();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(board.swap(move->first, move->second), MatchSwap::Matched);
    // A matching swap leaves its line on the board; clearing it is the work of settle.
    EXPECT_FALSE(board.findMatches().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchNewBoard,
    testing::Values(Draw{1, 1}, Draw{2, 1}, Draw{3, 60}, Draw{4, 130}, Draw{5, 200}, Draw{6, kMatchLevelCount}));

TEST(MatchBoard, ASwapWithoutALineOrOfFarCellsLeavesTheBoardAsItWas) {
    engine::Random::seed(11);
    MatchBoard board(6, 6, 4);
    const auto before = tilesOf(board);
    EXPECT_EQ(board.swap({0, 0}, {2, 0}), MatchSwap::NotNeighbours);
    // {-1, 0} is one step away but off the board, and gives the same answer as a cell two steps
    // away.
    EXPECT_EQ(board.swap({0, 0}, {-1, 0}), MatchSwap::NotNeighbours);
    EXPECT_EQ(tilesOf(board), before);
    int undone = 0;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col + 1 < 6; ++col) {
            // A swap that does make a line changes the board, so each pair is tried on a fresh
            // copy.
            MatchBoard copy = board;
            if (copy.swap({col, row}, {col + 1, row}) != MatchSwap::Undone) continue;
            ++undone;
            EXPECT_EQ(tilesOf(copy), before);
        }
    EXPECT_GT(undone, 0);
}

TEST(MatchBoard, CascadesEndOnABoardWithoutALineAndWithAMove) {
    engine::Random::seed(21);
    const MatchLevel level = matchLevel(kMatchLevelCount);
    MatchBoard board(level.width, level.height, level.kinds);
    bool cascaded = false;
    for (int turn = 0; turn < 300; ++turn) {
        const auto move = board.findMove();
        ASSERT_TRUE(move.has_value()) << turn;
        ASSERT_EQ(board.swap(move->first, move->second), MatchSwap::Matched);
        const auto steps = board.settle();
        ASSERT_FALSE(steps.empty());
        cascaded = cascaded || steps.size() > 1;
        // Step i pays its tiles i + 1 times: 3 tiles in the first step give 3 * kMatchTilePoints,
        // 4 tiles in the second give 8 * kMatchTilePoints.
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(steps[i].points, kMatchTilePoints * static_cast<int>(steps[i].cleared.size()) * static_cast<int>(i + 1));
        // After the last step nothing moves again: its falls are where the tiles rest.
        for (const MatchFall& fall : steps.back().falls) {
            EXPECT_LT(fall.fromRow, fall.to.row);
            EXPECT_EQ(board.at(fall.to), fall.kind);
        }
        EXPECT_TRUE(board.findMatches().empty());
        // A settled board may have no move left, and the next turn asserts that findMove gives
        // one.
        board.reshuffleIfStuck();
    }
    EXPECT_TRUE(cascaded);
}

TEST(MatchBoard, AClearedLineIsFilledByTheTilesAboveAndRefillsFromTheTop) {
    // Column 0 holds 1 on top of 2, then the line of 0s across row 2; the rest breaks every line.
    std::vector<int8_t> tiles = {
        1, 3, 1,
        2, 1, 3,
        0, 0, 0,
    };
    engine::Random::seed(5);
    MatchBoard board(3, 3, 4, tiles);
    // The given tiles already hold a line, so settle has work to do without a swap before it.
    const auto steps = board.settle();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].cleared.size(), 3u);
    EXPECT_EQ(steps[0].points, 3 * kMatchTilePoints);
    const auto& falls = steps[0].falls;
    auto fallTo = [&](MatchCell to) {
        return std::find_if(falls.begin(), falls.end(), [&](const MatchFall& f) { return f.to == to; });
    };
    ASSERT_NE(fallTo({0, 2}), falls.end());
    EXPECT_EQ(fallTo({0, 2})->fromRow, 1);
    EXPECT_EQ(fallTo({0, 2})->kind, 2);
    EXPECT_EQ(fallTo({0, 1})->fromRow, 0);
    EXPECT_EQ(fallTo({0, 1})->kind, 1);
    // A new tile starts above the grid, so its row is negative, while the 2 went from row 1 to row
    // 2 and the 1 from row 0 to row 1.
    EXPECT_EQ(fallTo({0, 0})->fromRow, -1);
}

TEST(MatchBoard, ABoardWithoutAMoveIsReshuffledIntoAPlayableOneOfTheSameTiles) {
    MatchBoard board = stuckBoard();
    ASSERT_TRUE(board.findMatches().empty());
    ASSERT_FALSE(board.findMove().has_value());
    auto before = tilesOf(board);
    engine::Random::seed(31);
    EXPECT_TRUE(board.reshuffleIfStuck());
    EXPECT_TRUE(board.findMatches().empty());
    EXPECT_TRUE(board.findMove().has_value());
    auto after = tilesOf(board);
    // Sorted, the two lists are equal when each kind occurs as often as before, wherever its tiles
    // went.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST(MatchBoard, ABoardWithAMoveIsNotReshuffled) {
    engine::Random::seed(41);
    MatchBoard board(7, 7, 5);
    const auto before = tilesOf(board);
    EXPECT_FALSE(board.reshuffleIfStuck());
    EXPECT_EQ(tilesOf(board), before);
}

TEST(MatchBoard, TheSameSeedDrawsTheSameBoard) {
    engine::Random::seed(51);
    const auto first = tilesOf(MatchBoard(8, 8, 5));
    engine::Random::seed(51);
    EXPECT_EQ(tilesOf(MatchBoard(8, 8, 5)), first);
    engine::Random::seed(52);
    EXPECT_NE(tilesOf(MatchBoard(8, 8, 5)), first);
}

} // namespace
} // namespace paw
