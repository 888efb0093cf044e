/*
 * Gives scene objects one method per destination. Most pass a fixed scene id through goTo to the
 * GameManager, while the skate level and the real walk use manager methods of their own. The
 * landscape return and the home's re-creation run on timers, and the latter loads its scene
 * through the world directly, not through the manager.
 */
#include "game/core/flow/SceneTransitions.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

namespace {
using S = GameManager::sceneName;
constexpr float kRotateDelay = 0.3f;
constexpr float kAfterRotateDelay = 0.5f;
constexpr float kRecreateDelay = 0.5f;
} // namespace

void SceneTransitions::goTo(int sceneId) {
    // Without a manager the request is dropped; nothing is queued for later.
    if (GameManager* manager = GameManager::Instance()) manager->goToScene(sceneId);
}

void SceneTransitions::goToMain() {
    goTo(static_cast<int>(S::MainActivity));
}
void SceneTransitions::goToNewBreedOrFirst() {
    goTo(static_cast<int>(S::MainActivity));
}
void SceneTransitions::goToMatchGame() {
    goTo(static_cast<int>(S::MatchGame));
}
void SceneTransitions::goToWalkGameLobby() {
    goTo(static_cast<int>(S::SkateGameLobby));
}
void SceneTransitions::goToMemories() {
    goTo(static_cast<int>(S::Memories));
}
void SceneTransitions::goToCupGame() {
    goTo(static_cast<int>(S::CupGame));
}
void SceneTransitions::goToBreedChoice() {
    goTo(static_cast<int>(S::BreedChoice));
}
void SceneTransitions::goToMainFromRealWalkScript() {
    goTo(static_cast<int>(S::WalkReal));
}

void SceneTransitions::startWalkGame(int chooseLevel) {
    if (GameManager* manager = GameManager::Instance()) manager->goToSceneSkateLevel(chooseLevel);
}

void SceneTransitions::goToMemoriesFromDailyActivities() {
    // While the dog tutorial runs the click does nothing, so neither the scene nor the carried
    // intent changes.
    if (DogPlayLogic::tutorialRunning) return;
    goTo(static_cast<int>(S::Memories));
    // Read when the memories scene starts, 0.65 s from now.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance())
        carried->sceneIntentInt = static_cast<int>(BetweenScenesSave::sceneIntent::dailyActivitesMemoryClick);
}

void SceneTransitions::goToRealWalkGame() {
    if (GameManager* manager = GameManager::Instance()) manager->goToRealWalkFromMain();
}
void SceneTransitions::goToMainFromRealWalk() {
    if (GameManager* manager = GameManager::Instance()) manager->goToMainFromRealWalk();
}
void SceneTransitions::goToMainFromPortrait() {
    goToMainFromRealWalk();
}

// Turns the screen before changing scene: the rotation is set after 0.3 s and the home requested
// 0.5 s later, 0.8 s in all, so the turn has time to happen under the old scene.
void SceneTransitions::niceOrientationTransition() {
    invoke("rotateScreen", kRotateDelay, [this] { rotateScreen(); });
}

void SceneTransitions::rotateScreen() {
    // Portrait is ruled out before auto-rotation is switched on, so the device's position cannot
    // pick it. LandscapeLeft is set last and is the orientation finally asked for.
    engine::Screen::setAutorotateToLandscapeLeft(true);
    engine::Screen::setAutorotateToLandscapeRight(true);
    engine::Screen::setAutorotateToPortrait(false);
    engine::Screen::setAutorotateToPortraitUpsideDown(false);
    engine::Screen::setOrientation(engine::ScreenOrientation::AutoRotation);
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    invoke("goToMain", kAfterRotateDelay, [this] { goToMain(); });
}

void SceneTransitions::recreateMainSceneOnCancelTask() {
    invoke("delayrecreateOnTaskCancel", kRecreateDelay, [this] { delayrecreateOnTaskCancel(); });
}

void SceneTransitions::delayrecreateOnTaskCancel() {
    // Loading by name skips goToScene and whatever it would do around a change.
    world().loadScene(sceneNames::MainActivity);
}

} // namespace paw
