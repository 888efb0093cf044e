/*
 * Ties the tap flag and both rewards to one call, so they change together; an unset reward is
 * skipped.
 */
#include "game/minigames/match/matchyLevelsClicky.hpp"

#include "game/minigames/match/onBackToLevelSelect.hpp"

namespace paw {

void matchyLevelsClicky::block(bool on) {
    onBackToLevelSelect::notClickableLevels = on;
    for (engine::GameObject* reward : {reward1.get(), reward2.get()})
        if (reward) reward->setActive(!on);
}

} // namespace paw
