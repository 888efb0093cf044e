/*
 * Loads scenes straight through the World: the active one again after delayTime for a restart, or
 * the second level at once through goToNextLevel.
 */
#include "game/vehicle/end/restartLevelScene.hpp"

#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"

#include <string>

namespace paw {

void restartLevelScene::restartLevelSceneOnClick() {
    invoke("restartLevelSceneOnClick", delayTime, [this] {
        engine::World& w = world();
        w.loadScene(w.sceneIndex(w.activeSceneName()));
    });
}

void restartLevelScene::goToNextLevel() {
    world().loadScene(std::string(sceneNames::WalkGameLevel) + "2");
}

} // namespace paw
