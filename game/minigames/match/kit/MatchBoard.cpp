/*
 * Holds the tiles row by row as kind numbers and tries swaps on paper through seen, so looking for
 * lines or moves does not change the grid. settle repeats clearOnce until a pass finds no line.
 * The value -1 marks a gap inside clearOnce, which fills each one before it returns.
 */
#include "game/minigames/match/kit/MatchBoard.hpp"

#include "engine/math/Random.hpp"
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <cstdlib>

#include <spdlog/spdlog.h>

namespace paw {

namespace {

// Draws of a whole board before giving up on a layout; with three kinds or more a board without a
// line always exists, and one without a move is rare, so this is never reached in play.
constexpr int kDrawTries = 100;

} // namespace

MatchBoard::MatchBoard(int width, int height, int kinds)
    : width_(width), height_(height), kinds_(kinds), tiles_(static_cast<size_t>(width * height)) {
    drawWithMove();
}

// A layout shorter than the grid is filled up with kind 0 and a longer one is cut; lines already
// in it stay until settle is called.
MatchBoard::MatchBoard(int width, int height, int kinds, std::vector<int8_t> tiles)
    : width_(width), height_(height), kinds_(kinds), tiles_(std::move(tiles)) {
    tiles_.resize(static_cast<size_t>(width * height), 0);
}

// With a, b and c all the same cell this is simply the tile there, which is how findMatches asks
// about the board as it stands.
int MatchBoard::seen(MatchCell c, MatchCell a, MatchCell b) const {
    if (c == a) return tiles_[index(b)];
    if (c == b) return tiles_[index(a)];
    return tiles_[index(c)];
}

bool MatchBoard::inLine(MatchCell c, MatchCell a, MatchCell b) const {
    const int kind = seen(c, a, b);
    if (kind < 0) return false;
    // Counts equal tiles beyond c in one direction, without c itself. Two in both directions
    // together therefore make a line of three, as when c closes the gap between two equal tiles.
    auto run = [&](int dc, int dr) {
        int n = 0;
        for (MatchCell p{c.col + dc, c.row + dr}; contains(p) && seen(p, a, b) == kind; p = {p.col + dc, p.row + dr})
            ++n;
        return n;
    };
    return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
}

void MatchBoard::exchange(MatchCell a, MatchCell b) {
    std::swap(tiles_[index(a)], tiles_[index(b)]);
}

MatchSwap MatchBoard::swap(MatchCell a, MatchCell b) {
    if (!contains(a) || !contains(b) || std::abs(a.col - b.col) + std::abs(a.row - b.row) != 1)
        return MatchSwap::NotNeighbours;
    // Tested before anything moves, so an Undone swap leaves the tiles untouched.
    if (!swapMakesLine(a, b)) return MatchSwap::Undone;
    exchange(a, b);
    return MatchSwap::Matched;
}

std::vector<MatchCell> MatchBoard::findMatches() const {
    std::vector<MatchCell> cells;
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            const MatchCell c{col, row};
            if (inLine(c, c, c)) cells.push_back(c);
        }
    return cells;
}

std::optional<std::pair<MatchCell, MatchCell>> MatchBoard::findMove() const {
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            const MatchCell c{col, row};
            // A swap is the same from either side, so looking right and down covers each pair
            // once. Equal tiles are skipped because swapping them changes nothing, yet a line
            // already there would make it look like a move.
            for (const MatchCell n : {MatchCell{col + 1, row}, MatchCell{col, row + 1}})
                if (contains(n) && tiles_[index(c)] != tiles_[index(n)] && swapMakesLine(c, n))
                    return std::make_pair(c, n);
        }
    return std::nullopt;
}

MatchStep MatchBoard::clearOnce(int chain) {
    MatchStep step;
    step.cleared = findMatches();
    if (step.cleared.empty()) return step;
    // A cell where two lines cross is listed once, so an L of five tiles gives 50 points in the
    // first step. Three tiles in the second step give 10 * 3 * 2 = 60.
    step.points = kMatchTilePoints * static_cast<int>(step.cleared.size()) * chain;
    for (const MatchCell c : step.cleared)
        tiles_[index(c)] = -1;
    for (int col = 0; col < width_; ++col) {
        int to = height_ - 1;
        // Goes from the bottom up, with `to` as the lowest row still to fill. In a column 2, gap,
        // 1 from the top, the 1 stays, the 2 falls from row 0 to row 1, and row 0 gets a refill
        // from row -1.
        for (int from = height_ - 1; from >= 0; --from) {
            const int kind = tiles_[index({col, from})];
            if (kind < 0) continue;
            if (from != to) {
                tiles_[index({col, to})] = static_cast<int8_t>(kind);
                tiles_[index({col, from})] = -1;
                step.falls.push_back({{col, to}, from, kind});
            }
            --to;
        }
        // The refills start above the board, stacked in the order they land.
        for (int row = to, above = -1; row >= 0; --row, --above) {
            const int kind = engine::Random::range(0, kinds_);
            // Refills are not kept from making lines; the next pass of settle clears those.
            tiles_[index({col, row})] = static_cast<int8_t>(kind);
            step.falls.push_back({{col, row}, above, kind});
        }
    }
    return step;
}

std::vector<MatchStep> MatchBoard::settle() {
    std::vector<MatchStep> steps;
    for (int chain = 1;; ++chain) {
        MatchStep step = clearOnce(chain);
        if (step.cleared.empty()) return steps;
        steps.push_back(std::move(step));
    }
}

void MatchBoard::draw() {
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            auto same = [&](MatchCell p, MatchCell q) { return contains(q) && tiles_[index(p)] == tiles_[index(q)]; };
            const int left = col >= 2 && same({col - 1, row}, {col - 2, row}) ? tiles_[index({col - 1, row})] : -1;
            int up = row >= 2 && same({col, row - 1}, {col, row - 2}) ? tiles_[index({col, row - 1})] : -1;
            // One kind barred from both sides must count once, or the draw below would be one kind
            // too narrow.
            if (up == left) up = -1;
            // Draw among the kinds that do not complete a line: skip over the barred ones.
            int kind = engine::Random::range(0, kinds_ - (left >= 0) - (up >= 0));
            // The lower barred kind has to come first. With four kinds and 1 and 2 barred, the
            // draw is 0 or 1: 0 stays, while 1 steps to 2 and then to 3. In the other order it
            // would stop at 2, which is barred.
            for (const int barred : {std::min(left, up), std::max(left, up)})
                if (barred >= 0 && kind >= barred) ++kind;
            tiles_[index({col, row})] = static_cast<int8_t>(kind);
        }
}

void MatchBoard::drawWithMove() {
    draw();
    for (int tries = 1; !findMove() && tries < kDrawTries; ++tries)
        draw();
    if (!findMove()) spdlog::error("MatchBoard.drawWithMove: no {}x{} board of {} kinds has a move", width_, height_, kinds_);
}

void MatchBoard::shuffle() {
    // Each tile trades places with one at or before it, so the counts of each kind stay the same.
    for (size_t i = tiles_.size() - 1; i > 0; --i)
        std::swap(tiles_[i], tiles_[static_cast<size_t>(engine::Random::range(0, static_cast<int>(i) + 1))]);
}

bool MatchBoard::reshuffleIfStuck() {
    if (findMove()) return false;
    for (int tries = 0; tries < kDrawTries; ++tries) {
        shuffle();
        // A move alone is not enough: MatchRound does not settle again after this, so a line left
        // here would stay on the board.
        if (playable()) return true;
    }
    spdlog::info("MatchBoard.reshuffleIfStuck: no playable order of these tiles, drawing new ones");
    drawWithMove();
    return true;
}

} // namespace paw
