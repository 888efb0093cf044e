/*
 * Opens the how-to video from a button, either directly or after an internet check that can show a
 * notice instead.
 */
#include "game/guide/help/howToDaily.hpp"

#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void howToDaily::openUrlToHowToDaily() {
    if (ReturnInfo::checkForInternet()) {
        device::openLink(webLinks::howToDailyVideo);
        return;
    }
    if (noInternet) noInternet->setActive(true);
}

void GoToUrl::openUrlOnClick() {
    device::openLink(webLinks::howToDailyVideo);
}

} // namespace paw
