#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

class RandomEventsLogic;

// The sheep-counting game, as random event 3 or at bedtime. Its play belongs to the minigames;
// here are the start, the restarts and the reports of its end.
class SheepCountSleep : public engine::Component {
public:
    engine::Ref<engine::Animator> bucket;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    bool fromSleep = false;
    // The difficulty the current run plays with.
    int difficulty = 0;

    void onEnable() override;

    void setGameRandomEvents() { fromSleep = false; }
    void setGameFromSleep() { fromSleep = true; }
    void bucketOff();
    void restartGame();
    void restartGameForSheepSleep();
    void endGameFromSwitch();
    void cancelGame();
    // The ends of a run: the value is the difficulty to store after a win.
    void onGameWon(int value);
    void onGameLost();

private:
    // TODO(minigames): not built yet
    void resetGame();
};

} // namespace paw
