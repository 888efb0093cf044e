/*
 * Polls each frame for the server time, passes the news to the timer, then stops polling.
 */
#include "game/core/lifecycle/timerLogicListener.hpp"

#include "game/core/lifecycle/timerLogic.hpp"

namespace paw {

void timerLogicListener::lateUpdate() {
    // Taking the time consumes it, so it stays the first test.
    if (!timerLogic::takeServerTime()) return;
    if (timerLogicS) timerLogicS->onServerTimeUpdated();
    setEnabled(false);
}

} // namespace paw
