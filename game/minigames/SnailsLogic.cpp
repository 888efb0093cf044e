/*
 * Runs one timed round. restartGame clears the last round and setGameParameters turns the stored
 * level into a time budget, then schedules three named delayed calls: the spawn chain, the clock
 * animation and the deadline. Picks come in through countSnailPicked, and either the last needed
 * pick or the deadline ends the round; onceDo lets only the first of the two decide. Both endings
 * go through decide, which compares the picks with the goal and reports to randomEventsLogicS.
 */
#include "game/minigames/SnailsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/minigames/AdaptiveLevel.hpp"
#include "game/minigames/snailMoveLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace paw {

namespace {
constexpr int kNoLevel = 8, kTopLevel = 20;
constexpr int kToPick = 10;
constexpr float kFirstSpawn = 1, kClockAfter = 1, kEndSlack = 2, kClockRun = 3.5f;
constexpr float kSlowSpawnFrom = 2, kSlowSpawnLeast = 0.5f, kSlowSpawnMost = 1.2f;
constexpr float kLeastScale = 0.7f, kMostScale = 1.3f;
struct Slot {
    float x, y;
};
// Sized by slots, the same constant generateSnail draws from, so the drawn index and the table
// have to change together.
constexpr std::array<Slot, SnailsLogic::slots> kSlots{{{600, -90}, {658, -244}, {500, -375}, {15, -60},
                                                       {265, -200}, {160, -390}, {-600, -230}, {-382, -150},
                                                       {-680, -380}, {0, -350}, {-400, -100}, {-600, -200}}};
} // namespace

void SnailsLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("timeAnimy", timeAnimy);
    needs.need("timerClockACT", timerClockACT);
    needs.need("basketAnimy", basketAnimy);
    needs.need("textPicked", textPicked);
    needs.need("parentSet", parentSet);
}

// Once countTimeEnabled is cleared, countTime keeps the time of the last counted frame, and
// gameWin takes its elapsed time from that.
void SnailsLogic::update() {
    if (countTimeEnabled) countTime = engine::Time::time();
}

// The bare cancelInvoke has to run before setGameParameters, which schedules the new round under
// the same names; otherwise an old deadline could end the new round.
void SnailsLogic::restartGame() {
    timeAnimy->setSpeed(1);
    timerClockACT->setActive(true);
    randomEventsLogicS->gameIDpass = RandomEventsLogic::snailsGameID;
    destroyAllSnails("a new round");
    cancelInvoke();
    onceG = false;
    onceDo = false;
    countTime = 0;
    countSnail = 0;
    amountOfSnailsToPickup = 0;
    generateThisMuchSnails = 0;
    generatedSnails = 0;
    timeAnimy->setTrigger("in");
    setGameParameters();
}

void SnailsLogic::setGameParameters() {
    int level =
        randomEventsLogicS->getAdaptiveDifficultyLevel(RandomEventsLogic::snailsGameID);
    // With dividerFine at 20, a stored level of 0 becomes 8: 2.5 seconds a snail and 25 for the
    // round. Level 20 gives 1 second a snail and 10 in all, and anything higher is held there.
    if (level <= 0) level = kNoLevel;
    level = std::min(level, kTopLevel);
    timeForOneSnailToPickUp = dividerFine / static_cast<float>(level);
    timeToFinishGame = timeForOneSnailToPickUp * kToPick;
    adaptiveDifficulty = level;
    amountOfSnailsToPickup = kToPick;
    generateThisMuchSnails = extraSnailsGenerat + kToPick;
    score = amountOfSnailsToPickup;
    textPicked->setText(std::to_string(score));
    invoke("generateSnail", kFirstSpawn, [this] { generateSnail(); });
    invoke("startAnimyTime", kClockAfter, [this] {
        // Stretches a clock run of kClockRun seconds over the whole budget: for 25 seconds the
        // speed is 3.5 / 25 = 0.14.
        timeAnimy->setSpeed(1 / (timeToFinishGame / kClockRun));
        timeAnimy->setTrigger("touch");
    });
    cancelInvoke("GameOverTIME");
    // The clock starts one second in, so with a 25 second budget it runs out at 26 and the
    // deadline falls at 27.
    invoke("GameOverTIME", timeToFinishGame + kEndSlack, [this] { GameOverTIME(); });
    timeOnStart = engine::Time::time();
    countTimeEnabled = true;
}

void SnailsLogic::generateSnail() {
    const Slot slot = kSlots[static_cast<size_t>(engine::Random::range(1, slots + 1) - 1)];
    const float dx = static_cast<float>(engine::Random::range(-60, -24));
    const float dy = static_cast<float>(engine::Random::range(-30, 30));
    // The chain ends here: the call after the last snail makes nothing and schedules no successor.
    if (generatedSnails >= generateThisMuchSnails) {
        cancelInvoke("generateSnail");
        return;
    }
    // Counted even when no snail can be made, so the chain still comes to an end.
    ++generatedSnails;
    if (snail && parentSet) {
        engine::GameObject& made = snail(world(), *parentSet);
        made.setActive(true);
        made.transform().setLocalPosition({});
        snailGenerated = &made;
        if (engine::Transform* moving = made.transform().getChild(0)) {
            moveTransform = moving;
            const float scale = engine::Random::range(kLeastScale, kMostScale);
            moving->setLocalScale({scale, scale, 1});
            // A slot at -390 with a shift of -30 would land at -420; the clamp lifts it to
            // lowestSpawn.
            moving->setLocalPosition({slot.x + dx, std::max(slot.y + dy, lowestSpawn), 0});
            if (auto* move = moving->gameObject().getComponent<snailMoveLogic>()) move->snailsLogicS = this;
        }
    }
    // Above two seconds a snail the gap is drawn from a fixed range. Otherwise it follows the
    // budget: at 1 second a snail it lies between 0.33 and 0.67, so snails arrive faster than they
    // have to be picked.
    const float delay = timeForOneSnailToPickUp > kSlowSpawnFrom
                            ? engine::Random::range(kSlowSpawnLeast, kSlowSpawnMost)
                            : engine::Random::range(timeForOneSnailToPickUp / 3, timeForOneSnailToPickUp * 2 / 3);
    invoke("generateSnail", delay, [this] { generateSnail(); });
}

// Either holder may be null, and pickedParentSet is not among the required references. An empty
// text only skips the log line.
void SnailsLogic::destroyAllSnails(std::string_view voidDebug) {
    if (!voidDebug.empty()) spdlog::debug("SnailsLogic.destroyAllSnails: {}", voidDebug);
    for (engine::Transform* holder : {parentSet.get(), pickedParentSet.get()})
        if (holder)
            for (engine::Transform* child : holder->children())
                world().destroy(child->gameObject());
}

void SnailsLogic::onSnailOFFactivate() {
    invoke("thisObjectOFF", offAfter, [this] { gameObject().setActive(false); });
}

// The score counts down to what is left: with a goal of 10 the first pick shows 9 and the tenth
// shows 0. Further picks change nothing.
void SnailsLogic::countSnailPicked() {
    if (countSnail < amountOfSnailsToPickup) {
        score = amountOfSnailsToPickup - countSnail - 1;
        ++countSnail;
        textPicked->setText(std::to_string(score));
    }
    if (countSnail >= amountOfSnailsToPickup && !onceDo) {
        onceDo = true;
        GameOver();
        cancelInvoke("GameOverTIME");
    }
}

void SnailsLogic::GameOver() {
    countTimeEnabled = false;
    decide("1");
}

void SnailsLogic::GameOverTIME() {
    countTimeEnabled = false;
    if (onceDo) return;
    onceDo = true;
    decide("2");
}

// Both endings use the same test, so a deadline that finds the goal reached still wins. The text
// is only logged on a loss.
void SnailsLogic::decide(std::string_view whyLost) {
    if (countSnail < amountOfSnailsToPickup)
        gameFail(whyLost);
    else
        gameWin();
}

void SnailsLogic::gameWin() {
    countTimeEnabled = false;
    cancelInvoke("generateSnail");
    const int level = measuredLevel(dividerFine, countTime - timeOnStart, amountOfSnailsToPickup);
    basketAnimy->setTrigger("out");
    timeAnimy->setTrigger("out");
    // The remaining snails are told to stop but are not destroyed here; restartGame clears them.
    for (engine::Transform* child : parentSet->children())
        if (engine::Transform* moving = child->getChild(0))
            if (auto* move = moving->gameObject().getComponent<snailMoveLogic>()) move->cancelEverything();
    onGameWon(level);
}

void SnailsLogic::gameFail(std::string_view debugVoid) {
    spdlog::debug("SnailsLogic.gameFail: {}", debugVoid);
    countTimeEnabled = false;
    cancelInvoke("generateSnail");
    onGameLost();
}

// The level is stored before the win is reported. A loss stores no level.
void SnailsLogic::onGameWon(int value) {
    randomEventsLogicS->onEndGameSaveDifficultyFactor(RandomEventsLogic::snailsGameID, value);
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::snailsEvent, 2, true);
}

void SnailsLogic::onGameLost() {
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::snailsEvent, 2, false);
}

} // namespace paw
