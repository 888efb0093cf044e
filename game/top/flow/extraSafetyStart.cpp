/*
 * Arms one timer at the splash's start and, when it fires, requests the home only for a player
 * past the age and terms gate. The event is sent only along with that request.
 */
#include "game/top/flow/extraSafetyStart.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace paw {

void extraSafetyStart::start() {
    invoke("onEndIntroDo", safetyDelay, [this] { onEndIntroDo(); });
}

void extraSafetyStart::onEndIntroDo() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Both answers are needed; age 0 means not yet given, and such a player stays with the
    // splash's own windows.
    if (hub && hub->getAgeDefined() != 0 && hub->getAcceptTerms()) goToNextScene();
}

void extraSafetyStart::goToNextScene() {
    if (GameManager* manager = GameManager::Instance())
        manager->goToScene(static_cast<int>(GameManager::sceneName::MainActivity));
    if (CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent(
            std::string(safetyEvent) + std::string(platform::DeviceInfo::appVersion()), "", 0);
}

} // namespace paw
