/*
 * Sends a press to one of the hub's two notices, depending on the connection.
 */
#include "game/cloud/screens/signInLogicStart.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void signInLogicStart::callSignInOnClick() {
    // An outcome left from an earlier attempt must not be taken for the next one's.
    CloudGet::signInSucces = 0;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    if (ReturnInfo::checkForInternet())
        hub->notSignedInShow();
    else
        hub->noInternetShow();
}

} // namespace paw
