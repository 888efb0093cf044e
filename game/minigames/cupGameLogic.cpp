/*
 * Runs a level of the cup game as a chain of named timers in which one step starts the next. The
 * shuffle draws random clips and works out its own end from their lengths and the animator speed,
 * then selectTheCatCup opens the pick. A right pick drops coins and XP into the basket, raises the
 * level and leads to the crane; a wrong one leads to the ad check and the end of the run. Both
 * pass through goBackToNeutral, whose cup movement lateUpdate carries out.
 */
#include "game/minigames/cupGameLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerCup.hpp"
#include "game/ads/listeners/interstitialListenerCupGame.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/care/needs/decrementStatsTest.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/minigames/cup/CupUi.hpp"
#include "game/minigames/cup/dropCoinsAndCopy.hpp"
#include "game/minigames/cup/onTouchCupListener.hpp"
#include "game/minigames/cupGameDogLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>

namespace paw {

using cupUi::animatorOf;
using cupUi::setText;
using cupUi::trigger;

namespace {
// pickClip draws from 1 to this number and goBackToNeutral clears the same range; the animator
// needs a parameter and a clip for every number in it.
constexpr int kClipVariants = 5;
constexpr int kCupDailyBonus = 9;
constexpr int kCupXpScene = 8;
constexpr int kFunStat = 4;
constexpr const char* kPlayDailyTask = "playwithyourpetch";
// Where the cups stand between shuffles: the ball's cup in the middle.
constexpr engine::Vector3 kCup1Home{0, 0, 0}, kCup2Home{3, 0, 0}, kCup3Home{-3, 0, 0};
} // namespace

const LanguageChangeClass* cupGameLogic::texts() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->languagechangeclass.get() : nullptr;
}

std::string cupGameLogic::language() const {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->returnLanguage() : std::string();
}

// Cancels a waiting timer of the same name first, so a step asked for twice runs once, counted
// from the later request.
void cupGameLogic::restartTimer(std::string_view name, float delay, void (cupGameLogic::*method)()) {
    cancelInvoke(name);
    invoke(std::string(name), delay, [this, method] { (this->*method)(); });
}

// Many of these are used without a null test. eventInfoLogicS, setStatsFromDiffScenes and puffFab
// are not listed, and the code tests them before use.
void cupGameLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("CupCatAnimator", CupCatAnimator);
    needs.need("cup1", cup1);
    needs.need("cup2", cup2);
    needs.need("cup3", cup3);
    needs.need("cup1Sprite", cup1Sprite);
    needs.need("stools", stools);
    needs.need("cloudyAnimator", cloudyAnimator);
    needs.need("textCloudy", textCloudy);
    needs.need("startButton", startButton);
    needs.need("claimButton", claimButton);
    needs.need("startButtonText", startButtonText);
    needs.need("claimButtonText", claimButtonText);
    needs.need("lvlText", lvlText);
    needs.need("MakeAchoice_NextLevel", MakeAchoice_NextLevel);
    needs.need("WarningLooseItems_NOFF", WarningLooseItems_NOFF);
    needs.need("looseItemsTxt", looseItemsTxt);
    needs.need("keepItemsTxt", keepItemsTxt);
    needs.need("coonObject", coonObject);
    needs.need("EndUi", EndUi);
    needs.need("coinParent", coinParent);
    needs.need("setCoinsDrop", setCoinsDrop);
    needs.need("boxBuilderGameS", boxBuilderGameS);
    needs.need("videoLogicScript", videoLogicScript);
    needs.need("backgroundPlayer", backgroundPlayer);
    needs.need("cameraMainCam", cameraMainCam);
    needs.need("cameraMainObject", cameraMainObject);
    needs.need("canvasBack", canvasBack);
    needs.need("canvasCupGame", canvasCupGame);
    needs.need("mixDrumsSfx", mixDrumsSfx);
    needs.need("loungeSfx", loungeSfx);
    needs.need("coinWalkLogicS", coinWalkLogicS);
    needs.need("adNetworkListener", adNetworkListener);
    needs.need("sceneTransitions", sceneTransitions);
}

void cupGameLogic::say(std::string_view line) {
    cloudyAnimator->setTrigger("newsay");
    setText(textCloudy.get(), std::string(line));
}

void cupGameLogic::start() {
    startedSpeed = speed;
    loungeSfx->play();
    // The remote step waits for the first end of a run; the first run keeps the scene's.
    const float remote = ReturnInfo::E3getFloat(remoteSpeedKey);
    speedMultiplyerStarted = remote > 0 ? remote : speedMultiplyer;
    setText(startButtonText.get(), playText);
    setText(lvlText.get(), welcomeLevelText);
    trigger(startButton.get(), "in");
    const std::string lang = language();
    if (const LanguageChangeClass* t = texts()) say(t->cupgamesayexciting(lang));
    // stopCraneGame sends the camera back here, so it has to be read before the first crane phase
    // moves it.
    cameraOriginalPos = cameraMainObject->transform().position();
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        hub->dailyBonusSetDone(kCupDailyBonus);
        if (hub->languageClassExtra) {
            setText(keepItemsTxt.get(), std::string(hub->languageClassExtra->translateKeepLoose(lang, 1)));
            setText(looseItemsTxt.get(), std::string(hub->languageClassExtra->translateKeepLoose(lang, 2)));
        }
    }
}

void cupGameLogic::startLevel1() {
    // A new run empties the basket, while higher levels add to it. Level 0, left by
    // giveRewardItemsInListOnWatchedAd, counts as a new run and becomes 1 in showLevelText.
    if (currentLevel <= 1) {
        setCoinsDrop->deleteAllCoinsAndXp();
        coinsRemoved = xpRemoved = coinsLeft = xpHolderTogether = 0;
    }
    // Lets this level's rewards be paid when the player leaves; a claim sets it to true so that
    // leaving pays nothing more.
    hasClaimedHalfReward = false;
    boxBuilderGameS->setGameParameters(boxBuilderGame::cupgame, 3, 1, cameraMainCam.get());
    interstitialShowA = false;
    interstitialListenerCupGame::endedOnce = false;
    interstitialListenerCupGame::requestOnce = false;
    if (const LanguageChangeClass* t = texts()) say(t->cupgamesaynext(language()));
    if (claimButton->activeSelf() && currentLevel > 1) trigger(claimButton.get(), "click");
    showLevelText();
    // With startJumpMixingLevel at 5, levels 1 to 5 take the plain shuffle and level 6 is the
    // first with the stools and the extra clip.
    if (currentLevel > startJumpMixingLevel) {
        stools->setActive(true);
        trigger(stools.get(), "in");
        restartTimer("startMixing2", levelStartDelay, &cupGameLogic::startMixing2);
    } else {
        restartTimer("startMixing", levelStartDelay, &cupGameLogic::startMixing);
    }
}

void cupGameLogic::showLevelText() {
    if (currentLevel == 0) currentLevel = 1;
    setText(lvlText.get(), "lvl." + std::to_string(currentLevel));
    trigger(&lvlText->gameObject(), "start");
}

// A drawn 3 with "second" sets second3 and returns the length of that clip. Callers divide the
// length by the speed it plays at. Bools set here stay on until goBackToNeutral clears them.
float cupGameLogic::pickClip(std::string_view parameter, bool asTrigger, std::string_view clip) {
    const std::string n = std::to_string(engine::Random::range(1, kClipVariants + 1));
    if (asTrigger)
        CupCatAnimator->setTrigger(std::string(parameter) + n);
    else
        CupCatAnimator->setBool(std::string(parameter) + n, true);
    return CupCatAnimator->clipLength(std::string(clip) + n);
}

void cupGameLogic::beginMix() {
    if (!mixDrumsSfx->isPlaying()) mixDrumsSfx->play();
    timeAnimation = timeAnimation2 = timeAnimation3 = 0;
    cup1Sprite->setActive(true);
    // Raised before the clips start: from 1 with a step of 0.1, level 1 already plays at 1.1 and
    // level 2 at 1.2. The timers divide by this same value, so it must not change until the
    // shuffle ends.
    speed += speedMultiplyer;
    CupCatAnimator->setSpeed(speed);
    timeAnimation = pickClip("first", true, "first");
}

void cupGameLogic::startMixing() {
    beginMix();
    timeAnimation2 = pickClip("second", false, "second");
    // Picking opens when both clips have run out. Clips of 2.2 and 3.3 seconds at speed 1.1 take 2
    // + 3 = 5 seconds.
    restartTimer("selectTheCatCup", timeAnimation / speed + timeAnimation2 / speed, &cupGameLogic::selectTheCatCup);
}

void cupGameLogic::startMixing2() {
    beginMix();
    timeAnimation3 = pickClip("mix", false, "Mix");
    // Covers the intro and the extra clip; setMixTimeAfterMix times the last one. At speed 1.5, a
    // 3 second intro and an 8 second mix take 3 / 1.5 + 8 / 4 = 4 seconds.
    restartTimer("setMixTimeAfterMix", timeAnimation / speed + timeAnimation3 / (speed + mixSpeedBonus),
                 &cupGameLogic::setMixTimeAfterMix);
}

void cupGameLogic::setMixTimeAfterMix() {
    timeAnimation2 = pickClip("second", false, "second");
    restartTimer("selectTheCatCup", timeAnimation2 / speed, &cupGameLogic::selectTheCatCup);
}

void cupGameLogic::selectTheCatCup() {
    mixDrumsSfx->stop();
    trigger(stools.get(), "out");
    if (const LanguageChangeClass* t = texts()) say(t->cupgamesaywhichone(language()));
    videoLogicScript->stopMixingAndWait();
    onTouchCupListener::selectChoiceEnabled = true;
}

void cupGameLogic::RightChoice() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) {
        hub->saveSharedPrefInt(kPlayDailyTask);
        // Asked for before currentLevel goes up, so the coins are those of the level just won.
        // Without a hub giveCoinsInt keeps its earlier value.
        giveCoinsInt = hub->rewardCoinsAmountGet(coinsRewardId, currentLevel);
        hub->setCraneReward(1, giveCoinsInt, true);
    }
    restartTimer("goCoinsGo", coinsDelay, &cupGameLogic::goCoinsGo);
    choicePassRightWrong = true;
    currentLevel += 1;
    boxBuilderGameS->rewardComplexity = currentLevel;
    restartTimer("goBackToNeutral", neutralDelay, &cupGameLogic::goBackToNeutral);
    restartTimer("sayWin", sayDelay, &cupGameLogic::sayWin);
}

// Runs coinsDelay after RightChoice, when currentLevel is already the next one. xpHolderTogether
// sums the XP of the whole run, and the payout at its end starts from that sum.
void cupGameLogic::goCoinsGo() {
    setCoinsDrop->makeThisManyCoins(giveCoinsInt, 0);
    ReturnInfo* hub = ReturnInfo::Instance();
    const int xp = hub ? hub->getXpBalance(kCupXpScene, 0, false, currentLevel, 0) : 0;
    xpHolderTogether += xp;
    // One token stands for one XP.
    setCoinsDrop->makeThisManyXps(xp, 0.1f);
}

void cupGameLogic::sayWin() {
    if (const LanguageChangeClass* t = texts()) say(t->cupgamesaywin(language()));
    // The wait grows with the number of coins, so the crane does not start while they still drop:
    // 10 coins give 3 + 10 * 0.2 + 1 = 6 seconds.
    restartTimer("startCraneGame", setDelay + craneCoinDelay * static_cast<float>(giveCoinsInt) + craneExtraDelay,
                 &cupGameLogic::startCraneGame);
}

// The run ends through wrongSay and showAds, 2 + 2.5 seconds after the pick; goBackToNeutral comes
// between them at 4 seconds.
void cupGameLogic::WrongChoice() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt(kPlayDailyTask);
    choicePassRightWrong = false;
    restartTimer("goBackToNeutral", neutralDelay, &cupGameLogic::goBackToNeutral);
    restartTimer("wrongSay", sayDelay, &cupGameLogic::wrongSay);
}

void cupGameLogic::wrongSay() {
    restartTimer("showAds", adsDelay, &cupGameLogic::showAds);
    if (const LanguageChangeClass* t = texts()) say(t->cupgamesayloose(language()));
}

// The run is closed at the end whether an ad was shown or not. If the first network has none
// loaded, it is asked to preload one instead.
void cupGameLogic::showAds() {
    AdsNetwork* ads = AdsNetwork::instance;
    if (ads && ads->shouldShowAdd() && ReturnInfo::checkForInternet()) {
        AdsNetOneInterstitial* first = AdsNetOneInterstitial::instance;
        if (first && first->isInterstitalLoaded()) {
            adNetworkListener->setEnabled(true);
            interstitialShowA = true;
            if (ReturnInfo* hub = ReturnInfo::Instance()) hub->showInterstitialAd(std::string(failedPlacement), false);
        } else if (first) {
            first->justPreloadInterstitialAd(std::string(failedPlacement));
        }
    }
    claimPrizeAndStopGame();
    cancelInvoke("showAds");
}

void cupGameLogic::goBackToNeutral() {
    if (const LanguageChangeClass* t = texts()) say(t->cupgamerestart(language()));
    CupCatAnimator->setTrigger("restart");
    for (int i = 1; i <= kClipVariants; ++i) {
        CupCatAnimator->setBool("second" + std::to_string(i), false);
        CupCatAnimator->setBool("mix" + std::to_string(i), false);
    }
    // The cups start from wherever the shuffle left them; clearing movedToPositionTransform lets
    // lateUpdate move them home.
    startPos = cup1->transform().localPosition();
    startPos1 = cup2->transform().localPosition();
    startPos2 = cup3->transform().localPosition();
    endPos = kCup1Home;
    endPos1 = kCup2Home;
    endPos2 = kCup3Home;
    currentLerpTime = 0;
    movedToPositionTransform = false;
    // selectTheCatCup also sends "out" on levels without stools, and a trigger left waiting could
    // fire at their next entry.
    if (engine::Animator* a = animatorOf(stools.get())) a->resetTrigger("out");
    restartTimer("StartNextOrRestartGame", setDelay + 1, &cupGameLogic::StartNextOrRestartGame);
}

void cupGameLogic::StartNextOrRestartGame() {
    if (choicePassRightWrong) {
        MakeAchoice_NextLevel->setActive(true);
        startButton->setActive(true);
        trigger(startButton.get(), "inCup");
        claimButton->setActive(true);
        setText(claimButtonText.get(), "Claim Prize");
        trigger(claimButton.get(), "in");
        setText(startButtonText.get(), "Start level " + std::to_string(currentLevel));
    }
    if (!loungeSfx->isPlaying() && !interstitialShowA) loungeSfx->play();
    if (setStatsFromDiffScenes) setStatsFromDiffScenes->setStatsCallThisFromScript(kFunStat, funPerChoice, true);
}

void cupGameLogic::lateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (!movedToPositionTransform) {
        // Capped at lerpTime so that the last step lands exactly on the home position. With
        // lerpTime 0.5, 0.1 seconds give t = 0.2, and a cup going from x = -3 to 3 stands at -1.8.
        // A lerpTime of 0 jumps home at once.
        currentLerpTime = std::min(currentLerpTime + dt, lerpTime);
        const float t = lerpTime > 0 ? currentLerpTime / lerpTime : 1;
        cup1->transform().setLocalPosition(engine::Vector3::lerp(startPos, endPos, t));
        cup2->transform().setLocalPosition(engine::Vector3::lerp(startPos1, endPos1, t));
        cup3->transform().setLocalPosition(engine::Vector3::lerp(startPos2, endPos2, t));
        movedToPositionTransform = t >= 1;
    }
    // Linear from the size changeCameraSize read to its target: from 6 to 7.5 the half-way size is
    // 6.75. The frame that reaches t = 1 still writes the size before the flag goes off.
    if (changingCameraSize) {
        const float t = std::min((engine::Time::time() - timeStart) / cameraTime, 1.0f);
        cameraMainCam->setOrthographicSize(cameraSizeActual + (cameraSizeToGo - cameraSizeActual) * t);
        changingCameraSize = t < 1;
    }
}

void cupGameLogic::setSortingOrderRnadom() {
    if (auto* sprite = cup1Sprite->getComponent<engine::SpriteRenderer>()) sprite->setSortingOrder(-1);
}

} // namespace paw
