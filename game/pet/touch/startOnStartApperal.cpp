/*
 * Fires the animator's start trigger once, delayTime seconds after this component's own start.
 */
#include "game/pet/touch/startOnStartApperal.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void startOnStartApperal::start() {
    invoke("delayItCallStart", delayTime, [this] { delayItCallStart(); });
}

void startOnStartApperal::delayItCallStart() {
    startThisAnimator->setTrigger("start");
}

} // namespace paw
