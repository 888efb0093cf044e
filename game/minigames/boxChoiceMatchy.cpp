/*
 * Clears setMatchClickable on the carried save, when there is one, before the base class activates
 * the box.
 */
#include "game/minigames/boxChoiceMatchy.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"

namespace paw {

void boxChoiceMatchy::activateOverTime() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->setMatchClickable = false;
    BoxChoiceOutLogic::activateOverTime();
}

} // namespace paw
