/*
 * Holds the picked age and steps it by one, with repeating timers while an arrow is held. Each
 * step ends in setNumbers, which limits the number, draws it and passes it to the splash. AgeLogic
 * reads clickCount and clickLeftRight from here when the set button is pressed.
 */
#include "game/ads/gate/AgeSetCodeLerp.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/splashyLogicNew.hpp"

#include <string>

namespace paw {

namespace {
constexpr int kRoboAge = 22;
} // namespace

// The scene's text shows the start value; the splash hears of the age only from the first step.
void AgeSetCodeLerp::start() {
    clickCount = startAge;
    clickLeftRight = 0;
}

void AgeSetCodeLerp::onClickLeft() {
    clickLeftRight = -1;
    --clickCount;
    setNumbers();
}

void AgeSetCodeLerp::onClickRight() {
    clickLeftRight = 1;
    ++clickCount;
    setNumbers();
}

void AgeSetCodeLerp::cancelRepeats() {
    cancelInvoke("onClickLeft");
    cancelInvoke("onClickRight");
}

void AgeSetCodeLerp::onPointerDownLeft() {
    // Both directions are cleared first, so pressing one arrow while the other repeats never
    // leaves two timers working against each other.
    cancelRepeats();
    // The first step comes after 0.2 s and the next ones every 0.06 s: a hold of 0.4 s steps at
    // about 0.2, 0.26, 0.32 and 0.38 s, taking 19 down to 15.
    invokeRepeating("onClickLeft", repeatDelay, repeatEvery, [this] { onClickLeft(); });
}

void AgeSetCodeLerp::onPointerDownRight() {
    cancelRepeats();
    invokeRepeating("onClickRight", repeatDelay, repeatEvery, [this] { onClickRight(); });
}

void AgeSetCodeLerp::onPointerUpCancelRepeat() {
    if (buttonSetClicky)
        if (auto* animator = buttonSetClicky->getComponent<engine::Animator>()) animator->setTrigger("ok");
    cancelRepeats();
}

void AgeSetCodeLerp::setNumbers() {
    // The lowest age is 1: a step left from 1 gives 0, which is put back to 1 before it is shown
    // or passed on.
    if (clickCount <= 0) clickCount = 1;
    if (A0) A0->setText(std::to_string(clickCount));
    if (splashyLogicS) splashyLogicS->setAgeGet(clickCount);
}

void AgeSetCodeLerp::roboTestSetAge() {
    clickCount = kRoboAge;
    setNumbers();
}

} // namespace paw
