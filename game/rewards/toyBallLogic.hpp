#pragma once

#include "engine/Component.hpp"

namespace paw {

// The ball game of the random events, on each of your room's balls.
class toyBallLogic : public engine::Component {
public:
    // TODO(rewards): not built yet
    bool isRandomEvent = false;
    // How often a fresh game or an end of the game was asked for.
    // TODO(rewards): not built yet
    int restartsAsked = 0, cancelsAsked = 0;
    // TODO(rewards): not built yet
    void restartBallGame() { ++restartsAsked; }
    // TODO(rewards): not built yet
    void onCancelGameBAllRandomDo() { ++cancelsAsked; }
};

} // namespace paw
