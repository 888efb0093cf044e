/*
 * Turns the current experience into a level on enabling, hands it to the object carried between
 * scenes, then schedules the scene change.
 */
#include "game/rewards/goToMemoriesOnNewLevel.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void goToMemoriesOnNewLevel::onEnable() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    const int level = info->getcurrentlevel(info->getCurrentXpInt());
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->saveNewMemoryLevel(level);
    // Level 20 still jumps; from 21 on the level is saved but the player stays.
    if (level <= lastMemoryLevel) invoke("goToNewMemory", jumpDelay, [this] { goToNewMemory(); });
}

void goToMemoriesOnNewLevel::goToNewMemory() {
    if (GameManager* manager = GameManager::Instance())
        manager->goToScene(static_cast<int>(GameManager::sceneName::Memories));
}

} // namespace paw
