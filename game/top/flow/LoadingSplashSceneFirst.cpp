/*
 * Arms one timer at start; when it fires, the game is sent on to the splash and the event is
 * reported.
 */
#include "game/top/flow/LoadingSplashSceneFirst.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void LoadingSplashSceneFirst::start() {
    invoke("safetyLoadFirstScene", safetyDelay, [this] { safetyLoadFirstScene(); });
}

void LoadingSplashSceneFirst::safetyLoadFirstScene() {
    spdlog::warn("LoadingSplashSceneFirst.safetyLoadFirstScene: no cloud answer in time; on to the splash");
    if (GameManager* manager = GameManager::Instance())
        manager->goToScene(static_cast<int>(GameManager::sceneName::SplashyFirst));
    // Reported after the scene request, so a missing cloud hub costs only the event.
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(safetyEvent, "", 0);
}

} // namespace paw
