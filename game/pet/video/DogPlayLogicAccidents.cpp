/*
 * Picks what follows the pet's intro: a discipline game, a pending accident or the normal hub, and
 * also runs the rate prompt. poopyGameHave marks an accident as pending, and plsRateUs holds
 * accidents back while a rating is being asked for. An accident goes through sayAccident and then
 * showPoopGame or showLooGame, which lock the room switcher; onEndPooGame or onEndLooGame clears
 * the flag and unlocks it.
 */
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "game/care/accidents/EndGamePoop.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {
constexpr int kLivingRoom = 1;
constexpr int kPoopGame = 1;
constexpr int kRatePromptLine = 6;
constexpr int kAccidentAchievement = 12;
} // namespace

// ---- rate prompt ----

void DogPlayLogic::setRateBool() {
    plsRateUs = true;
}

void DogPlayLogic::plsRateMe() {
    dogReactsToTalkS->stopWhineSystem();
    plsRateUsObject->setActive(true);
    willYouBuyReaction(kRatePromptLine);
    switchHousesLogicS->setClickableSwitcher(false);
    // The wait is the prompt's clip length in seconds plus followUpDelay. With onFrameTime at
    // 0.04, a clip of 60 frames gives 2.4 s plus that delay.
    startSequence(welcomeAfterSetRateMe(static_cast<float>(willyoubuylength - willyoubuystartat) *
                                            static_cast<float>(onFrameTime) +
                                        followUpDelay));
}

engine::Sequence DogPlayLogic::welcomeAfterSetRateMe(float wait) {
    co_await engine::wait(wait);
    welcomeDelayedStuffBackRateMe();
}

void DogPlayLogic::welcomeDelayedStuffBackRateMe() {
    // While the crane game runs, none of the steps below happen, so the button, the accident flag
    // and the whining stay as they are.
    if (cancelMiniGameS->isCraneGameRunning()) return;
    touchDisable->setActive(true);
    actionButtonToNormalResetTotal();
    // Dropping the pending accident keeps a later startPooOrLooGameIntent from starting one, since
    // that needs the value 1.
    poopyGameHave = 0;
    dogReactsToTalkS->setWhineSystemNow();
    switchHousesLogicS->setClickableSwitcher(true);
}

// ---- accidents and discipline ----

void DogPlayLogic::startAfterIntroPetPooOrDiscipline() {
    if (disciplineTimeGamesS->shouldStartDisciplineGame()) {
        // Discipline takes precedence over a pending accident. These queued calls would otherwise
        // fire into the game: delayCall hides the hub buttons and actionButtonResetWelcome brings
        // them back.
        cancelInvoke("plsRateMe");
        cancelInvoke("actionButtonResetWelcome");
        cancelInvoke("delayCall");
        dogReactsToTalkS->cancelInvokeWhineSystemNow();
        dogReactsToTalkS->sayDoggoDiscipline();
        disciplineTimeGamesS->setForDisciplineChoice();
        return;
    }
    if (poopyGameHave == 1) {
        const int draw = engine::Random::range(1, 5);
        // Accidents start only in the living room and never over the rate prompt. The flag stays
        // at 1 here, so the accident remains pending.
        if (roomPosition() != kLivingRoom || plsRateUs) {
            switchHousesLogicS->setClickableSwitcher(true);
            return;
        }
        callShowHideButtons->setBtnsForPooLooGame(false);
        // A queued reset must not bring the normal hub back during the game.
        // actionButtonResetWelcome holds itself back only while the poop object is shown, so the
        // loo game depends on this cancel.
        cancelInvoke("actionButtonResetWelcome");
        cancelInvoke("actionButtonResetInMain");
        sayAccident();
        // Only a draw of 1 gives the loo game; every other draw gives the poop game.
        if (draw == 1) {
            showLooGame();
            callShowHideButtons->setActionBtnBusy();
        } else {
            showPoopGame();
        }
        return;
    }
    actionButtonResetWelcome();
    dogReactsToTalkS->setWhineSystemNow();
    switchHousesLogicS->setClickableSwitcher(true);
    if (!tutorialRunning) callShowHideButtons->setAllButtonsClickable();
    // The hub may be absent, in which case the level 1 ribbon hint is skipped.
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->currentLevelGet() == 1) tutorialLogicS->showRibbonClick();
}

// Starts a chosen accident, but only if one is pending and no rating is being asked for. The value
// 1 shows the poop game and any other value, such as 2, the loo game.
void DogPlayLogic::startPooOrLooGameIntent(int pooLoo) {
    cancelInvoke("actionButtonResetWelcome");
    cancelInvoke("actionButtonResetInMain");
    if (poopyGameHave != 1 || plsRateUs) return;
    sayAccident();
    if (pooLoo == kPoopGame)
        showPoopGame();
    else
        showLooGame();
}

// Starts an accident without asking whether poopyGameHave is set. Stopping the sequences first
// also ends a waiting welcomeAfterSetRateMe, which would otherwise reset the button in the middle
// of the game.
void DogPlayLogic::startPooOrLooGameCancelTask() {
    stopAllSequences();
    cancelInvoke("actionButtonResetWelcome");
    cancelInvoke("actionButtonResetInMain");
    actionButtonBusyFlee();
    const int draw = engine::Random::range(1, 3);
    if (plsRateUs) {
        switchHousesLogicS->setClickableSwitcher(true);
        return;
    }
    sayAccident();
    if (draw == 1)
        showLooGame();
    else
        showPoopGame();
}

void DogPlayLogic::onEndPooGame() {
    device::saveFile().saveInt(poopGameKey, 0);
    // The saved value and the flag in memory are cleared together. Until the flag is 0,
    // actionButtonResetInMain refuses to restore the button.
    poopyGameHave = 0;
    switchHousesLogicS->setClickableSwitcher(true);
    callShowHideButtons->setBtnsForPooLooGame(true);
    achievement(kAccidentAchievement);
}

void DogPlayLogic::onEndLooGame() {
    // Both accidents share one saved key, flag and achievement, so the loo ending reuses the poop
    // ending and adds only the touch object.
    onEndPooGame();
    touchDisable->setActive(true);
}

bool DogPlayLogic::isPooLooGameRunning() const {
    return accidentShown() || (looGame_NOFF->activeInHierarchy());
}

void DogPlayLogic::sayAfterTime2() {
    dogReactsToTalkS->poopcleanIt2();
}

void DogPlayLogic::sayAccident() {
    // Whining stops first so that it does not run into the two accident lines; the second follows
    // after pleaseCleanItDelay seconds.
    dogReactsToTalkS->stopWhineSystem();
    dogReactsToTalkS->poopEmbarased1();
    invoke("sayAfterTime2", pleaseCleanItDelay, [this] { sayAfterTime2(); });
}

void DogPlayLogic::showPoopGame() {
    poopGameObject->setActive(true);
    if (auto* game = poopGameObject->getComponent<EndGamePoop>()) game->startGamePoops();
    // The switcher stays locked until an ending such as onEndPooGame unlocks it, which keeps the
    // player in the room with the accident.
    switchHousesLogicS->setClickableSwitcher(false);
}

void DogPlayLogic::showLooGame() {
    looGame_NOFF->setActive(true);
    switchHousesLogicS->setClickableSwitcher(false);
}

} // namespace paw
