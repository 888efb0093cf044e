/*
 * Polls after each frame until a server time can be taken, reports it once, then disables itself.
 */
#include "game/core/timerLogicListener.hpp"

#include "game/core/timerLogic.hpp"

namespace paw {

void timerLogicListener::lateUpdate() {
    if (!timerLogic::takeServerTime()) return;
    if (timerLogicS) timerLogicS->onServerTimeUpdated();
    setEnabled(false);
}

} // namespace paw
