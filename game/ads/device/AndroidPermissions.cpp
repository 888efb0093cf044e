/*
 * Answers whether a permission is granted, and in the asking variants requests it when it is not.
 */
#include "game/ads/device/AndroidPermissions.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/notifications/PermissionService.hpp"

namespace paw::AndroidPermissions {

namespace {
bool grantedOrAsk(std::string_view permission) {
    platform::PermissionService& service = device::permissions();
    if (service.granted(permission)) return true;
    // No callback is passed, so the caller learns the answer only by checking again later.
    service.request(permission, nullptr);
    return false;
}
} // namespace

bool getMicPermissionBoolOnly() {
    return device::permissions().granted(microphone);
}

bool getMicPermission() {
    return grantedOrAsk(microphone);
}

bool getStoragePermission() {
    return grantedOrAsk(storage);
}

} // namespace paw::AndroidPermissions
