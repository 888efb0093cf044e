/*
 * Stores which level the lobby should announce, then opens the lobby, both after a short delay.
 */
#include "game/vehicle/end/goToNextLevelWalk.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/vehicle/end/EndLogic.hpp"

namespace paw {

void goToNextLevelWalk::restartLevelSceneOnClick() {
    invoke("restartLevelSceneOnClick", delayTime, [this] {
        const EndLogic* panel = gameObject().getComponentInParent<EndLogic>();
        const int level = panel ? panel->levelSceneGet() : 0;
        // Stored before the scene change so that the lobby finds it. Level 3 stores 4 and level 9
        // stores afterLastLevel; with no EndLogic among the parents the level is 0 and 1 is
        // stored.
        if (BetweenScenesSave* between = BetweenScenesSave::Instance())
            between->skateLevelToOpen = level >= 1 && level < lastLevel ? level + 1
                                        : level == lastLevel            ? afterLastLevel
                                                                        : 1;
        if (GameManager* manager = GameManager::Instance())
            manager->goToScene(static_cast<int>(GameManager::sceneName::SkateGameLobby));
    });
}

} // namespace paw
