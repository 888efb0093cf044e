/*
 * Each enable records the daily key through the hub, and does nothing while there is no hub.
 */
#include "game/core/settings/onEnableSaveSharedPref.hpp"

#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void onEnableSaveSharedPref::onEnable() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt(dailyKey);
}

} // namespace paw
