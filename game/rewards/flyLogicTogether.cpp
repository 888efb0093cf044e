/*
 * Reports the flies event to the random events logic as finished, or does nothing while that
 * reference is unset.
 */
#include "game/rewards/flyLogicTogether.hpp"

#include "game/rewards/RandomEventsLogic.hpp"

namespace paw {

void flyLogicTogether::gameDone() {
    if (randomEventsLogicS) randomEventsLogicS->onRandomEventWinFail(fliesEvent, 0, true);
}

} // namespace paw
