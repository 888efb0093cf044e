/*
 * Turns taps on the box into physical jolts and counts them until it opens. Timers are started and
 * cancelled by name: one repeats the idle shakes, one checks every few seconds whether the hand
 * hint is due, and one forgets the last tap. On the tap that reaches the limit the body is made
 * kinematic, the box glides to its open place, and a sequence of the same length then runs the
 * callback given through setBoxActionOnEnoughClicks().
 */
#include "game/pet/newpet/newPetOnClickBox.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

namespace paw {

namespace {
void playSfx(std::string_view clip, float volume) {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx(clip, volume);
}

void emit(engine::ParticleSystem* system, int count) {
    if (system) system->emit(count);
}
} // namespace

void newPetOnClickBox::start() {
    cam = engine::Camera::main();
    invokeRepeating("checkIfNotClicked", hintPeriod, hintPeriod, [this] { checkIfNotClicked(); });
    scheduleShake(shakeFirst);
}

void newPetOnClickBox::update() {
    if (!world().input().getMouseButtonDown(0)) return;
    engine::Collider2D* hit = touchPoint::hit();
    if (hit && hit->gameObject().compareTag(pressTag)) onClickBox();
}

void newPetOnClickBox::onCollisionEnter2D(const engine::Collision2D&) {
    if (!resetSound) return;
    // The flag stays down for bumpQuiet seconds, so a box that bounces several times within half a
    // second sounds only once.
    resetSound = false;
    playSfx("hitCar", 0.5f);
    invoke("resetSoundBool", bumpQuiet, [this] { resetSound = true; });
}

void newPetOnClickBox::onClickBox() {
    cancelInvoke("setNotClicked");
    // Each tap restarts this countdown, so clickCheck falls back to 0 only after 4 s without a
    // tap, and the repeating check can then show the hand.
    invoke("setNotClicked", hintPeriod, [this] { clickCheck = 0; });
    clickCheck = 1;
    if (HandAnimatorHelper)
        if (auto* hand = HandAnimatorHelper->getComponent<engine::Animator>()) hand->setTrigger("out");
    playSfx("boxyshake", 0.5f);
    ++clickTimesCount;
    push(forceUp);
    emit(particles.get(), tapBurst);
    emit(particlesA.get(), emitNumber);
    emit(particlesB.get(), emitNumber);
    emit(particlesC.get(), emitNumber);
    // The count may run past the limit, as later taps still arrive; onceDo keeps the opening to
    // one run. With a limit of 3, the third tap opens the box and the fourth does not open it
    // again.
    if (clickTimesCount >= clickTimesToOpen && !onceDo) {
        cancelInvoke("shakeBoxRandom");
        cancelInvoke("setNotClicked");
        cancelInvoke("checkIfNotClicked");
        onceDo = true;
        if (rigidy) {
            // A kinematic body keeps its speed: it is stopped so that only the flight moves it.
            rigidy->setIsKinematic(true);
            rigidy->setVelocity({0, 0});
            rigidy->setAngularVelocity(0);
        }
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->startLerpingNewObjectLocalPosition(&gameObject(), transform().localPosition(),
                                                       openPosition, 0, 0, openLerpTime);
        startSequence(openAfterFlight());
        playSfx("magicPoofSfx", 0.5f);
    }
    scheduleShake(shakeAfterTap);
}

void newPetOnClickBox::checkIfNotClicked() {
    if (clickCheck == 0 && HandAnimatorHelper && !HandAnimatorHelper->activeSelf())
        HandAnimatorHelper->setActive(true);
}

void newPetOnClickBox::shakeBoxRandom() {
    // An idle shake lifts with a third of a tap's force: a forceUp of 300 gives 100. The torque
    // and the sideways force stay at full strength.
    push(forceUp / 3);
}

void newPetOnClickBox::push(float upward) {
    if (!rigidy) return;
    const bool right = engine::Random::range(1, 3) == 1;
    rigidy->addTorque(transform().rotationZ() > 0 ? -rotationForce : rotationForce);
    // From this height up only the torque is applied, so quick tapping does not keep driving the
    // box higher.
    if (transform().position().y < maxHeightYreach)
        rigidy->addForce({right ? randomForce : -randomForce, upward});
}

engine::Sequence newPetOnClickBox::openAfterFlight() {
    // The wait equals the flight time given to the lerp, so the callback and the opening animation
    // begin as the box arrives.
    co_await engine::wait(openLerpTime);
    if (startShowNewPet) startShowNewPet();
    if (animator) animator->setEnabled(true);
    playSfx("ftimebravo", 0.6f);
}

void newPetOnClickBox::scheduleShake(float first) {
    // Cancelling first keeps a single shake timer: a tap moves the next shake to 3 s from now, and
    // the 4 s rhythm continues from there.
    cancelInvoke("shakeBoxRandom");
    invokeRepeating("shakeBoxRandom", first, hintPeriod, [this] { shakeBoxRandom(); });
}

} // namespace paw
