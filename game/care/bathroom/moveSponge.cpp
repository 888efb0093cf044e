/*
 * Turns rubbing into foam and then hands the bath over to the shower. A short repeating timer,
 * started by grab(), decides whether the sponge has moved enough and sets yesMakeIt; lateUpdate()
 * uses that flag up, adding one bubble if the finger is over the body. Once countFoam passes
 * enoughFoam, handOver() activates the shower head and resets moveShower. The finger's release
 * then clears the count and sends the sponge out.
 */
#include "game/care/bathroom/moveSponge.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/careParts.hpp"
#include "game/care/bathroom/moveShower.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <cmath>

namespace paw {

using careParts::setActive;

void moveSponge::trigger(std::string_view name) {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(name);
}

// The pet's own touch is off while the sponge is active; onDisable() gives it back.
void moveSponge::onEnable() {
    started = true;
    TouchDoggo->setActive(false);
}

void moveSponge::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("rbd", rbd);
    needs.need("audioSource", audioSource);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("bubbleParent", bubbleParent);
    needs.need("showerHead", showerHead);
    needs.need("bubble", bubble);
    needs.need("TouchDoggo", TouchDoggo);
}

void moveSponge::onDisable() {
    // btnInstructionPetS is not among the required references, so it may be null here and is
    // passed on as a plain pointer.
    careToolDrag::hideHint(btnInstructionPetS.get());
    // The pet's touch may be gone first when the scene is torn down.
    setActive(TouchDoggo, true);
}

void moveSponge::start() {
    compare = {};
    drag.savePosOnce2 = false;
    if (!gameObject().activeInHierarchy()) return;
    trigger("In");
    countFoam = 0;
    auto* sprite = bubble->getComponent<engine::SpriteRenderer>();
    dropWidthOffset = sprite ? sprite->bounds().width : 0;
}

void moveSponge::restartGame() {
    TouchDoggo->setActive(false);
    trigger("In");
    // A bath stopped before the shower leaves its count behind; this one starts from none.
    countFoam = 0;
    bubbleParent->gameObject().setActive(true);
    bubble->setActive(true);
}

void moveSponge::onSelectedConsumable() {
    gameObject().setActive(true);
}

void moveSponge::restartHelp(float delay) {
    // Cancelling first restarts the wait and keeps at most one hint pending.
    cancelInvoke("delayHelp");
    invoke("delayHelp", delay, [this] { drag.showHint(btnInstructionPetS.get()); });
}

void moveSponge::delayedShowHelp() {
    restartHelp(helpOnPickDelay);
}

void moveSponge::grab() {
    careToolDrag::hideHint(btnInstructionPetS.get());
    bathroomLogicS->hideSelector();
    drag.recordRest(transform());
    trigger("Stay");
    drag.isBeingHeld = true;
    // The body is Dynamic only during a hold; release() makes it Static again.
    rbd->setBodyType(engine::RigidbodyType2D::Dynamic);
    cancelInvoke("returnShouldMakeBubble");
    invokeRepeating("returnShouldMakeBubble", 0, rubTestPeriod, [this] { returnShouldMakeBubble(); });
}

void moveSponge::returnShouldMakeBubble() {
    drag.mousePos = drag.finger(world());
    const engine::Vector3 at = transform().position();
    // The flag is overwritten at each tick, not latched, so a still sample withdraws an unused
    // one. With bubbleQuant 0.02, a move from 1.00 to 1.05 on either axis counts and one to 1.01
    // does not.
    yesMakeIt = std::abs(at.x - historyX) > bubbleQuant || std::abs(at.y - historyY) > bubbleQuant;
}

bool moveSponge::overBody() {
    const engine::Vector3 f = drag.finger(world());
    // The cast starts at the finger with an empty direction, and all hits are checked, so the body
    // is found even when another collider is reported first.
    for (const auto& hit : world().physics().raycastAll({f.x, f.y}, {}))
        if (hit.collider && hit.collider->gameObject().compareTag(bodyTag)) return true;
    return false;
}

void moveSponge::createDrops() {
    if (!audioSource->isPlaying()) audioSource->play();
    random1 = engine::Random::range(-dropWidthOffset / 2, dropWidthOffset / 2);
    // 1 flips the bubble sideways and 2 upside down; any other value leaves it as it is.
    random2 = engine::Random::range(1, 4);
    // Without a prefab nothing is counted either, so the handover is never reached.
    if (!bubbleFab) return;
    const engine::Vector3 f = drag.finger(world());
    engine::GameObject& copy = world().instantiate(bubbleFab, bubbleParent.get());
    copy.transform().setPosition({f.x, f.y + random1, 0});
    if (auto* sprite = copy.getComponent<engine::SpriteRenderer>()) {
        sprite->setFlipY(random2 == 2);
        sprite->setFlipX(random2 == 1);
    }
    ++countFoam;
}

// lateUpdate() calls this in each frame from the 61st bubble until the finger lifts, so every step
// in it must bear being repeated.
void moveSponge::handOver() {
    careToolDrag::hideHint(btnInstructionPetS.get());
    // Keeps release() from bringing back the selector and the hint once the shower has taken over;
    // onEnable() sets it again.
    started = false;
    showerHead->setActive(true);
    if (auto* touch = showerHead->getComponent<engine::BoxCollider2D>()) touch->setEnabled(true);
    if (auto* shower = showerHead->getComponent<moveShower>()) shower->reserShowerGame();
}

void moveSponge::release() {
    if (started) bathroomLogicS->showSelector();
    rbd->setBodyType(engine::RigidbodyType2D::Static);
    const engine::Vector3 at = transform().position();
    // The z of 20 makes this differ from compare even for a release at the origin: (0, 0, 20)
    // against (0, 0, 0). lateUpdate() reads the difference as \"has been released\".
    positionOnUp = {at.x, at.y, releasedZ};
    drag.checkBounds(transform());
    audioSource->stop();
    if (countFoam <= enoughFoam) {
        dogReactsToTalk->showerSayMoreBubbles();
    } else {
        countFoam = 0;
        trigger("Out");
    }
    cancelInvoke("returnShouldMakeBubble");
    drag.isBeingHeld = false;
    if (started) restartHelp(helpOnReleaseDelay);
}

void moveSponge::lateUpdate() {
    if (drag.releasedNow(world())) release();
    if (drag.pressedNow(world())) {
        historyX = historyY = 0;
        if (drag.grabbed(world(), transform())) grab();
    }
    if (!drag.isBeingHeld) {
        // While idle, the sponge is put back to rest in each frame, which overrides the place
        // checkBounds() left it in.
        if (positionOnUp != compare && drag.savePosOnce2) transform().setPosition(drag.restPosition);
        return;
    }
    if (yesMakeIt && overBody()) {
        yesMakeIt = false;
        createDrops();
    }
    // The position is stored before follow() moves the sponge, so the timer sees the distance of
    // the latest move. Stored afterwards, the two would be equal and no bubble would appear.
    const engine::Vector3 at = transform().position();
    historyX = at.x;
    historyY = at.y;
    drag.follow(world(), transform());
    if (countFoam > enoughFoam) handOver();
}

} // namespace paw
