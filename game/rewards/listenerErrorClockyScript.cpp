/*
 * Polls a static error flag, and once per enabling clears it and calls the owl's error handler.
 */
#include "game/rewards/listenerErrorClockyScript.hpp"

#include "game/guide/talkers/zaruDailyLogic.hpp"

namespace paw {

void listenerErrorClockyScript::lateUpdate() {
    if (!armed || !zaruDailyLogic::errorClocky) return;
    armed = false;
    zaruDailyLogic::errorClocky = false;
    if (zaruDailyLogicS) zaruDailyLogicS->callOnError();
}

} // namespace paw
