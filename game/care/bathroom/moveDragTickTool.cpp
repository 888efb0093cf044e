/*
 * Runs a tool that carries ticks to a basket one at a time. lateUpdate() deals only with the
 * finger (release, grab, follow), while the hunt itself advances through trigger contacts:
 * touching a tick's box leads to pick(), and touching a drop-tagged object with a tick in hand
 * leads to dropTick(). gotTick switches between those two states. countTickDrop is class-wide
 * state that release() and dropTick() compare with lastTick, and setOnce keeps endGame() to one
 * run until restartThisObjectStuff() clears it.
 */
#include "game/care/bathroom/moveDragTickTool.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/careParts.hpp"
#include "game/care/bathroom/moveDragTick.hpp"
#include "game/care/bathroom/returnCanDisableCollider.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

using careParts::playSfx;
using careParts::setBox;
using careParts::trigger;

void moveDragTickTool::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("catoJumpGwallScript", catoJumpGwallScript);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("touchDisable", touchDisable);
    needs.need("TicksTogether", TicksTogether);
    needs.need("dropCollider", dropCollider);
    needs.need("Bomb", Bomb);
    needs.need("basket", basket);
    needs.need("disableColider", disableColider);
}

void moveDragTickTool::onEnable() {
    outOfBounds = false;
    trigger(&gameObject(), "In");
    // The hand hint shows on each enable until the first finished hunt has stored doneKey.
    if (ReturnInfo::E3getInt(doneKey, 0) == 0)
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showHandHelperLerpToWspeed(nullptr, &gameObject(), false, 0, false, false, 0,
                                                handOffsetY, handSpeed);
}

void moveDragTickTool::start() {
    // The basket's x is read once here, so dropTick() keeps using this column even if the basket
    // moves later.
    basketX = basket->transform().position().x;
    setTickX = basketX;
    isTablet = careToolDrag::isTablet();
    if (!isTablet) drag.measure(getComponent<engine::SpriteRenderer>());
}

void moveDragTickTool::restartThisObjectStuff() {
    setOnce = false;
    countTickDrop = 0;
    drag.isBeingHeld = false;
    // The last hunt's end switched the touch off; this one needs it.
    setBox(gameObject(), true);
}

void moveDragTickTool::grab() {
    // Only the first grab records the rest position; later grabs start from wherever the tool was
    // left and must not overwrite it. The z comes from the tool's settings, not from the
    // transform.
    if (!drag.savePosOnce2) {
        const engine::Vector3 at = transform().position();
        drag.restPosition = {at.x, at.y, drag.tool.z};
        drag.savePosOnce2 = true;
    }
    trigger(&gameObject(), "Neutral");
    disableColider->setEnabled(false);
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    drag.isBeingHeld = true;
}

void moveDragTickTool::release() {
    drag.checkBounds(transform());
    // endGame() has already put the count back to 0, so without setOnce the release after the last
    // drop would ask for more ticks.
    if (countTickDrop <= lastTick && !setOnce) dogReactsToTalk->tickSayMorePull();
    disableColider->setEnabled(true);
    drag.isBeingHeld = false;
}

void moveDragTickTool::lateUpdate() {
    // Release goes first so that a hold ending in this frame is closed before a new one opens; a
    // fresh grab already follows the finger in the same frame.
    if (drag.releasedNow(world())) release();
    if (drag.grabbed(world(), transform())) grab();
    if (drag.isBeingHeld) drag.follow(world(), transform());
}

void moveDragTickTool::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& met = other.gameObject();
    // A tick is picked by its box; a dropped one lies in the basket on its circle.
    if (met.compareTag(moveDragTick::tickTag) && !gotTick &&
        &other == met.getComponent<engine::BoxCollider2D>())
        pick(met);
    else if (met.compareTag(dropTag) && gotTick)
        dropTick();
}

void moveDragTickTool::pick(engine::GameObject& tick) {
    gotTick = true;
    playSfx(audioPopSfx);
    setBox(*dropCollider, true);
    currentTick = &tick;
    if (auto* body = tick.getComponent<engine::Rigidbody2D>())
        body->setConstraints(engine::RigidbodyConstraints2D::None);
    // With its box off, the carried tick cannot pass the pick test in onTriggerEnter2D() again.
    // dropTick() enables the circle and leaves the box off, so a dropped tick is not picked a
    // second time.
    setBox(tick, false);
    if (auto* joint = tick.getComponent<engine::FixedJoint2D>()) joint->setEnabled(true);
    trigger(&tick, "pickedUp");
}

void moveDragTickTool::dropTick() {
    // Both fields are cleared before the null check, so a tick that is gone still leaves the tool
    // free to pick the next one.
    gotTick = false;
    engine::GameObject* tick = currentTick.get();
    currentTick = nullptr;
    if (!tick) return;
    if (auto* counter = tick->getComponent<returnCanDisableCollider>()) counter->countTickDROP();
    if (auto* circle = tick->getComponent<engine::CircleCollider2D>()) circle->setEnabled(true);
    if (auto* body = tick->getComponent<engine::Rigidbody2D>()) {
        body->setGravityScale(1);
        // Whatever speed the tweezers gave it, it falls from rest straight into the basket.
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
    if (auto* joint = tick->getComponent<engine::FixedJoint2D>()) joint->setEnabled(false);
    trigger(tick, "throw");
    const engine::Vector3 at = tick->transform().position();
    // Only x changes: a tick let go at (3, 2) with the basket at x 5 gives start (3, 2), end (5,
    // 2), and is placed at (5, 2, 0).
    startPosition = {at.x, at.y};
    endPosition = {setTickX, at.y};
    tick->transform().setPosition({setTickX, at.y, 0});
    if (countTickDrop > lastTick && !setOnce) endGame();
}

// Ends the hunt at once and stages the farewell by delays: basket out at 1, Bomb at 1.6, win sound
// and jump at 2, touchDisable at 3, TicksTogether off at 5. doneKey is saved with the basket's
// exit, so onEnable() still shows the hand until that callback has run.
void moveDragTickTool::endGame() {
    bathroomLogicS->onEndGameSetStast();
    setOnce = true;
    dogReactsToTalk->tickSayEnd();
    countTickDrop = 0;
    setBox(gameObject(), false);
    trigger(&gameObject(), "Out");
    invoke("endTickGameBasket", basketOutAt, [this] {
        trigger(basket.get(), "BasketOut");
        ReturnInfo::E3saveInt(doneKey, 1);
    });
    invoke("explodeBomb", bombAt, [this] { Bomb->setActive(true); });
    invoke("jumpyCatoDelay", jumpAt, [this] {
        playSfx(winSfx);
        catoJumpGwallScript->jumpAndGhostWall();
    });
    invoke("activateBodyTouch", touchAt, [this] { touchDisable->setActive(true); });
    invoke("disableTicksAll", ticksOffAt, [this] { TicksTogether->setActive(false); });
}

} // namespace paw
