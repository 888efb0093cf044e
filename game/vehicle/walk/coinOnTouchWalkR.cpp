/*
 * Carries a coin or XP pickup from its fall, through being taken, to the pile. A touch seen in
 * update, or a call from autoPickCoins, reaches callOnAutoPicker or callOnAutoPickerXp; these use
 * take to start the flight and then report the reward to RealWalkLogic. From then on update calls
 * fly, which ends by handing the pickup back to physics and trimming the pile. The onceDo flag
 * keeps touch and collector from taking the same pickup twice.
 */
#include "game/vehicle/walk/coinOnTouchWalkR.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
// Compared with a squared distance in fly, so it stands for about 0.00001 units from the target.
constexpr float kArrived = 9.99999944e-11f;
constexpr float kXpVolume = 0.7f;

void ignoreGround(coinOnTouchWalkR& pickup, bool ignore) {
    if (pickup.groundCollider && pickup.coinCollider)
        pickup.world().physics().ignoreCollision(*pickup.coinCollider, *pickup.groundCollider, ignore);
}
} // namespace

void coinOnTouchWalkR::onEnable() {
    // It falls through the ground and off the screen unless taken.
    ignoreGround(*this, true);
}

void coinOnTouchWalkR::start() {
    setEndPosition();
}

void coinOnTouchWalkR::setEndPosition() {
    // Without a pile object the target keeps its earlier value.
    if (endPositionLerpRib)
        to_ = endPositionLerpRib->transform().position() + engine::Vector3{0, extraHeight, 0};
}

bool coinOnTouchWalkR::isCoin() const {
    return gameObject().tag() == RealWalkLogic::coinTag;
}

void coinOnTouchWalkR::update() {
    if (world().input().getMouseButtonDown(0)) touched();
    if (flying_) fly();
}

void coinOnTouchWalkR::touched() {
    if (onceDo) return;
    const auto hit = world().physics().raycast(toyDrag::pointerWorld(cam.get()), {});
    // Only the pickup under the finger is taken.
    if (!hit || !hit->collider || &hit->collider->gameObject() != &gameObject()) return;
    if (isCoin())
        callOnAutoPicker();
    else if (gameObject().tag() == RealWalkLogic::xpTag)
        callOnAutoPickerXp();
}

void coinOnTouchWalkR::callOnAutoPicker() {
    if (onceDo) return;
    take();
    takeCoin();
    // Comes after take, so this coin already hangs under the pile object and the twin gets the
    // same parent and place.
    if (realWalkLogic && realWalkLogic->getPartyActive()) doubleCoin();
}

void coinOnTouchWalkR::takeCoin() {
    if (realWalkLogic) realWalkLogic->onCoinPickupTouch();
    if (coinSfx) coinSfx->play();
}

void coinOnTouchWalkR::callOnAutoPickerXp() {
    if (onceDo) return;
    take();
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->playOneShotSfx(sfx::XpPickUp, kXpVolume);
    takeXp();
    // A party's XP pickup counts twice.
    if (realWalkLogic && realWalkLogic->getPartyActive()) takeXp();
}

void coinOnTouchWalkR::takeXp() {
    if (realWalkLogic) realWalkLogic->onXpPickupTouch();
}

void coinOnTouchWalkR::take() {
    onceDo = true;
    // Ground contact comes back here so that the pickup can land after its flight.
    ignoreGround(*this, false);
    // Physics stays off during the flight, so that gravity does not work against the positions fly
    // sets.
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->setSimulated(false);
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(true);
    // No longer one of the falling pickups.
    if (endPositionLerpRib) transform().setParent(&endPositionLerpRib->transform(), true);
    // Read after the change of parent, as a world position like the target, so the two can be
    // interpolated directly.
    from_ = transform().position();
    flightStart_ = engine::Time::time();
    flying_ = true;
}

void coinOnTouchWalkR::doubleCoin() {
    // With nothing to copy or no parent to put it under, the coin counts once even in a party.
    if (!copyOf || !transform().parent()) return;
    engine::GameObject& copy = world().instantiate(copyOf, transform().parent());
    copy.transform().setLocalPosition(transform().localPosition());
    copy.transform().setLocalScale(transform().localScale());
    copy.setActive(true);
    auto* twin = copy.getComponent<coinOnTouchWalkR>();
    if (!twin) return;
    // Handed over before onDoubleCoinDo, which needs realWalkLogic to count the second coin and
    // show the double.
    twin->realWalkLogic = realWalkLogic;
    twin->copyOf = copyOf;
    twin->onDoubleCoinDo();
}

void coinOnTouchWalkR::onDoubleCoinDo() {
    // The flight begins at once, so the twin works out its target here and does not rely on start.
    setEndPosition();
    // Goes straight to take, past callOnAutoPicker and its party check, so a twin does not make
    // another twin.
    take();
    takeCoin();
    if (realWalkLogic) realWalkLogic->showDoubleCoinGot();
}

void coinOnTouchWalkR::fly() {
    // lerpSpeed is a duration in seconds: at 2, f is 0.5 after 1 s. The clamp stops a late frame
    // from overshooting the pile.
    const float f = engine::Mathf::clamp01((engine::Time::time() - flightStart_) / lerpSpeed);
    const engine::Vector3 at = from_ + (to_ - from_) * f;
    transform().setPosition(at);
    const engine::Vector3 d = at - to_;
    if (d.x * d.x + d.y * d.y + d.z * d.z >= kArrived) return;
    // On the pile it drops onto the ground.
    flying_ = false;
    if (auto* body = getComponent<engine::Rigidbody2D>()) {
        // The damping and the downward push are applied only now, on landing, when the body is
        // simulated again.
        body->setLinearDamping(dragOnEnd);
        body->setSimulated(true);
        body->addForce({0, -force});
    }
    keepPileSmall();
}

void coinOnTouchWalkR::keepPileSmall() {
    if (!endPositionLerpRib) return;
    size_t landed = 0;
    // Walks from the last child to the first, so the limit spares the later children. If pileKept
    // were 10 and 12 had landed, the two nearest the front of the list would be destroyed.
    const auto& onPile = endPositionLerpRib->transform().children();
    for (auto it = onPile.rbegin(); it != onPile.rend(); ++it) {
        engine::GameObject& other = (*it)->gameObject();
        auto* pickup = other.getComponent<coinOnTouchWalkR>();
        // Destroyed objects, children that are not pickups and pickups still in flight neither
        // count towards the limit nor get removed.
        if (other.isDestroyed() || !pickup || pickup->flying()) continue;
        if (++landed > pileKept) world().destroy(other);
    }
}

// Restores ground contact without taking the pickup, undoing what onEnable set, so it can lie on
// the ground and still be picked up.
void coinOnTouchWalkR::generateDisciplineCoinsSetColision() {
    ignoreGround(*this, false);
}

void coinOnTouchWalkR::onCollisionEnter2D(const engine::Collision2D&) {
    // Limits the clinking: after soundedContacts collisions this pickup lands silently, as
    // countPlay is not reset here.
    if (countPlay >= soundedContacts) return;
    ++countPlay;
    if (coinSfx) coinSfx->play();
}

} // namespace paw
