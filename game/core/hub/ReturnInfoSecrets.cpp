/*
 * Records each found secret once and keeps a running count of them. The found flag goes to both
 * the preferences and the save file under the same key, while the count lives in the save file
 * alone.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

namespace {
std::string secretKey(std::string_view secret) {
    return std::string(keys::secretA) + std::string(secret);
}
} // namespace

int ReturnInfo::secretlogic(std::string_view secret) {
    const std::string key = secretKey(secret);
    platform::PreferenceStore& preferences = device::preferences();
    // Any nonzero flag ends the call with 0, so the count rises only on the call that returns 1.
    if (preferences.getInt(key, 0) != 0) return 0;
    setHasSavedSomethingNewForServer();
    preferences.setInt(key, 1);
    E3saveInt(key, 1);
    preferences.save();
    countSecret();
    return 1;
}

void ReturnInfo::SecretSaveA(std::string_view secret) {
    const std::string key = secretKey(secret);
    // secretlogic looks at the preferences alone, so the save file is checked here too; otherwise
    // a secret flagged only there would be counted twice.
    if (device::preferences().getInt(key, 0) == 1 || E3getInt(key, 0) == 1) return;
    secretlogic(secret);
}

int ReturnInfo::getSecretStateA(std::string_view secret) {
    return E3getInt(secretKey(secret), 0);
}

void ReturnInfo::countSecret() {
    secretNumber = E3getInt(keys::secretCount, 0) + 1;
    E3saveInt(keys::secretCount, secretNumber);
}

int ReturnInfo::getSecretNumber() {
    return E3getInt(keys::secretCount, 0);
}

} // namespace paw
