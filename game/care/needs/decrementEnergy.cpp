/*
 * Charges the matchGame cost to the stored needs at each enabling; without a BetweenScenesSave it
 * does nothing.
 */
#include "game/care/needs/decrementEnergy.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void decrementEnergy::onEnable() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance())
        carried->decrementStatsInMiniGames(static_cast<int>(ReturnInfo::miniGameNames::matchGame));
}

} // namespace paw
