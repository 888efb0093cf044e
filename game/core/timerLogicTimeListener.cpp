/*
 * Waits frame by frame for a server time, triggers the save-time callback once, then switches
 * itself off.
 */
#include "game/core/timerLogicTimeListener.hpp"

#include "game/core/timerLogic.hpp"

namespace paw {

void timerLogicTimeListener::lateUpdate() {
    if (!timerLogic::takeServerTime()) return;
    if (timerLogicS) timerLogicS->onServerTimeGotSaveTime();
    setEnabled(false);
}

} // namespace paw
