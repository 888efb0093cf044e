/*
 * Runs one creature from its fall to its removal. Timers drive it: onEnable schedules the drop out
 * of the scene, start releases the body, the third floor bounce reschedules the drop, and a press
 * on a sheep cancels it. Both endings, startFalling and destroyThisSheep, go through destroyRoot.
 */
#include "game/minigames/MinigameLayer.hpp"
#include "game/minigames/sheepWolfLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void sheepWolfLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
    needs.need("animator", animator);
    needs.need("picture", picture);
    needs.need("sfxPoof", sfxPoof);
    needs.need("sfxMagic", sfxMagic);
    needs.need("sheepCountSleep", sheepCountSleep);
}

void sheepWolfLogic::onEnable() {
    // update counts a press only if the object's own tag equals this one, so the tag set on the
    // object and isWolf must agree.
    tag = isWolf ? wolfTag : sheepTag;
    invoke("startFalling", dropOutAfter, [this] { startFalling(); });
}

void sheepWolfLogic::start() {
    if (endPositionLerpSheep) {
        const engine::Vector3 at = endPositionLerpSheep->localPosition();
        endPosLerpVectRib = {at.x, at.y, 0};
    }
    invoke("fall", fallAfter, [this] {
        rigidy->setBodyType(engine::RigidbodyType2D::Dynamic);
    });
}

void sheepWolfLogic::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject.tag() != floorTag) return;
    ++countBounce;
    animator->setTrigger("shrink");
    // The third bounce replaces the pending timer: coming 1.2 after enabling, it drops the
    // creature at 2.7 instead of 3.5. animyOnce keeps later bounces from restarting the wait.
    if (countBounce >= bouncesToDrop && !animyOnce) {
        animyOnce = true;
        cancelInvoke("startFalling");
        invoke("startFalling", dropOutAfterBounces, [this] { startFalling(); });
    }
}

void sheepWolfLogic::startFalling() {
    // Without its collider the body no longer rests on the floor and falls through it.
    if (auto* collider = getComponent<engine::PolygonCollider2D>()) collider->setEnabled(false);
    // Out of sight by then: it would fall on for the rest of the round.
    destroyRoot(goneAfter);
}

void sheepWolfLogic::update() {
    const engine::Input& input = world().input();
    if (input.getMouseButtonUp(0)) isBeingHeld = false;
    if (!input.getMouseButtonDown(0)) return;
    const auto hit = world().physics().raycast(toyDrag::pointerWorld(cam.get()), {}, engine::PhysicsWorld2D::maxRayDistance, minigameMask);
    // The press is on this very creature: its neighbours with the same tag stay uncounted.
    if (!hit || !hit->collider || &hit->collider->gameObject() != &gameObject() ||
        hit->collider->gameObject().tag() != tag || countOnce)
        return;
    isBeingHeld = true;
    // Stays set for a sheep, so a second press does not count it again; a wolf clears it below and
    // reports each press.
    countOnce = true;
    sheepCountSleep->countSheep(isWolf);
    if (isWolf) {
        countOnce = false;
        return;
    }
    // A caught sheep must stay in the bucket: the pending drop would destroy it, and a body left
    // Dynamic or with speed or spin would move away from the target.
    cancelInvoke("startFalling");
    rigidy->setBodyType(engine::RigidbodyType2D::Kinematic);
    rigidy->setVelocity({});
    rigidy->setAngularVelocity(0);
    if (endPositionLerpSheep) transform().setPosition(endPositionLerpSheep->position());
    // In the bucket it shows in front of the sheep still falling.
    if (engine::Transform* look = picture->transform().parent()) look->setAsLastSibling();
    animator->setTrigger("shrink");
    invoke("two", twoAfter, [this] {
        animator->setTrigger("two");
    });
}

// Only the picture goes at once; the root stays for another 1.5 so that the poof and the sound can
// play.
void sheepWolfLogic::destroyThisSheep() {
    picture->setActive(false);
    sfxPoof->setActive(true);
    sfxMagic->play();
    destroyRoot(destroyAfter);
}

void sheepWolfLogic::destroyRoot(float after) {
    // The parent is destroyed and takes this object with it; a creature without a parent is
    // destroyed itself.
    engine::Transform* root = transform().parent();
    world().destroy(root ? root->gameObject() : gameObject(), after);
}

} // namespace paw
