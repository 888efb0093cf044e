/*
 * Runs the toy ball, both as a plain toy and as a random event with limited throws and a bounce
 * target. Press and release spend the throws, collisions count bounces down to zero, and
 * fixedUpdate supplies the speed they judge by. A win can come on any counted bounce, while a loss
 * is decided when the ball has slowed after the last throw. Both go through endGame, which closes
 * the counting before the result is reported.
 */
#include "game/rewards/events/toyBallLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/events/ShownSteps.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>
#include <string>

namespace paw {

namespace {
constexpr int kTutorialStepForFun = 35;
// Adaptive game id and bounce pitch of balls 1..7.
constexpr int kGameIds[] = {3, 4, 5, 6, 7, 8, 9};
constexpr float kPitches[] = {1.0f, 1.5f, 1.3f, 0.9f, 0.6f, 1.4f, 1.7f};

// Fun counts once the tutorial is done, when none is running, or when it is past step 35: position
// 35 is refused, 36 accepted.
bool tutorialAllowsFun() {
    if (device::preferences().getInt(StartTutorial::doneKey) == 1) return true;
    const StartTutorial* tutorial = StartTutorial::current();
    return !tutorial || tutorial->getTutorialPosition() > kTutorialStepForFun;
}
} // namespace

void toyBallLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("ballMover", ballMover);
    needs.need("throwsText", throwsText);
    needs.need("bouncesText", bouncesText);
    needs.need("body", body);
    needs.need("collider", collider);
    needs.need("randomEventsLogicS", randomEventsLogicS);
}

void toyBallLogic::onEnable() {
    // Cleared here and not in setUp, so a restart alone keeps the mark of an earlier win; showing
    // the ball again removes it.
    onceDo3 = false;
    setUp();
    ballMover->setActive(true);
}

void toyBallLogic::restartBallGame() {
    setUp();
}

void toyBallLogic::setUp() {
    timesYouCanTry = timesToTryOnStart = bouncesPerTry = numberOfBouncesToAchieve = scoreIs = countBounces =
        0;
    timeOnStart = engine::Time::time();
    isBeingHeld = countBouncesBool = onceDo2 = false;
    toyDrag::ignorePet(collider.get(), activateBreedTouchS.get());
    gameObject().transform().setLocalPosition({0, 0, gameObject().transform().localPosition().z});
    // Friction and bounciness are filled in before the material is handed to the collider.
    material.friction = friction;
    material.bounciness = bounce;
    collider->setMaterial(material);
    setBallSpecifics();
}

void toyBallLogic::setBallSpecifics() {
    // The range check also guards the table index. Ball 3 reads index 2, giving game id 5 and
    // pitch 1.3; an id outside 1 to 7 uses the shared ball id and leaves the pitch alone.
    if (idBall >= 1 && idBall <= 7) {
        gameIDball = kGameIds[idBall - 1];
        if (bounceSound) bounceSound->setPitch(kPitches[idBall - 1]);
        randomEventsLogicS->gameIDpass = gameIDball;
    } else {
        gameIDball = RandomEventsLogic::ballGameID;
    }
    // Difficulty is read under the shared ballGameID, the same id that easier() reports to.
    adaptiveDifficulty = randomEventsLogicS->getAdaptiveDifficultyLevel(RandomEventsLogic::ballGameID);
    timesYouCanTry = timesToTryOnStart = engine::Random::range(4, 9);
    bouncesPerTry = timesToBounceInOneTryMax + adaptiveDifficulty;
    // Keeps an eased game from falling below the least bounces. With a maximum of 3, a difficulty
    // of -2 and a least of 2, the result 1 is raised to 2 and the difficulty goes back to 0.
    if (bouncesPerTry <= leastBounces - 1) {
        bouncesPerTry = leastBounces;
        adaptiveDifficulty = 0;
    }
    // With 5 throws of 3 bounces and a random offset of -5, the target is 5 * 3 - 5 = 10. The
    // score starts there and counts down.
    numberOfBouncesToAchieve = timesYouCanTry * bouncesPerTry + engine::Random::range(-5, 9);
    scoreIs = numberOfBouncesToAchieve;
    bouncesText->setText(std::to_string(scoreIs));
    showThrows();
}

void toyBallLogic::showThrows() {
    throwsText->setText(std::to_string(std::max(timesYouCanTry, 0)));
}

void toyBallLogic::OnDownPres() {
    if (tutorialAllowsFun()) randomEventsLogicS->startFunUpOnTouch(ballToyID);
    // With the event's throws used up the ball cannot be picked up, though the touch has already
    // counted as fun.
    if (timesYouCanTry <= 0 && isRandomEvent) return;
    countBouncesBool = false;
    isBeingHeld = true;
    timeOnStart = engine::Time::time();
}

void toyBallLogic::OnUpPres() {
    // A press that was refused never set the hold, so its release must not cost a throw.
    if (!isBeingHeld) return;
    --timesYouCanTry;
    const bool last = timesYouCanTry <= 0;
    if (last && isRandomEvent) ballMover->setActive(false);
    showThrows();
    if (auto* animator = throwsText->gameObject().getComponent<engine::Animator>()) animator->setTrigger("bounce");
    countBouncesBool = true;
    timeOnStart = engine::Time::time();
    isBeingHeld = false;
    // Only the last throw needs watching for rest; before that the player can simply throw again.
    // An older check is cancelled first so that two never run side by side.
    if (last && isRandomEvent) {
        cancelInvoke("checkWhenBallStops");
        invokeRepeating("checkWhenBallStops", restCheckEvery, restCheckEvery,
                        [this] { checkWhenBallStops(); });
    }
}

void toyBallLogic::onCollisionEnter2D(const engine::Collision2D&) {
    const bool fast = magnitudeRigidy > maxMagnitudeToCount;
    if (fast && bounceSound) bounceSound->play();
    const float now = engine::Time::time();
    // timeOnStart holds the last press, release or contact, so quick repeated contacts are not
    // counted. With a minimum of 0.1, contacts at 1.00 and 1.05 count once, and the wait starts
    // over at 1.05.
    if (isRandomEvent && now - timeOnStart > minBouncCountTime && countBouncesBool && !onceDo2) {
        if (fast) ++countBounces;
        // With a target of 10 and 4 bounces, 6 remain. At zero the score stays put, and the text
        // never shows a negative number.
        if (scoreIs > 0) scoreIs = numberOfBouncesToAchieve - countBounces;
        bouncesText->setText(std::to_string(std::max(scoreIs, 0)));
        if (scoreIs <= 0 && !isBeingHeld && !onceDo3) youHaveWon();
    }
    timeOnStart = now;
}

void toyBallLogic::fixedUpdate() {
    const engine::Vector2 v = body->velocity();
    // Squared speed, with no root taken, so maxMagnitudeToCount is a squared limit as well: a
    // limit of 4 means a speed of 2.
    magnitudeRigidy = v.x * v.x + v.y * v.y;
    toyDrag::limitSpeed(*body, maxForce);
}

void toyBallLogic::checkWhenBallStops() {
    if (onceDo2) return cancelInvoke("checkWhenBallStops");
    // Still moving fast, so the decision is left to the next repeat of the check.
    if (magnitudeRigidy >= maxMagnitudeToCount) return;
    cancelInvoke("checkWhenBallStops");
    if (scoreIs > 0)
        youHaveFailed();
    else
        youHaveWon();
}

// Clearing isRandomEvent stops later contacts from counting, and onceDo2 makes a remaining rest
// check cancel itself, so a finished game does not report twice.
void toyBallLogic::endGame() {
    onceDo2 = true;
    isRandomEvent = false;
    timesYouCanTry = endedThrows;
    cancelInvoke("checkWhenBallStops");
}

void toyBallLogic::youHaveWon() {
    // Set before anything else, so a further contact cannot win the same game again.
    onceDo3 = true;
    gameObject().setActive(false);
    endGame();
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::ballEvent, 3, true);
}

void toyBallLogic::youHaveFailed() {
    endGame();
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::ballEvent, 3, false);
}

void toyBallLogic::onCancelGameBAllRandomDo() {
    // The ball's own state is closed first, because onCancelWatchAdd goes on to shut the ball
    // game; the ad offer is hidden last.
    endGame();
    randomEventsLogicS->onCancelWatchAdd();
    events::setShown(randomEventsLogicS->watchAddChance_NOFF, false);
}

} // namespace paw
