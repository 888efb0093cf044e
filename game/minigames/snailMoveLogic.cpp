/*
 * Moves a snail between crawling, being held, falling and being dropped. onTouchDown hands it to
 * the pointer and onTouchUp to physics; lateUpdate then returns it to its line through snapBack.
 * hasBeenTouched ties these together: a touch sets it, snapBack clears it, and dropSnail ignores a
 * snail without it.
 */
#include "game/minigames/snailMoveLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/pet/toys/ToyDrag.hpp"

#include <string>

namespace paw {

using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;

void snailMoveLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
    needs.need("boxyC", boxyC);
    needs.need("animy", animy);
    needs.need("ThisAnimy", ThisAnimy);
}

void snailMoveLogic::onEnable() {
    countOnce = false;
    crawlAnyWay();
    invoke("MoveIt", static_cast<float>(engine::Random::range(firstMoveLeast, firstMoveMost + 1)), [this] { MoveIt(); });
    invoke("getY", lineAfter, [this] { yPosition = transform().localPosition().y; });
}

void snailMoveLogic::crawlAnyWay() {
    // The range leaves out its upper end, so 1 and crawls + 1 give the triggers "1" to "5"; the
    // delays add 1 for the same reason.
    animy->setTrigger(std::to_string(engine::Random::range(1, crawls + 1)));
}

void snailMoveLogic::MoveIt() {
    crawlAnyWay();
    // Schedules itself again, so the crawl keeps changing every 7 to 13 until cancelInvoke.
    invoke("MoveIt", static_cast<float>(engine::Random::range(nextMoveLeast, nextMoveMost + 1)), [this] { MoveIt(); });
}

void snailMoveLogic::onTouchDown() {
    hasBeenTouched = true;
    ChangedY = false;
    // Only the first touch takes the line from the snail's height; a later one may catch it in
    // mid-air and would raise the line.
    if (!once) {
        once = true;
        yPosition = transform().localPosition().y;
    }
    // snapBack freezes the Y position, which has to be lifted before the snail can fall after its
    // release.
    rigidy->setConstraints(RigidbodyConstraints2D::None);
    rigidy->setVelocity({});
    animy->setEnabled(false);
    isBeingHeld = true;
}

void snailMoveLogic::onTouchUp() {
    hasBeenTouched = true;
    rigidy->setBodyType(RigidbodyType2D::Dynamic);
    isBeingHeld = false;
    ChangedY = true;
}

void snailMoveLogic::lateUpdate() {
    if (isBeingHeld) {
        mousePos = toyDrag::pointerWorld(cam.get());
        transform().setPosition({mousePos.x, mousePos.y, 0});
        return;
    }
    // A touch clears ChangedY and a release sets it, so a held snail may go below the line. With
    // the line at -200, a released snail found at -203 is put back at -200.
    if (ChangedY && transform().localPosition().y < yPosition) snapBack();
}

void snailMoveLogic::snapBack() {
    hasBeenTouched = false;
    ChangedY = false;
    rigidy->setConstraints(RigidbodyConstraints2D::FreezePositionY);
    animy->setEnabled(true);
    ThisAnimy->setEnabled(true);
    rigidy->setBodyType(RigidbodyType2D::Kinematic);
    const engine::Vector3 at = transform().localPosition();
    transform().setLocalPosition({at.x, yPosition, 0});
    rigidy->setVelocity({});
    rigidy->setAngularVelocity(0);
    transform().setRotationZ(0);
    crawlAnyWay();
}

void snailMoveLogic::dropSnail() {
    if (!hasBeenTouched || droppedOnce) return;
    droppedOnce = true;
    if (!countOnce) {
        countOnce = true;
        if (snailsLogicS) snailsLogicS->countSnailPicked();
    }
    // Ends the crawl timer; clearing ChangedY next keeps lateUpdate from lifting the dropped snail
    // back to its line.
    cancelInvoke();
    ChangedY = false;
    rigidy->setBodyType(RigidbodyType2D::Dynamic);
    rigidy->setAngularVelocity(dropSpin);
    animy->setEnabled(false);
    ThisAnimy->setTrigger("small");
    boxyC->setSize(droppedSize);
    boxyC->setOffset({});
}

void snailMoveLogic::cancelEverything() {
    cancelInvoke();
    animy->setEnabled(false);
    rigidy->setVelocity({});
    ThisAnimy->setTrigger("gone");
}

} // namespace paw
