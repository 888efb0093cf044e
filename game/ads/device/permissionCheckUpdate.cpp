/*
 * Rechecks the microphone once after a pause followed by a return of focus, then saves 1 or 2 and
 * disables itself. Focus without an earlier pause does nothing.
 */
#include "game/ads/device/permissionCheckUpdate.hpp"

#include "game/ads/device/AndroidPermissions.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

void permissionCheckUpdate::onApplicationPause(bool paused) {
    if (paused && enabled()) pauseHasBeen = true;
}

void permissionCheckUpdate::onApplicationFocus(bool focused) {
    if (focused && pauseHasBeen && enabled()) doStuff();
}

void permissionCheckUpdate::doStuff() {
    const bool now = AndroidPermissions::getMicPermissionBoolOnly();
    // Only a grant is passed on; a refusal leaves the button's state untouched.
    if (now && recordingCanvas) recordingCanvas->setBoolCanSpeakTrue();
    device::saveFile().saveInt(permissionIsKey, now ? granted : notGranted);
    setEnabled(false);
}

} // namespace paw
