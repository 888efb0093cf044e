/*
 * Runs Zaru's timed help on the course. startZaruHelper switches the trigger on and starts the
 * clock, onTriggerEnter2D deals with what the trigger touches, and lateUpdate ends the help when
 * the time is up. `helping_` ties them together: while it is false, touches are ignored and no end
 * is played.
 */
#include "game/vehicle/ZaruStableSkateLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/vehicle/course/KookooLogic.hpp"
#include "game/vehicle/course/badgerLogic.hpp"
#include "game/vehicle/course/bouncyBallLogic.hpp"
#include "game/vehicle/course/chickLogic.hpp"
#include "game/vehicle/course/racoonSteel.hpp"

namespace paw {

namespace {
template <class Creature> Creature* creatureOf(engine::GameObject& o) {
    return o.getComponentInParent<Creature>();
}
} // namespace

// Restarts the clock but leaves `helping_` as it is, so being enabled does not start the help.
void ZaruStableSkateLogic::onEnable() {
    timeOnStart = engine::Time::time();
    once = false;
}

// A call while Zaru is still helping starts the full time again.
void ZaruStableSkateLogic::startZaruHelper() {
    if (trigger) trigger->setEnabled(true);
    objectSwitch::show(sfxZaruInOut);
    timeOnStart = engine::Time::time();
    once = false;
    helping_ = true;
    objectSwitch::show(CanvasTimer);
    // The help itself works without a timer animation.
    if (!timerAnim) return;
    timerAnim->gameObject().setActive(true);
    timerAnim->setTrigger("in");
    timerAnim->setTrigger("touch");
    // At 3.5 s of animation and 30 s of help the speed is about 0.117, which stretches one run
    // over the whole time.
    timerAnim->setFloat("Speed", timerLength / timeToStop);
}

// Before the first ad Zaru is not there to leave: the end (and its sound) waits for a start.
void ZaruStableSkateLogic::lateUpdate() {
    time = engine::Time::time() - timeOnStart;
    // The end runs once per start, as it clears `helping_`.
    if (!helping_ || once || time <= timeToStop) return;
    once = true;
    helping_ = false;
    if (trigger) trigger->setEnabled(false);
    objectSwitch::show(sfxZaruInOut);
    objectSwitch::hide(zaruObject);
}

void ZaruStableSkateLogic::clearedWithSound() {
    objectSwitch::show(sfxZaru);
}

// The tag picks the case. The sound plays even if the creature's script is not found, and a Rock
// gets nothing but the sound.
void ZaruStableSkateLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (!helping_) return;
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Floor")) return;
    if (o.compareTag("SPIRAL")) {
        clearedWithSound();
        if (auto* cuckoo = creatureOf<KookooLogic>(o)) cuckoo->setColliderOff();
    } else if (o.compareTag("Rock")) {
        clearedWithSound();
    } else if (o.compareTag("coon")) {
        clearedWithSound();
        // The raccoon's script is looked for exactly two levels above the touched object, so that
        // depth in the scene matters.
        engine::Transform* up = o.transform().parent();
        engine::Transform* grand = up ? up->parent() : nullptr;
        if (auto* coon = grand ? grand->gameObject().getComponent<racoonSteel>() : nullptr) coon->byeBye();
    } else if (o.compareTag("Head")) {
        clearedWithSound();
        if (auto* ball = creatureOf<bouncyBallLogic>(o)) ball->byeBye();
    } else if (o.compareTag("foodBag")) {
        clearedWithSound();
        if (auto* chicken = creatureOf<chickLogic>(o)) chicken->byeBye();
    } else if (o.compareTag("Mouth")) {
        clearedWithSound();
        if (auto* badger = creatureOf<badgerLogic>(o)) badger->byeBye();
    } else if (o.compareTag("INGREDIENT")) {
        clearedWithSound();
        // Only the box collider goes off; the object itself stays in view.
        if (auto* box = o.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    }
}

} // namespace paw
