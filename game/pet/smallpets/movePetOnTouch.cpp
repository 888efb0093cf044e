/*
 * Runs a small pet's behaviour: an idle chain of walking, standing and hopping, dragging by
 * pointer, and reactions to what it lands on. idleStage draws a move and schedules the next stage;
 * a press, a bowl or food breaks the chain, and a floor contact after a release starts it again.
 * lateUpdate keeps this object over the physics body and reports the movement to moveCato for
 * facing and levelling.
 */
#include "game/pet/smallpets/movePetOnTouch.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/smallpets/moveCato.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <array>
#include <string>

namespace paw {

namespace {
// One draw of an idle stage: the trigger, what happens to the body and when the next stage comes.
struct IdleMove {
    const char* trigger;
    enum { Walk, Stop, Hop } kind;
    float velocity;
    float next;
};
// The outer index is the stage less one, the inner one the draw less one. Stage 2 with draw 1
// walks left at speed 1 and hands over to stage 3 after 5 seconds.
constexpr std::array<std::array<IdleMove, 4>, 3> kIdle{{
    {{{"Walk", IdleMove::Walk, 1.5f, 4},
      {"Walk", IdleMove::Walk, -1.5f, 3},
      {"Clicked", IdleMove::Stop, 0, 6},
      {"Idle C", IdleMove::Stop, 0, 4}}},
    {{{"Walk", IdleMove::Walk, -1, 5},
      {"Clicked", IdleMove::Stop, 0, 3},
      {"Idle B", IdleMove::Stop, 0, 6},
      {"Idle C", IdleMove::Stop, 0, 4}}},
    {{{"Run", IdleMove::Hop, 0, 1.5f},
      {"Walk", IdleMove::Walk, 1, 5},
      {"Idle B", IdleMove::Stop, 0, 8},
      {"Walk", IdleMove::Walk, -1.5f, 4}}},
}};
constexpr std::array<float, 5> kPitch{1, 1.1f, 0.9f, 1.05f, 0.95f};

void play(platform::AudioSourceComponent* s) {
    if (s && !s->isPlaying()) s->play();
}
} // namespace

std::optional<float> movePetOnTouch::pitchOf(int petNumber) {
    // Numbers outside 1 to 5 give no pitch, and start then leaves the sounds as they are; number 3
    // gives 0.9.
    if (petNumber < 1 || petNumber > 5) return std::nullopt;
    return kPitch[static_cast<size_t>(petNumber - 1)];
}

void movePetOnTouch::start() {
    stopBounce();
    stopBody();
    startTurnOnce = true;
    startMunchOnce = true;
    schedule(1, firstIdleDelay);
    if (const auto pitch = pitchOf(petNumberForPitch))
        for (auto* s : {rollSfx.get(), bounceSfx.get(), touchSfxPet.get(), dropSfxPet.get()})
            if (s) s->setPitch(*pitch);
}

void movePetOnTouch::stopBody() {
    if (!rigidBody) return;
    rigidBody->setVelocity({});
    rigidBody->setAngularVelocity(0);
}

void movePetOnTouch::trigger(std::string_view name) {
    if (catRootAnimator) catRootAnimator->setTrigger(name);
}

void movePetOnTouch::stopBounce() {
    if (bounceSfx && bounceSfx->isPlaying()) bounceSfx->stop();
}

void movePetOnTouch::endRolling() {
    catoRooll = false;
}

void movePetOnTouch::schedule(int stage, float delay) {
    // The name carries the stage so that cancelIdleInvokes can find it; a change to the names has
    // to be made in both places.
    invoke("idle" + std::to_string(stage), delay, [this, stage] { idleStage(stage); });
}

void movePetOnTouch::idleStage(int stage) {
    stopBounce();
    if (stage == 1) {
        cancelInvoke("invokeWalk");
        // Clears stages left from an earlier chain, so that two chains do not run side by side. It
        // also sets idleRunning to false, which is why the flag is raised after it.
        cancelIdleInvokes();
        idleRunning = true;
    }
    const IdleMove& move =
        kIdle[static_cast<size_t>(stage - 1)][static_cast<size_t>(engine::Random::range(1, 5) - 1)];
    if (rigidBody) {
        // A walk replaces just the sideways speed, so a fall under way goes on.
        if (move.kind == IdleMove::Walk) rigidBody->setVelocity({move.velocity, rigidBody->velocity().y});
        if (move.kind == IdleMove::Stop) stopBody();
        if (move.kind == IdleMove::Hop) rigidBody->addForce({0, hopImpulse}, engine::ForceMode2D::Impulse);
    }
    trigger(move.trigger);
    // The stages run 1, 2, 3 and round again: 3 % 3 + 1 is 1.
    schedule(stage % 3 + 1, move.next);
}

void movePetOnTouch::invokeWalk() {
    if (!rigidBody || rigidBody->velocity().x == 0) return;
    stopBounce();
    trigger("Walk");
}

void movePetOnTouch::cancelIdleInvokes() {
    cancelInvoke("idle1");
    cancelInvoke("idle2");
    cancelInvoke("idle3");
    idleRunning = false;
}

void movePetOnTouch::restartPetWalksOnMainLoop() {
    stopBody();
    idleStage(1);
}

void movePetOnTouch::onMouseDown() {
    engine::Collider2D* hit = world().physics().overlapPoint(toyDrag::pointerWorld(cam.get()));
    if (!hit || hit->gameObject().tag() != pressTag) return;
    stopBounce();
    if (touchSfxPet) touchSfxPet->play();
    cancelInvoke("invokeWalk");
    cancelIdleInvokes();
    onFloor = false;
    if (rigidBody) rigidBody->setVelocity({});
    // Spin and munch are armed again here, so each can play once per press.
    startTurnOnce = true;
    startMunchOnce = true;
    trigger("Swim");
    isBeingHeld = true;
    if (moveCatoScript) moveCatoScript->rotationHandle(3);
}

void movePetOnTouch::onMouseUp() {
    if (dropSfxPet) dropSfxPet->play();
    // Lets the next floor contact restart the idle chain, which the press had stopped.
    yes = true;
    if (rigidBody) rigidBody->transform().setRotationZ(0);
    stopBody();
    if (moveCatoScript) {
        moveCatoScript->levelBackZ = false;
        moveCatoScript->speedZlerp = 1;
    }
    isBeingHeld = false;
}

void movePetOnTouch::lateUpdate() {
    const engine::Vector2 v = rigidBody ? rigidBody->velocity() : engine::Vector2{};
    if ((v.x >= rollSpeed || v.x <= -rollSpeed) && !onFloor) {
        catoRooll = true;
        // One draw per flight: startRolling stays false until the floor sets it again. Two of the
        // three values start the roll; on a 1 there is no roll animation, yet catoRooll still
        // holds back the bounce.
        if (startRolling) {
            startRolling = false;
            if (engine::Random::range(1, 4) != 1) {
                stopBounce();
                play(rollSfx.get());
                trigger("Roll");
            }
        }
    }
    if (thisTransform) angleFaced = toyDrag::angle360(thisTransform->rotationZ());
    if (moveCatoScript) {
        // Sent on each frame with sideways speed; rotationHandle itself drops repeats and turns
        // that come too early.
        if (v.x < 0) moveCatoScript->rotationHandle(1);
        if (v.x > 0) moveCatoScript->rotationHandle(2);
        if (onFloor && angleFaced >= levelFrom && angleFaced <= levelTo) moveCatoScript->rotationHandle(3);
    }
    if (!rigidBody) return;
    engine::Transform& body = moveThisObject ? moveThisObject->transform() : rigidBody->transform();
    // While held, the pointer leads both the body and this object; otherwise the body leads and
    // this object follows it at OffsetY.
    if (isBeingHeld) {
        const engine::Vector2 p = toyDrag::pointerWorld(cam.get());
        body.setPosition({p.x, p.y, body.position().z});
        transform().setPosition({p.x, p.y, transform().position().z});
    } else {
        const engine::Vector3 at = body.position();
        transform().setPosition({at.x, at.y + OffsetY, transform().position().z});
    }
    transform().setRotationZ(rigidBody->transform().rotationZ());
}

void movePetOnTouch::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Body" || tag == "Head") {
        onFloor = false;
        if (!catoRooll) {
            play(bounceSfx.get());
            trigger("Bounce");
        }
    }
    if (tag == "Floor") {
        onFloor = true;
        endRolling();
        stopBounce();
        cancelInvoke("invokeWalk");
        invoke("invokeWalk", walkCheckDelay, [this] { invokeWalk(); });
        startRolling = true;
        // idleStage(1) takes over from the walk check queued just above, so that check is
        // cancelled, and yes is used up until the next release.
        if (yes && !idleRunning) {
            yes = false;
            cancelInvoke("invokeWalk");
            idleStage(1);
        }
    }
    if ((tag == "peto" || tag == "waterDropBowl") && startTurnOnce) {
        cancelIdleInvokes();
        startTurnOnce = false;
        onFloor = true;
        endRolling();
        stopBounce();
        trigger("Spin");
        // After a spin no roll can start until the pet has touched the floor.
        startRolling = false;
    }
    if (tag == "foodDrop") {
        onFloor = true;
        endRolling();
        if (startMunchOnce) {
            cancelInvoke("invokeWalk");
            cancelIdleInvokes();
            stopBounce();
            trigger("Munch");
            startMunchOnce = false;
        }
    }
}

} // namespace paw
