#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

class RandomEventsLogic;

// The ball game of the random events, on each of your room's balls.
class toyBallLogic : public engine::Component {
public:
    static constexpr int ballToy = 1003;
    // The tutorial teaches the ball from the step after this one.
    static constexpr int tutorialBallAfter = 35;

    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    // TODO(rewards): not built yet
    bool isRandomEvent = false;
    // How often a fresh game or an end of the game was asked for.
    // TODO(rewards): not built yet
    int restartsAsked = 0, cancelsAsked = 0;
    // The press on the ball: fun for the pet, during the first-run tutorial only once it teaches the ball.
    // TODO(rewards): not built yet (the throws of the ball game)
    void OnDownPres();
    // TODO(rewards): not built yet
    void restartBallGame() { ++restartsAsked; }
    // TODO(rewards): not built yet
    void onCancelGameBAllRandomDo() { ++cancelsAsked; }
};

} // namespace paw
