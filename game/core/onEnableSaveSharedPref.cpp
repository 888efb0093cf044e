/*
 * Each enable saves the daily key through the hub, if one exists.
 */
#include "game/core/onEnableSaveSharedPref.hpp"

#include "game/core/ReturnInfo.hpp"

namespace paw {

void onEnableSaveSharedPref::onEnable() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt(dailyKey);
}

} // namespace paw
