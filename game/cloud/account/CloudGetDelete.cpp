// Deleting everything saved about the player. The cloud node goes first: a removal that fails
// deletes nothing, so the player never keeps a cloud copy while the computer's is gone.
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/ActionScope.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {

void deleteLocalDataAndRestart() {
    {
        // The save file and the preferences go in one commit.
        engine::ActionScope action;
        device::saveFile().deleteAll();
        auto& prefs = device::preferences();
        prefs.setInt(CloudGet::signedInPreference, 0);
        prefs.deleteAll();
        prefs.save();
    }
    GameManager::restartWithFreshServices();
}

} // namespace

void CloudGet::deleteAllSavedData(std::function<void()> failed) {
    const std::string userId = boundUserId();
    if (!isBoundId(userId)) {
        deleteLocalDataAndRestart();
        return;
    }
    device::cloud().remove(platform::Cloud::Database::Main, userId,
                           [failed = std::move(failed)](platform::CloudResult r) {
                               if (!r.ok()) {
                                   spdlog::warn("CloudGet.deleteAllSavedData: the cloud node stays ({}); "
                                                "nothing is deleted",
                                                r.error);
                                   if (failed) failed();
                                   return;
                               }
                               deleteLocalDataAndRestart();
                           });
}

} // namespace paw
