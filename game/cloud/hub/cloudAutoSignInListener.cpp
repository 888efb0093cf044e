/*
 * Reads the signed-in mark once at start, then waits in the late update until the silent sign-in
 * has failed or nobody is signed in, and there decides once whether to show the warning.
 */
#include "game/cloud/hub/cloudAutoSignInListener.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

void cloudAutoSignInListener::start() {
    signedIn = device::preferences().getInt(CloudGet::signedInPreference, 0);
}

void cloudAutoSignInListener::lateUpdate() {
    if (onceDo) return;
    if (CloudGet::signInSucces != silentSignInFailed && signedIn != 0) return;
    // Set before the flower test, so that test runs once, whichever way it comes out.
    onceDo = true;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->hasCollectedAtLeastOneFlower() && warningNotSignedIn) warningNotSignedIn->setActive(true);
}

} // namespace paw
