/*
 * Chooses one of three responses to the press. The connection is tested first, so an offline
 * player gets the no-internet notice whatever the sign-in state.
 */
#include "game/cloud/screens/checkHighScore.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/GameService.hpp"

namespace paw {

void checkHighScore::onClickShowLeaderbords() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!ReturnInfo::checkForInternet()) {
        if (hub) hub->noInternetShow();
        return;
    }
    if (device::cloud().gameService().isAuthenticated()) {
        // Without a cloud hub the press of a signed-in player does nothing.
        if (CloudGet::instance) CloudGet::instance->showLEaderboards();
        return;
    }
    if (hub) hub->notSignedInShow();
}

} // namespace paw
