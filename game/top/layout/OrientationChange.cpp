/*
 * Moves the player between the main scene, the walk game and the Quibbo game, turning the screen
 * on the way. Each move covers the screen with an image, turns it after a short delay, and asks
 * GameManager for the new scene after another. isMain tells which side the object is on, so the
 * same methods serve for leaving and for coming back.
 */
#include "game/core/layout/OrientationChange.hpp"

#include "engine/objects/Screen.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/vehicle/iterateInstanceWalked.hpp"

namespace paw {

namespace {
constexpr float rotateDelay = 0.3f;
// Counted from the turn, not from the start: the scene change comes about 0.3 + 0.5 = 0.8 seconds
// after the image is shown.
constexpr float loadDelay = 0.5f;
} // namespace

// True means the caller still has to schedule its own turn. False means this isn't the main scene
// and the way back to main is already scheduled, so a second turn must not be added.
bool OrientationChange::leaveHome() {
    objectSwitch::show(fullScreenOrientChangeImage);
    if (!isMain) {
        invoke("rotateScreenToMain", rotateDelay, [this] { rotateScreenToMain(); });
        return false;
    }
    // Has to be stored before the scene changes, for use on the return. The coin number is the
    // balance without coins still in the air.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) {
        carried->sceneIntentInt =
            static_cast<int>(BetweenScenesSave::sceneIntent::goBackToYourRoomAndOpenGameSelect);
        if (ReturnInfo* hub = ReturnInfo::Instance())
            carried->setAmountOfCoinsBeforeGame(hub->getCoinNumber());
    }
    return true;
}

void OrientationChange::niceOrientationTransition() {
    if (leaveHome()) invoke("rotateScreenToWalkGame", rotateDelay, [this] { rotateScreenToWalkGame(); });
}

void OrientationChange::niceOrientationTransitionGoToQuibboGame() {
    if (leaveHome()) invoke("rotateScreenToQuibboGame", rotateDelay, [this] { rotateScreenToQuibboGame(); });
}

void OrientationChange::realWalkGoToMain() {
    // The walk's result is saved before anything turns.
    if (iterateInstanceWalked) {
        iterateInstanceWalked->saveCoinsOnExit();
        iterateInstanceWalked->saveMinutesWalkedToday();
    }
    objectSwitch::show(fullScreenOrientChangeImage);
    invoke("rotateScreenToMain", rotateDelay, [this] { rotateScreenToMain(); });
}

// Goes on to goToMainScene despite the destination: with isMain set, that method leads to the
// walk.
void OrientationChange::rotateScreenToWalkGame() {
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    invoke("goToMainScene", loadDelay, [this] { goToMainScene(); });
}

void OrientationChange::rotateScreenToQuibboGame() {
    // While the tutorial runs, zaru is left in place.
    if (lerpingGlobal* fx = lerpingGlobal::Instance(); fx && !fx->checkIfTutorialIsRunning())
        fx->zaruScriptGet().zaruGoOutAndDisable();
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    invoke("goToQuibboGameScene", loadDelay, [this] { goToQuibboGameScene(); });
}

// The allowed directions are set before the orientation. LandscapeLeft then turns the screen at
// once, and AutoRotation afterwards lets it follow the device between the two landscape sides; in
// the other order the screen would stay fixed on the left.
void OrientationChange::rotateScreenToMain() {
    engine::Screen::setAutorotateToLandscapeLeft(true);
    engine::Screen::setAutorotateToLandscapeRight(true);
    engine::Screen::setAutorotateToPortrait(false);
    engine::Screen::setAutorotateToPortraitUpsideDown(false);
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::setOrientation(engine::ScreenOrientation::AutoRotation);
    invoke("goToMainScene", loadDelay, [this] { goToMainScene(); });
}

// The direction depends on isMain alone, not on which rotate method led here.
void OrientationChange::goToMainScene() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    if (isMain)
        manager->goToRealWalkFromMain();
    else
        manager->goToMainFromRealWalk();
}

void OrientationChange::goToQuibboGameScene() {
    if (GameManager* manager = GameManager::Instance()) manager->goToQuibboFromMain();
}

} // namespace paw
