#pragma once

#include "game/minigames/match/kit/MatchBoard.hpp"
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <vector>

namespace paw {

// Playing: swaps are taken. Won: the target was reached. AboutToFail: out of moves below the
// target, waiting for a continue or a give-up. Lost: given up.
enum class MatchState { Playing, Won, AboutToFail, Lost };

// One play of a level: its board, moves left, score and outcome.
class MatchRound {
public:
    // Moves a continue of a failing level adds.
    static constexpr int kExtraMoves = 5;

    explicit MatchRound(const MatchLevel& level);

    // What one swap did: the swap's result, the cascade it set off and whether the board then had
    // to be reshuffled for lack of a move.
    struct Turn {
        MatchSwap swap = MatchSwap::NotNeighbours;
        std::vector<MatchStep> steps;
        bool reshuffled = false;
    };
    // A swap counts as a move only when it makes a line; outside Playing it is ignored and the
    // turn is empty (its swap left at NotNeighbours).
    Turn play(MatchCell a, MatchCell b);
    // Out of moves: more moves and play on (false when the level was not failing).
    bool continueWithExtraMoves();
    // Out of moves: the level is lost (false when it was not failing).
    bool giveUp();

    const MatchLevel& level() const { return level_; }
    const MatchBoard& board() const { return board_; }
    MatchState state() const { return state_; }
    int movesLeft() const { return movesLeft_; }
    int score() const { return score_; }
    // 0 before a win, else how many star scores were reached.
    int stars() const;

private:
    MatchLevel level_;
    MatchBoard board_;
    MatchState state_ = MatchState::Playing;
    int movesLeft_;
    int score_ = 0;
};

} // namespace paw
