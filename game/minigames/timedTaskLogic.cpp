/*
 * Cancelling the running routine zeroes the shared countdown and running mark, saves 1 under
 * poopGameKey and then tells disciplineTimeGamesS.
 */
#include "game/minigames/timedTaskLogic.hpp"

#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

void timedTaskLogic::onCancelTaskDo() {
    SingletonClassLifecycle::timeToCountDiscInt = 0;
    SingletonClassLifecycle::timedTaskRunning = 0;
    device::saveFile().saveInt(disciplineTimeGames::poopGameKey, 1);
    // Called last, so it runs with the timer cleared and the save written.
    if (disciplineTimeGamesS) disciplineTimeGamesS->onCancelTaskDoThis();
}

} // namespace paw
