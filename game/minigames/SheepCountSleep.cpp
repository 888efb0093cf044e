/*
 * Runs a counting game against a time limit, with sheep to count and wolves to leave alone. A
 * start click derives the pace from the stored level, sets the limit and begins a chain of spawns
 * in which each creature schedules the next. countSheep receives the hits: sheep lower the score,
 * a wolf ends the round. The last sheep, a wolf and the limit all meet in GameOver, where the
 * score alone decides between win and loss. A win measures a new level from the time taken.
 */
#include "game/minigames/SheepCountSleep.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/AdaptiveLevel.hpp"
#include "game/minigames/sheepWolfLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>
#include <string>

namespace paw {

namespace {
constexpr int kNoLevel = 10;
// Seconds allowed per sheep, at the hardest and at the easiest.
constexpr float kFastest = 1.5f, kSlowest = 3;
constexpr int kExtraSheepTimes = 8;
constexpr int kLeastSheep = 20, kMostSheep = 30;
constexpr float kClockRun = 3.5f;

// The falling animations run faster on the harder levels.
float speedOf(int level) {
    switch (level) {
    case 10: return 1.1f;
    case 11: return 1.2f;
    case 12: return 1.4f;
    case 13: return 1.6f;
    case 14: return 1.8f;
    case 15: return 2.0f;
    default: return 1;
    }
}

void play(platform::AudioSourceComponent* sound) {
    if (sound) sound->play();
}
} // namespace

void SheepCountSleep::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("ActivitesButton", ActivitesButton);
    needs.need("startBtn", startBtn);
    needs.need("timesToTryTxt", timesToTryTxt);
    needs.need("animatorClock", animatorClock);
    needs.need("bucketAnimy", bucketAnimy);
    needs.need("counterText", counterText);
}

// Puts the game in its waiting state; nothing spawns and no time runs until the start click. The
// activities button is locked here and released in onDisable.
void SheepCountSleep::onEnable() {
    activitiesClickable(false);
    dogPlayLogicS->apperalItemDown();
    randomEventsLogicS->gameIDpass = RandomEventsLogic::sheepGameID;
    resetClock();
    startBtn->setActive(true);
    timesFailed = 0;
    showTries(timesToTry);
}

void SheepCountSleep::onDisable() {
    activitiesClickable(true);
}

void SheepCountSleep::update() {
    // Follows the clock only while a round runs. Once the flag drops, countTime keeps the moment
    // of the end, from which gameWIN takes the round's length.
    if (countTimeEnabled) countTime = engine::Time::time();
}

void SheepCountSleep::activitiesClickable(bool on) {
    // Also called as the game is switched off, when the scene's teardown may have taken the button.
    if (!ActivitesButton) return;
    if (auto* button = ActivitesButton->getComponent<engine::Button>()) button->setInteractable(on);
}

void SheepCountSleep::showTries(int left) {
    timesToTryTxt->setText(std::to_string(left));
}

void SheepCountSleep::resetClock() {
    animatorClock->play("radialFill", 0);
    animatorClock->setTrigger("restart");
    animatorClock->setSpeed(0);
}

void SheepCountSleep::bucketOff() {
    bucketAnimy->setTrigger("out");
}

// The two restarts differ only in how the events object is prepared, for a random event or for
// sleep.
void SheepCountSleep::restartGame() {
    randomEventsLogicS->prepareForRandomGameGeneral();
    idleAgain();
}

void SheepCountSleep::restartGameForSheepSleep() {
    randomEventsLogicS->countSheepsONfromSleep();
    idleAgain();
}

void SheepCountSleep::idleAgain() {
    endGameFromSwitch();
    startBtn->setActive(true);
    timesFailed = 0;
}

// Stops a round without a result. All pending calls must go: a GameOver left waiting would report
// a loss for a game no longer being played.
void SheepCountSleep::endGameFromSwitch() {
    resetClock();
    countTimeEnabled = false;
    cancelInvoke();
    showTries(timesToTry);
    deleteAllCreated();
}

void SheepCountSleep::cancelGame() {
    endGameFromSwitch();
    ReturnInfo::E3saveInt(keys::sheepFail, 1);
    // Triggers still waiting are cleared before the bucket is switched off, so an old one can't
    // play when the next round brings it in.
    bucketAnimy->resetTrigger("in");
    bucketAnimy->resetTrigger("out");
    bucketAnimy->gameObject().setActive(false);
    randomEventsLogicS->onSheepGameCancelgame();
}

void SheepCountSleep::onStartGameClick() {
    startBtn->setActive(false);
    countTime = 0;
    countTimeEnabled = true;
    timeOnStart = engine::Time::time();
    int level = randomEventsLogicS->getAdaptiveDifficultyLevel(RandomEventsLogic::sheepGameID);
    if (level <= 0) level = kNoLevel;
    // With a divider of 30, level 12 allows 2.5 seconds per sheep; level 30 would allow 1 and is
    // held at 1.5. The level is positive by now, so the division is defined.
    timePerOneSheep = std::clamp(dividerFine / static_cast<float>(level), kFastest, kSlowest);
    adaptiveDifficulty = level;
    animationSpeedModifyer = speedOf(level);
    bucketAnimy->gameObject().setActive(true);
    bucketAnimy->setTrigger("in");
    CountThisMuchSheeps = engine::Random::range(kLeastSheep, kMostSheep);
    score = CountThisMuchSheeps;
    counterText->setText(std::to_string(score));
    // The limit has eight sheep's worth of slack. At 2 seconds each, 25 sheep give 16 + 50 = 66
    // seconds.
    extraTime = kExtraSheepTimes * timePerOneSheep;
    calcTimeForEndGame = extraTime + timePerOneSheep * static_cast<float>(CountThisMuchSheeps);
    invoke("GameOver", calcTimeForEndGame, [this] { GameOver(); });
    // The fill's speed follows the float, so the clock empties at the time limit.
    animatorClock->setFloat("Speed", kClockRun / calcTimeForEndGame);
    animatorClock->setSpeed(animatorClock->getFloat("Speed"));
    animatorClock->setTrigger("touch");
    wolfFrequencyMin = 0;
    wolfFrequencyMax = 5;
    invoke("generateSheepWolf", generateSheepIntervalTime, [this] { generateSheepWolf(); });
    animatorClock->play("radialFill", 0);
    // A start outside a random event marks the game as begun from sleep, which sends a win to the
    // sleep ending in onGameWon.
    if (!randomEventsLogicS->randomEventRunning) isGameFromSleep = true;
}

void SheepCountSleep::generateSheepWolf() {
    ++spawnCount;
    // A new threshold is drawn for each creature. As the second since the last wolf, a draw of 3
    // makes a sheep and a draw of 2 a wolf. With limits of 0 and 5 the fifth is a wolf at the
    // latest, so no more than four sheep come in a row.
    generateWolfFreq = engine::Random::range(wolfFrequencyMin, wolfFrequencyMax);
    const bool isSheep = spawnCount < generateWolfFreq;
    if (!isSheep) spawnCount = 0;
    const Creature& make = isSheep ? sheep : wolf;
    engine::GameObject* holder = isSheep ? sheepsCollect.get() : wolfCollect.get();
    if (make && holder) {
        engine::GameObject& made = make(world(), holder->transform());
        made.setActive(true);
        if (auto* logic = made.getComponentInChildren<sheepWolfLogic>()) logic->sheepCountSleep = this;
        if (auto* animator = made.getComponentInChildren<engine::Animator>()) {
            animator->setSpeed(animationSpeedModifyer);
            animator->setFloat("Speed", animationSpeedModifyer);
        }
    }
    // Only one spawn may be pending. This method runs from its own timer and from countSheep, and
    // a leftover timer would start a second chain.
    cancelInvoke("generateSheepWolf");
    // Sorting the two delays lets them be set in either order.
    invoke("generateSheepWolf", engine::Random::range(std::min(delayMin, delayMax), std::max(delayMin, delayMax)),
           [this] { generateSheepWolf(); });
}

void SheepCountSleep::countSheep(bool isWolf) {
    if (!isWolf) {
        // A counted sheep brings the next creature at once instead of after the delay. This
        // happens for the last sheep too; gameWIN then removes the newcomer with the rest.
        cancelInvoke("generateSheepWolf");
        generateSheepWolf();
        --score;
        play(sheepSound.get());
    } else {
        countSheeps = 0;
        // The full count is put back so that GameOver finds a score above zero and takes the
        // losing branch, even if one sheep was left.
        score = CountThisMuchSheeps;
        play(failSound.get());
        if (sheepsCollect)
            for (engine::Transform* child : sheepsCollect->transform().children())
                if (engine::Transform* first = child->getChild(0))
                    if (auto* creature = first->gameObject().getComponent<sheepWolfLogic>()) creature->destroyThisSheep();
        ++timesFailed;
        showTries(timesToTry - timesFailed);
        GameOver();
        return;
    }
    score -= countSheeps;
    if (score <= 0)
        GameOver();
    else if (counterText)
        counterText->setText(std::to_string(score));
}

// Both timers are cancelled by name, so the limit can't fire again after an early end and no
// creature appears after the result.
void SheepCountSleep::GameOver() {
    if (animatorClock) {
        animatorClock->setTrigger("restart");
        animatorClock->setSpeed(0);
    }
    countTimeEnabled = false;
    cancelInvoke("generateSheepWolf");
    cancelInvoke("GameOver");
    if (score <= 0)
        gameWIN();
    else
        gameFAIL();
}

void SheepCountSleep::gameWIN() {
    countTimeEnabled = false;
    animatorClock->setSpeed(0);
    // With a divider of 30, 25 sheep in 50 seconds take 2 each and give level 15. A win in the
    // very frame of the start, before update has set countTime, is covered by measuredLevel's
    // least time per item.
    onGameWon(measuredLevel(dividerFine, countTime - timeOnStart, CountThisMuchSheeps));
    bucketOff();
    deleteAllCreated();
}

void SheepCountSleep::gameFAIL() {
    countTimeEnabled = false;
    resetClock();
    onGameLost();
    deleteAllCreated();
}

void SheepCountSleep::onGameWon(int value) {
    ReturnInfo::E3saveInt(keys::sheepFail, 0);
    // Saved under the same id by which the start click asks for its level.
    randomEventsLogicS->onEndGameSaveDifficultyFactor(RandomEventsLogic::sheepGameID, value);
    if (isGameFromSleep)
        randomEventsLogicS->onSheepGameSleepOFF(true);
    else
        randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::sheepEvent, 1, true);
}

// Records the failure but hands over no measurement, so a loss doesn't rate the player's pace.
void SheepCountSleep::onGameLost() {
    ReturnInfo::E3saveInt(keys::sheepFail, 1);
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::sheepEvent, 1, false);
}

// Empties both holders but keeps them, as the next round spawns into them again.
void SheepCountSleep::deleteAllCreated() {
    for (engine::GameObject* holder : {wolfCollect.get(), sheepsCollect.get()})
        if (holder)
            for (engine::Transform* child : holder->transform().children())
                world().destroy(child->gameObject());
}

} // namespace paw
