#include "game/pet/touch/ideaLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void ideaLogic::comeIn() {
    if (bulbyAnimator) bulbyAnimator->setTrigger("in");
}

void ideaLogic::onCLickBulby() {
    if (bulbyAnimator) bulbyAnimator->setTrigger("out");
    if (dogReactsToTalk) dogReactsToTalk->bulbSay();
}

} // namespace paw
