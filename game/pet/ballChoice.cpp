/*
 * Keeps at most one of eight balls in play, as the random event's ball or as a room toy, and lets
 * the pointer carry it on a joint. Each way of putting a ball out hides all eight and then calls
 * showBall, which stores the number in ballIDpass; touching and cancelling look the ball up by
 * that number later. isToyZ tells the two modes apart, and ballClick decides whether the next toy
 * press puts a ball out or takes it away.
 */
#include "game/pet/ballChoice.hpp"

#include "engine/physics/FixedJoint2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "game/rewards/events/toyBallLogic.hpp"
#include <spdlog/spdlog.h>

namespace paw {

void ballChoice::onEnable() {
    ballClick = true;
    if (!isToyZ) setRandomBall();
}

engine::GameObject* ballChoice::ball(int number) const {
    // Number n sits at index n - 1, so 1 is BallX, 4 is BallC and 8, the default, is BallH.
    // Anything else gives null, including the 0 that ballIDpass holds before a ball has been
    // shown.
    const engine::Ref<engine::GameObject>* balls[] = {&BallX, &BallA, &BallB, &BallC,
                                                      &BallD, &BallE, &BallF, &BallH};
    return number >= 1 && number <= 8 ? balls[number - 1]->get() : nullptr;
}

// Unlike ball(ballIDpass), this falls back to BallC when no ball has been shown yet; number 4
// takes the same branch, as BallC is also its ball.
engine::GameObject* ballChoice::getCorrectBall() const {
    switch (ballIDpass) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        return ball(ballIDpass);
    default:
        return BallC.get();
    }
}

void ballChoice::hideAll() {
    for (int n = 1; n <= 8; ++n)
        if (engine::GameObject* b = ball(n)) b->setActive(false);
}

void ballChoice::showBall(int number, bool randomEvent) {
    ballIDpass = number;
    engine::GameObject* b = ball(number);
    if (!b) return;
    // The flag is written before the ball is activated, so the ball already knows its mode when it
    // appears.
    if (auto* game = b->getComponent<toyBallLogic>()) game->isRandomEvent = randomEvent;
    b->setActive(true);
}

// The event's ball is never the default one.
void ballChoice::showForEvent(bool restart) {
    // A default ball still waiting for its delay would otherwise replace the event's ball.
    cancelInvoke("delayedShowDefaultBall");
    isToyZ = false;
    if (windowInfo) windowInfo->setActive(true);
    hideAll();
    showBall(engine::Random::range(1, defaultBall), true);
    if (!restart) return;
    if (engine::GameObject* b = ball(ballIDpass))
        if (auto* game = b->getComponent<toyBallLogic>()) game->restartBallGame();
}

void ballChoice::setRandomBall() {
    showForEvent(false);
}

void ballChoice::restartBallGame() {
    setRandomBallRestart(0);
}

void ballChoice::setRandomBallRestart(int /*unused*/) {
    showForEvent(true);
}

void ballChoice::showAsToy() {
    cancelInvoke("delayedShowDefaultBall");
    // Set before the object is activated, because onEnable puts out a random event ball while
    // isToyZ is false.
    isToyZ = true;
    // Makes delayedShowDefaultBall return early, so the default ball does not replace what the
    // player chose.
    changedBall = true;
    gameObject().setActive(true);
    if (windowInfo) windowInfo->setActive(false);
    hideAll();
}

// Each press either takes the ball away or puts out a new one.
void ballChoice::enableBallToy() {
    showAsToy();
    if (!ballClick) {
        ballClick = true;
        return;
    }
    ballClick = false;
    showBall(engine::Random::range(1, defaultBall), false);
}

void ballChoice::enableBallToyAfterRandom() {
    showAsToy();
    if (ballClick) {
        ballClick = false;
        showBall(defaultBall, false);
    } else {
        ballClick = true;
    }
}

void ballChoice::enableBallToyDefault() {
    // Cancelling first restarts the half-second wait, so repeated calls still show the ball once.
    cancelInvoke("delayedShowDefaultBall");
    invoke("delayedShowDefaultBall", defaultBallDelay, [this] { delayedShowDefaultBall(); });
}

void ballChoice::delayedShowDefaultBall() {
    if (changedBall) return;
    isToyZ = true;
    gameObject().setActive(true);
    if (windowInfo) windowInfo->setActive(false);
    hideAll();
    // Written after the activation above, since onEnable sets ballClick to true. With false, the
    // next toy press takes this ball away.
    ballClick = false;
    showBall(defaultBall, false);
    if (BallH) BallH->transform().setLocalPosition({defaultBallAt.x, defaultBallAt.y, 0});
}

void ballChoice::onCancelRandomEventBall() {
    engine::GameObject* b = getCorrectBall();
    if (!b) return;
    spdlog::info("ballChoice.onCancelRandomEventBall {}", b->name());
    if (auto* game = b->getComponent<toyBallLogic>()) game->onCancelGameBAllRandomDo();
}

void ballChoice::onTouchedBall() {
    if (isToyZ && mainBtnsLogicS) mainBtnsLogicS->hideHouseButtonsActionRandomEvents();
    countFrames = 0;
    mousePos2 = toyDrag::pointerWorld(cam.get());
    engine::GameObject* b = ball(ballIDpass);
    if (!b) return;
    engine::Transform& t = b->transform();
    // The ball is moved under the pointer, keeping its depth, before the joint is connected; with
    // both anchors at zero the joint then holds it by its origin.
    t.setPosition({mousePos2.x, mousePos2.y, t.position().z});
    if (fixedToBallJoint) {
        fixedToBallJoint->setConnectedBody(b->getComponent<engine::Rigidbody2D>());
        fixedToBallJoint->setAnchor({});
        fixedToBallJoint->setConnectedAnchor({});
        fixedToBallJoint->setEnabled(true);
    }
    startMoving = true;
}

void ballChoice::fixedUpdate() {
    ++countFrames;
    // The touch set the counter to 0, so this runs once, in the third physics step after it, and
    // zeroes the anchors again.
    if (countFrames == resetAnchorsStep && fixedToBallJoint) {
        fixedToBallJoint->setAnchor({});
        fixedToBallJoint->setConnectedAnchor({});
    }
    if (moveForBall) toyDrag::moveBody(*moveForBall, toyDrag::pointerWorld(cam.get()));
}

void ballChoice::onDropedBall() {
    startMoving = false;
    if (fixedToBallJoint) fixedToBallJoint->setEnabled(false);
}

} // namespace paw
