/*
 * Runs the tutorial's start and its endings. prepareForTutorial resets what a first run needs and
 * startTutorialSecond resumes at the checkpoint step. Finished and skipped runs both end in
 * onEndTutorial; an error reaches it through onEndTutorialError and skipTutorialLogic, which first
 * tops up the coins and afterwards changes or restarts the scene. DogPlayLogic::tutorialRunning is
 * shared with the rest of the game: it is raised at the start and lowered when the tutorial ends,
 * stops or finds no checkpoint step.
 */
#include "game/guide/tutorial/StartTutorial.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetOne.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/guide/steps/TutorialSteps.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr int homeScene = 3;
constexpr int memoriesScene = 7;
constexpr int skipCoins = 80;
constexpr float reloadDelay = 2;
constexpr float whineRestartDelay = 1;

void sendEvent(std::string_view name) {
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(name, "", 0);
}
} // namespace

// zaruMainObject is checked before the script is asked for, so callers get null when Zaru is not
// there and must test for it.
zaruTalksMain* StartTutorial::zaru() const {
    lerpingGlobal* global = lerpingGlobal::Instance();
    return global && global->zaruMainObject ? &global->zaruScriptGet() : nullptr;
}

void StartTutorial::prepareForTutorial() {
    DogPlayLogic::tutorialRunning = true;
    ReturnInfo* info = ReturnInfo::Instance();
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!info) return;
    // Only a run at its very beginning resets anything. A run prepared at a later position keeps
    // its snack, needs, stock and experience.
    if (position <= 1) {
        info->setHasSnack(0);
        // A new pet's introduction is never a first run, so it cannot wipe the first pet's
        // progress. Otherwise a saved checkpoint below checkpointStep means that the tutorial has
        // not yet got far enough for its state to be kept.
        const bool firstRun =
            !(carried && carried->newPetIntroShow) &&
            (device::saveFile().loadInt(checkpointKey) < checkpointStep || position > checkpointStep - 1);
        if (firstRun) {
            if (carried) carried->resetPetStats(breeds::borderCollie);
            info->setDefaultStockOnlyOnce();
            ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, breeds::borderCollie), 0);
        } else if (carried && carried->newPetIntroShow) {
            // A newly adopted pet starts from the default needs unless it has its own; the first
            // pet's progress is never touched here.
            const std::string breed = BetweenScenesSave::returnBreed();
            if (!device::saveFile().exists(keys::forBreed(keys::statsOfPet, breed)))
                carried->resetPetStats(breed);
        }
    }
    info->saveStatesPet(1, 0);
    info->setLight(1);
}

void StartTutorial::startTutorialSecond() {
    // Without the checkpoint step there is nothing to resume, so the home buttons are freed and
    // the player can go on. The flag keeps repeated calls from filling the log.
    if (!TutorialSteps::find(checkpointStep)) {
        if (!loggedNoTable_) spdlog::warn("StartTutorial.startTutorialSecond: no step {}", checkpointStep);
        loggedNoTable_ = true;
        releaseHomeButtons();
        return;
    }
    bindReferences();
    if (DogReactsToTalkObject)
        if (auto* talk = DogReactsToTalkObject->getComponent<DogReactsToTalk>()) talk->stopWhineSystem();
    DogPlayLogic::tutorialRunning = true;
    // The step is set before the scene change is requested, so the tutorial already stands at the
    // checkpoint when the memories scene is asked for.
    tutorialPositions(checkpointStep);
    if (GameManager* scenes = GameManager::Instance()) scenes->goToScene(memoriesScene);
}

void StartTutorial::releaseHomeButtons() {
    DogPlayLogic::tutorialRunning = false;
    // Falls back to searching the world when the reference gives no object, because buttons left
    // locked would leave the home unusable.
    engine::GameObject* hubObject = need("ButtonsScript");
    auto* hub = hubObject ? hubObject->getComponent<MainButtonsLogic>()
                          : world().findObjectOfType<MainButtonsLogic>();
    if (!hub) return;
    hub->trippleBtnsClickableSet(true);
    hub->setClickableTrippleBtn(true);
    hub->extraButtonsTutorialClickableSet(true);
}

void StartTutorial::onEndTutorial(bool showText) {
    if (ended()) return;
    // Set before any other work, so a call that comes back here while the ending is in progress
    // does not run it twice.
    ended_ = true;
    if (AdsNetOne::instance) AdsNetOne::instance->setTutoriaDoneIntOnTutDone();
    if (language.empty()) language = guideTexts::language();
    // Drops every pending timer of this component, among them delayed hands and attention repeats,
    // which could otherwise act on a tutorial that is already over.
    cancelInvoke();
    stopAllSequences();
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global) global->playOneShotSfx("ftimebravo", 0.5f);
    zaruTalksMain* guide = zaru();
    if (showText) {
        if (guide) guide->disableObject();
        if (global) {
            engine::GameObject* coins = need("BuyMoreCoins");
            // The text appears at the coin button, or at a fixed place when that button is not
            // linked.
            const engine::Vector3 at = coins ? coins->transform().position() : engine::Vector3{-12.5f, 6, 0};
            const auto* texts = guideTexts::extra();
            global->showText(texts ? std::string(texts->tutorialInteractiveExtra(language, 4))
                                   : std::string(),
                             3, 13, 0.7f, 1.5f, 2, 1, 5, "", at, false, 0, 1.5f);
        }
    } else {
        if (engine::GameObject* voice = world().find("DogReactsToTalk"))
            if (auto* talk = voice->getComponent<DogReactsToTalk>())
                talk->delayedWhineSystem(whineRestartDelay);
        if (guide) guide->zaruGoOutAndDisable();
    }
    DogPlayLogic::tutorialRunning = false;
    // The done flag is saved before the scene objects are restored, so it is already stored if a
    // later step does not complete.
    device::preferences().setInt(doneKey, 1);
    device::preferences().save();
    if (engine::GameObject* video = need("Video_LOGIC"))
        if (auto* pet = video->getComponent<DogPlayLogic>()) pet->onEndTutorialSetAllNormal();
    // Gives touches back to buttons that steps may have locked. ObjDisImgRay ignores null, so a
    // scene that lacks some of them is no problem.
    for (std::string_view name : {"ActivitiesButton", "TripleButtonSettings", "cameraButton", "SpeakButton"})
        ObjDisImgRay(need(name), true);
    if (engine::GameObject* activities = need("ActivitiesButton"))
        if (auto* button = activities->getComponent<engine::Button>()) button->setEnabled(true);
    if (guide) {
        guide->deleteSkipBtn();
        guide->deleteConfirmSkipWindow();
    }
    if (global && global->getCurrentMusicPlaying() == "happyvile") global->stopAudioSourceNow();
    sendEvent(finishedEvent);
    releaseHomeButtons();
    if (engine::GameObject* onCreate = need("OnCreate"))
        if (auto* puzzle = onCreate->getComponent<puzzleCheckLogic>()) puzzle->showPuzzleIfCanNoDelay();
    if (engine::GameObject* coins = need("CoinsAnimate")) {
        // The tutorial held it back; nothing else lets it take touches again.
        ObjDisImgRay(coins, true);
        if (auto* counter = coins->getComponent<coinAnimateGetCoinsLogic>()) counter->updateCoinAmount();
    }
    // Clears the checkpoint so that no later start resumes a finished tutorial.
    device::saveFile().saveInt(checkpointKey, 0);
    // Friend invitations are checked only at home and only when canShowFriendsIfThereAre is set;
    // skipTutorialLogic sets it before it calls this method.
    if (GameManager::getCurrentScene() == homeScene && canShowFriendsIfThereAre &&
        SocialAspectLogic::instance)
        SocialAspectLogic::instance->onEndTutorialCheckIfFriendInvite();
    // Comes last because the calls above still use this component and its references.
    world().destroy(gameObject());
}

void StartTutorial::onEndTutorialError() {
    // The failing step's number is joined to the event name, so it has to be read before the skip
    // below ends the tutorial.
    sendEvent(std::string(errorEvent) + std::to_string(position));
    skipTutorialLogic();
}

void StartTutorial::onSkipBtnShowWindow() {
    if (zaruTalksMain* guide = zaru()) guide->showConfirmSkipWindow();
}

void StartTutorial::skipTutorialLogic() {
    // A skip after the ending must do nothing at all: going on would add coins again and reload
    // the scene.
    if (ended()) return;
    if (CloudGet::instance) CloudGet::instance->showConsentForm();
    canShowFriendsIfThereAre = true;
    if (ReturnInfo* info = ReturnInfo::Instance()) {
        info->safetyDefaultFoodAndCoins();
        // Read after the default food and coins are given, so the top-up counts them. A balance of
        // 30 gets 50 more to reach 80; 80 or above is unchanged.
        const int balance = info->getCoinNumber();
        if (balance < skipCoins) info->coinHandler("+", skipCoins - balance);
    }
    DogPlayLogic::tutorialRunning = false;
    onEndTutorial(true);
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global) global->hideHandHelper();
    GameManager* scenes = GameManager::Instance();
    if (!scenes) return;
    // A skip in the memories scene leads home. Elsewhere the current scene is restarted with a
    // delay of 2, which leaves time for the text that onEndTutorial has just shown.
    if (GameManager::getCurrentScene() == memoriesScene)
        scenes->goToScene(homeScene);
    else
        scenes->restartCurrentScene(reloadDelay);
}

void StartTutorial::stopTutorial() {
    // This only pauses: it neither marks the tutorial as ended nor saves the done flag or destroys
    // the object, so onEndTutorial can still run later.
    DogPlayLogic::tutorialRunning = false;
    if (engine::GameObject* hubObject = need("ButtonsScript"))
        if (auto* hub = hubObject->getComponent<MainButtonsLogic>(); hub && hub->btnMainAnim)
            hub->btnMainAnim->setBool(MainButtonsLogic::stopClicks, false);
    if (engine::GameObject* hand = need("TUTORIAL_Hand"); hand && hand->childCount() > 0)
        if (auto* sprite = hand->child(0).getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
}

} // namespace paw
