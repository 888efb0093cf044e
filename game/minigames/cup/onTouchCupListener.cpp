/*
 * Turns a press on a cup into the player's pick. The press tells the game logic the verdict, sends
 * the pet's look to the cup's place, and leaves the cup animation for revealDelay later. All cups
 * share the static selectChoiceEnabled, so the first valid press closes the choice for every one
 * of them.
 */
#include "game/minigames/cup/onTouchCupListener.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "game/minigames/cupGameDogLogic.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/pet/toys/ToyDrag.hpp"

namespace paw {

engine::Animator* onTouchCupListener::animator() const {
    return getComponent<engine::Animator>();
}

// Lists the references used below without a null test; cup1 and the animator are tested where they
// are used.
void onTouchCupListener::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("cupMix", cupMix);
    needs.need("disableThisOnTouch", disableThisOnTouch);
    needs.need("callVideoAhYa", callVideoAhYa);
    needs.need("cupGameLogicScript", cupGameLogicScript);
}

bool onTouchCupListener::pressIsOnACup() const {
    if (!world().input().getMouseButtonDown(0)) return false;
    // The ray checks what lies under the pointer: a hit on something without cupTag is no pick,
    // and leaves the choice open.
    const auto hit = world().physics().raycast(toyDrag::pointerWorld(nullptr), {});
    return hit && hit->collider && hit->collider->gameObject().compareTag(cupTag);
}

void onTouchCupListener::onMouseDown() {
    if (!selectChoiceEnabled || !pressIsOnACup()) return;
    selectChoiceEnabled = false;
    if (cupNumber == 1) {
        cupGameLogicScript->RightChoice();
        invoke("delayCallWinAnimRight", revealDelay, [this] { delayCallWinAnimRight(); });
    } else {
        cupGameLogicScript->WrongChoice();
        invoke("delayCallAnimationWrong", revealDelay, [this] { delayCallAnimationWrong(); });
    }
    // Comes after the verdict call, because the pet's choice methods copy
    // cupGameLogic::choicePassRightWrong at once.
    callVideoPosition();
}

void onTouchCupListener::callVideoPosition() {
    const float x = cupMix->transform().localPosition().x;
    // Exact comparison: -3 is left, 3 is right, and any other x counts as the centre.
    if (x == leftX)
        callVideoAhYa->leftChoice();
    else if (x == rightX)
        callVideoAhYa->rightChoice();
    else
        callVideoAhYa->centerChoice();
}

void onTouchCupListener::delayCallWinAnimRight() {
    disableThisOnTouch->setActive(false);
    if (engine::Animator* own = animator()) {
        own->setBool("wrong", false);
        own->setBool("neutral", false);
        own->setTrigger("ballout");
    }
}

void onTouchCupListener::delayCallAnimationWrong() {
    disableThisOnTouch->setActive(false);
    // The ball is under another cup, so that one shows it while this cup plays its own wrong
    // animation.
    if (cup1) {
        cup1->setBool("wrong", true);
        cup1->setTrigger("ballout");
    }
    if (engine::Animator* own = animator()) own->setTrigger("wrong");
}

void onTouchCupListener::sendToNeutralAnim() {
    engine::Animator* own = animator();
    if (!own) return;
    if (cupNumber == 1) {
        own->setBool("neutral", true);
        own->setTrigger("balleat");
    } else {
        own->setTrigger("wrong");
    }
}

} // namespace paw
