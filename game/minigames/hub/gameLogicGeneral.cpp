/*
 * Starts the mini games from the play window, with every start passing through startWithEnergy
 * first. Games with a scene of their own go on through startScene to GameManager, while the two
 * that turn the screen go through turnScreenInto. A refused start ends in dontHaveEnoughEnergy,
 * which closes the window and shows the no-energy display. What the next scene needs to know is
 * left in BetweenScenesSave before the change.
 */
#include "game/minigames/hub/gameLogicGeneral.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/layout/OrientationChange.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
using S = GameManager::sceneName;

void hideHand() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
}

void stopPresses(const engine::Ref<engine::GameObject>& button) {
    if (auto* b = button ? button->getComponent<engine::Button>() : nullptr) b->setInteractable(false);
}
} // namespace

void gameLogicGeneral::onEnable() {
    // The button shows only for a stored puzzle version above 0; a missing key reads as 0 and
    // hides it.
    if (puzzleGameBtn) puzzleGameBtn->setActive(ReturnInfo::E3getInt(keys::puzzleVersion, 0) > 0);
}

void gameLogicGeneral::onDisable() {
    objectSwitch::fire(energyStatAnimator, "reset");
}

bool gameLogicGeneral::startWithEnergy(bool keepsCoins) {
    BetweenScenesSave* between = BetweenScenesSave::Instance();
    // A missing BetweenScenesSave is treated like a tired pet, so no game starts without a place
    // to keep the return intent.
    if (!between || !between->hasEnoughEnergy()) {
        dontHaveEnoughEnergy();
        return false;
    }
    // Set before any scene change, so that coming back can lead to the room with the game choice
    // open.
    between->sceneIntentInt =
        static_cast<int>(BetweenScenesSave::sceneIntent::goBackToYourRoomAndOpenGameSelect);
    // With keepsCoins false the hub stays null and the previously kept balance is left untouched.
    if (ReturnInfo* hub = keepsCoins ? ReturnInfo::Instance() : nullptr)
        between->setAmountOfCoinsBeforeGame(hub->getCoinNumber());
    return true;
}

void gameLogicGeneral::startScene(int scene) {
    if (!startWithEnergy(true)) return;
    if (GameManager* manager = GameManager::Instance()) manager->goToScene(scene);
}

void gameLogicGeneral::onAdventuresSkateClick() {
    startScene(static_cast<int>(S::SkateGameLobby));
}

void gameLogicGeneral::onMatchGameClick() {
    startScene(static_cast<int>(S::MatchGame));
}

void gameLogicGeneral::onFindTheBallGame() {
    startScene(static_cast<int>(S::CupGame));
}

// The member pointers pick which turn to run and which home button to lock, so both callers share
// the same energy check and order of steps.
void gameLogicGeneral::turnScreenInto(void (OrientationChange::*turn)(),
                                      engine::Ref<engine::GameObject> MainButtonsLogic::*button,
                                      bool keepsCoins) {
    hideHand();
    if (!startWithEnergy(keepsCoins)) return;
    if (!orientationChangeS) {
        spdlog::error(
            "gameLogicGeneral.turnScreenInto: no screen turn in this scene; the game does not start");
        return;
    }
    ((*orientationChangeS).*turn)();
    // Locked only after the turn has begun; a start refused for lack of energy leaves the button
    // usable for another try.
    if (mainBtnsLogicS) stopPresses(mainBtnsLogicS.get()->*button);
}

void gameLogicGeneral::onRealWalkClickDo() {
    turnScreenInto(&OrientationChange::niceOrientationTransition, &MainButtonsLogic::RealWalkB_3, false);
}

void gameLogicGeneral::onQuibboGameClickDo() {
    turnScreenInto(&OrientationChange::niceOrientationTransitionGoToQuibboGame,
                   &MainButtonsLogic::quibboGameBtn, true);
}

void gameLogicGeneral::closeMiniGameChoice() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->zaruForceDisable();
    objectSwitch::fireOn(&gameObject(), "out");
}

void gameLogicGeneral::dontHaveEnoughEnergy() {
    if (mainBtnsLogicS) mainBtnsLogicS->onActionButtonClickHouses();
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->moveZaruAwayIfActive();
    objectSwitch::fireOn(&gameObject(), "out");
    objectSwitch::show(dontHaveEnoughEnergyObj);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (textSetMain && hub && hub->languageClassExtra)
        textSetMain->setText(std::string(hub->languageClassExtra->noEnergyDoggo(hub->returnLanguage())));
    // The "noenergy" trigger is undone by the "reset" that onDisable fires.
    objectSwitch::fire(energyStatAnimator, "noenergy");
    if (dogReactsToTalkS) dogReactsToTalkS->sayIneedSomeSleep();
}

} // namespace paw
