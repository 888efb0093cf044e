#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace paw {

// A cell of the board: column from the left, row from the top (tiles fall to higher rows).
struct MatchCell {
    int col = 0, row = 0;
    bool operator==(const MatchCell&) const = default;
};

// A tile coming to rest at `to`: from `fromRow` of its column (negative for a refill from above).
struct MatchFall {
    MatchCell to;
    int fromRow = 0;
    int kind = 0;
};

// One step of a cascade: the cleared cells, then the falls and refills that close the gaps.
struct MatchStep {
    std::vector<MatchCell> cleared;
    std::vector<MatchFall> falls;
    int points = 0;
};

enum class MatchSwap { NotNeighbours, Undone, Matched };

// The grid of tiles and its rules: neighbour swaps kept only when they make a line, lines of three
// or more cleared, tiles falling and refilled, and a reshuffle when no swap would make a line.
// Every draw is engine::Random's, so a seed replays a board.
class MatchBoard {
public:
    // A new board drawn without a line and with at least one move.
    MatchBoard(int width, int height, int kinds);
    // A given layout, row by row from the top (kinds 0..kinds-1).
    MatchBoard(int width, int height, int kinds, std::vector<int8_t> tiles);

    int width() const { return width_; }
    int height() const { return height_; }
    int kinds() const { return kinds_; }
    int at(MatchCell c) const { return tiles_[index(c)]; }
    bool contains(MatchCell c) const { return c.col >= 0 && c.row >= 0 && c.col < width_ && c.row < height_; }

    // Swaps two neighbours; without a line they are swapped back.
    MatchSwap swap(MatchCell a, MatchCell b);
    // Every cell that lies in a row or column line of three or more.
    std::vector<MatchCell> findMatches() const;
    // A swap that would make a line, if there is one.
    std::optional<std::pair<MatchCell, MatchCell>> findMove() const;
    // Clears lines, drops and refills until none is left; one step per clear, points growing with
    // each step of the cascade.
    std::vector<MatchStep> settle();
    // Rearranges the tiles until there is no line and a move; true when the board had none.
    bool reshuffleIfStuck();

private:
    int index(MatchCell c) const { return c.row * width_ + c.col; }
    // The tile at c as it would be with a and b swapped.
    int seen(MatchCell c, MatchCell a, MatchCell b) const;
    // With a and b swapped, the run of equal tiles through c along one axis is three or longer.
    bool inLine(MatchCell c, MatchCell a, MatchCell b) const;
    bool swapMakesLine(MatchCell a, MatchCell b) const { return inLine(a, a, b) || inLine(b, a, b); }
    void exchange(MatchCell a, MatchCell b);
    // Fresh tiles drawn so that none completes a line with the two before it.
    void draw();
    // Draws until the board has a move (bounded; a board too small for any is logged).
    void drawWithMove();
    void shuffle();
    bool playable() const { return findMatches().empty() && findMove().has_value(); }
    MatchStep clearOnce(int chain);

    int width_, height_, kinds_;
    std::vector<int8_t> tiles_;
};

} // namespace paw
