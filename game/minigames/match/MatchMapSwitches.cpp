/*
 * Combines three flags into one answer for a level tap; without a BetweenScenesSave instance, its
 * flag counts as on.
 */
#include "game/minigames/match/MatchMapSwitches.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/minigames/match/onBackToLevelSelect.hpp"

namespace paw {

bool MatchMapSwitches::levelTapAccepted() {
    const BetweenScenesSave* between = BetweenScenesSave::Instance();
    return clickable && (!between || between->setMatchClickable) && !onBackToLevelSelect::notClickableLevels;
}

} // namespace paw
