/*
 * Polls each frame until it takes the server time, has the timer save it, then disables itself.
 */
#include "game/core/lifecycle/timerLogicTimeListener.hpp"

#include "game/core/lifecycle/timerLogic.hpp"

namespace paw {

void timerLogicTimeListener::lateUpdate() {
    if (!timerLogic::takeServerTime()) return;
    if (timerLogicS) timerLogicS->onServerTimeGotSaveTime();
    setEnabled(false);
}

} // namespace paw
