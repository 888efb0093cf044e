/*
 * Checks for a connection first, then tries the saved address, and falls back to the fixed one
 * when that is empty or openLink returns false.
 */
#include "game/core/flow/onClickButtonFree.hpp"

#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void onClickButtonFree::onClickOpenUrl() {
    if (!ReturnInfo::checkForInternet()) {
        if (noInternet) noInternet->setActive(true);
        return;
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    const std::string saved = hub ? hub->getServerUrl() : std::string();
    if (saved.empty() || !device::openLink(saved)) device::openLink(webLinks::makerSite);
}

} // namespace paw
