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

void snailMoveLogic::onEnable() {
    countOnce = false;
    crawlAnyWay();
    invoke("MoveIt", static_cast<float>(engine::Random::range(firstMoveLeast, firstMoveMost + 1)), [this] { MoveIt(); });
    invoke("getY", lineAfter, [this] { yPosition = transform().localPosition().y; });
}

void snailMoveLogic::crawlAnyWay() {
    if (animy) animy->setTrigger(std::to_string(engine::Random::range(1, crawls + 1)));
}

void snailMoveLogic::MoveIt() {
    crawlAnyWay();
    invoke("MoveIt", static_cast<float>(engine::Random::range(nextMoveLeast, nextMoveMost + 1)), [this] { MoveIt(); });
}

void snailMoveLogic::onTouchDown() {
    hasBeenTouched = true;
    ChangedY = false;
    if (!once) {
        once = true;
        yPosition = transform().localPosition().y;
    }
    if (rigidy) {
        rigidy->setConstraints(RigidbodyConstraints2D::None);
        rigidy->setVelocity({});
    }
    if (animy) animy->setEnabled(false);
    isBeingHeld = true;
}

void snailMoveLogic::onTouchUp() {
    hasBeenTouched = true;
    if (rigidy) rigidy->setBodyType(RigidbodyType2D::Dynamic);
    isBeingHeld = false;
    ChangedY = true;
}

void snailMoveLogic::lateUpdate() {
    if (isBeingHeld) {
        mousePos = toyDrag::pointerWorld(cam.get());
        transform().setPosition({mousePos.x, mousePos.y, 0});
        return;
    }
    if (ChangedY && transform().localPosition().y < yPosition) snapBack();
}

void snailMoveLogic::snapBack() {
    hasBeenTouched = false;
    ChangedY = false;
    if (rigidy) rigidy->setConstraints(RigidbodyConstraints2D::FreezePositionY);
    if (animy) animy->setEnabled(true);
    if (ThisAnimy) ThisAnimy->setEnabled(true);
    if (rigidy) rigidy->setBodyType(RigidbodyType2D::Kinematic);
    const engine::Vector3 at = transform().localPosition();
    transform().setLocalPosition({at.x, yPosition, 0});
    if (rigidy) {
        rigidy->setVelocity({});
        rigidy->setAngularVelocity(0);
    }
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
    cancelInvoke();
    ChangedY = false;
    if (rigidy) {
        rigidy->setBodyType(RigidbodyType2D::Dynamic);
        rigidy->setAngularVelocity(dropSpin);
    }
    if (animy) animy->setEnabled(false);
    if (ThisAnimy) ThisAnimy->setTrigger("small");
    if (boxyC) {
        boxyC->setSize(droppedSize);
        boxyC->setOffset({});
    }
}

void snailMoveLogic::cancelEverything() {
    cancelInvoke();
    if (animy) animy->setEnabled(false);
    if (rigidy) rigidy->setVelocity({});
    if (ThisAnimy) ThisAnimy->setTrigger("gone");
}

} // namespace paw
