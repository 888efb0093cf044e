/*
 * Makes the hub's start-of-walk saves when the scene starts and passes both exit calls on to
 * RealWalkLogic, doing nothing if that reference is empty.
 */
#include "game/vehicle/iterateInstanceWalked.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/vehicle/RealWalkLogic.hpp"

namespace paw {

void iterateInstanceWalked::start() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt(keys::walkpet);
    ReturnInfo::saveInstanceSaveMetersOnStart();
}

void iterateInstanceWalked::saveCoinsOnExit() {
    if (realWalkLogic) realWalkLogic->saveCoinsOnExit();
}

void iterateInstanceWalked::saveMinutesWalkedToday() {
    if (realWalkLogic) realWalkLogic->saveMinutesOnExit();
}

} // namespace paw
