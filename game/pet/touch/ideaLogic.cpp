/*
 * Drives the bulb's two animator triggers; a click sends it out and makes the pet speak.
 */
#include "game/pet/touch/ideaLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void ideaLogic::comeIn() {
    bulbyAnimator->setTrigger("in");
}

void ideaLogic::onCLickBulby() {
    bulbyAnimator->setTrigger("out");
    dogReactsToTalk->bulbSay();
}

} // namespace paw
