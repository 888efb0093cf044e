/*
 * Lets the finger carry a poop and decides what happens when it meets the bin. The body is frozen
 * while lying or held, and release unfreezes it so that it falls. The first contact with the drop
 * tag sets onlyOnce, after which an ordinary poop adds to the bin's shared count, while a gift
 * tells the bin, is deleted from the cloud and is destroyed.
 */
#include "game/care/accidents/poopPickUp.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/accidents/EndGamePoop.hpp"
#include "game/care/accidents/playFartOnTouch.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr float kIdleFrom = 0.35f, kIdleTo = 0.8f;
constexpr float kGiftGone = 1;
} // namespace

void poopPickUp::start() {
    originalPos = transform().position();
    if (getPoopDropPos) maxXL = getPoopDropPos->position().x;
    maxXR = isGiftpoop ? giftStripRight : stripRight;
    // Half the collider's width, used in update to hold the poop above the finger.
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) Offset = box->size().x / 2;
    if (isGiftpoop && poopAnimator) poopAnimator->setTrigger("start");
    LoadThis = "poopb";
    LoadThis2 = "poopc";
    invoke("idle", engine::Random::range(kIdleFrom, kIdleTo), [this] {
        if (poopAnimator) poopAnimator->setBool("start", true);
    });
    onceDoThis = false;
}

// A poop lies still where it is put and falls once the finger lets it go.
void poopPickUp::setFrozen(bool frozen) {
    if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
        body->setConstraints(frozen ? engine::RigidbodyConstraints2D::FreezeAll
                                    : engine::RigidbodyConstraints2D::None);
        if (!frozen) body->wakeUp();
    }
}

// Before start has run, originalPos is not yet recorded, and moving there would lose the place set
// in the scene. Later enablings bring the poop back and freeze it.
void poopPickUp::onEnable() {
    if (onceDoThis) return;
    transform().setPosition(originalPos);
    setFrozen(true);
}

void poopPickUp::onMouseDown() {
    if (gameObject().tag() != poopTag) return;
    pickUp();
}

void poopPickUp::pickUp() {
    if (fartOnTouchCall) fartOnTouchCall->playOnClickFarty();
    if (!isGiftpoop && poopySpritey) poopySpritey->setSprite(LoadThis);
    setFrozen(true);
    isBeingHeld = true;
    if (isGiftpoop && trashyBin && !trashyBin->activeSelf()) trashyBin->setActive(true);
}

void poopPickUp::update() {
    mousePos = toyDrag::pointerWorld(cam.get());
    if (!isBeingHeld) return;
    transform().setPosition({mousePos.x, mousePos.y + Offset, 0});
    // Leaving the strip ends the following, but the body stays frozen and hangs there until
    // release. With a right limit of -3.75, a finger at -3 drops the poop at the bin's x; a height
    // of 1.5 is raised to 3.
    if (mousePos.x > maxXR || mousePos.x < maxXL) {
        // Out of its strip it waits over the bin and falls when the finger lets go.
        isBeingHeld = false;
        const float dropX = getPoopDropPos ? getPoopDropPos->position().x : maxXL;
        transform().setPosition({dropX, std::max(transform().position().y, lowestDrop), 0});
    }
}

void poopPickUp::onMouseUp() {
    release();
}

void poopPickUp::release() {
    if (playWee) playWee->play();
    if (!isGiftpoop && endGamePoop) endGamePoop->sayThisOnUp();
    setFrozen(false);
    isBeingHeld = false;
    if (!isGiftpoop && poopySpritey)
        poopySpritey->setSprite(engine::Random::range(1, 3) == 1 ? LoadThis : LoadThis2);
}

void poopPickUp::onTriggerEnter2D(engine::Collider2D& other) {
    // onlyOnce keeps a poop that touches the drop area repeatedly from being counted twice;
    // restartBooleanOnce clears it for the next game.
    if (onlyOnce || carriedOnly) return;
    const std::string& tag = other.gameObject().tag();
    if (tag != EndGamePoop::dropTag) {
        // Other poops are left out, so a pile does not sound whenever its poops touch.
        if (tag != poopTag && fartOnTouchCall) fartOnTouchCall->playOnClickFarty();
        return;
    }
    onlyOnce = true;
    if (poopAnimator) {
        poopAnimator->setBool("start", false);
        poopAnimator->setTrigger("squash");
    }
    if (!isGiftpoop) {
        ++EndGamePoop::countyPoopy;
        return;
    }
    if (engine::GameObject* bin = world().find(EndGamePoop::objectName))
        if (auto* game = bin->getComponent<EndGamePoop>()) game->onPoopNaughtyGiftThrow();
    if (CloudGet::instance) CloudGet::instance->deleteNaughtyItemServerAndLocal(keyDelete);
    // The one-second delay leaves time for the squash animation.
    world().destroy(gameObject(), kGiftGone);
}

} // namespace paw
