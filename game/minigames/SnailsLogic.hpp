#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class RandomEventsLogic;

// The snail game of the garden, random event 6. Its play belongs to the minigames; here are the
// restart, the end of the snails and the reports of its end.
class SnailsLogic : public engine::Component {
public:
    static constexpr float offAfter = 1;

    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    // The difficulty the current run plays with.
    int difficulty = 0;

    void restartGame();
    // TODO(minigames): not built yet
    void destroyAllSnails() {}
    void onSnailOFFactivate();
    // The ends of a run: the value is the difficulty to store after a win.
    void onGameWon(int value);
    void onGameLost();
};

} // namespace paw
