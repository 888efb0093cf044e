/*
 * Runs each swap through the board, adds up the cascade's points and then decides the state.
 */
#include "game/minigames/match/kit/MatchRound.hpp"

namespace paw {

MatchRound::MatchRound(const MatchLevel& level)
    : level_(level), board_(level.width, level.height, level.kinds), movesLeft_(level.moves) {}

MatchRound::Turn MatchRound::play(MatchCell a, MatchCell b) {
    Turn turn;
    if (state_ != MatchState::Playing) return turn;
    turn.swap = board_.swap(a, b);
    if (turn.swap != MatchSwap::Matched) return turn;
    --movesLeft_;
    turn.steps = board_.settle();
    for (const MatchStep& step : turn.steps)
        score_ += step.points;
    // Comes after the cascade has settled, so that play goes on with a move to make.
    turn.reshuffled = board_.reshuffleIfStuck();
    // The target is checked first, so reaching it with the last move wins.
    if (score_ >= level_.target)
        state_ = MatchState::Won;
    else if (movesLeft_ == 0)
        state_ = MatchState::AboutToFail;
    return turn;
}

bool MatchRound::continueWithExtraMoves() {
    if (state_ != MatchState::AboutToFail) return false;
    movesLeft_ += kExtraMoves;
    state_ = MatchState::Playing;
    return true;
}

bool MatchRound::giveUp() {
    if (state_ != MatchState::AboutToFail) return false;
    state_ = MatchState::Lost;
    return true;
}

int MatchRound::stars() const {
    if (state_ != MatchState::Won) return 0;
    int n = 0;
    // The first star score equals the target, so a win on a level from matchLevel gives at least
    // one star.
    for (const int s : level_.stars)
        n += score_ >= s;
    return n;
}

} // namespace paw
