/*
 * Moves the home's pointing hand to a target and times its taps by named delayed calls.
 * lerpToPositionHelper and scriptedPointing only set the start point, target and clock; lateUpdate
 * then does the moving on each frame. The numbered scripted pointings add presses of real home
 * buttons on top, and the locks keep the player's own touches from interfering.
 */
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <algorithm>
#include <array>

namespace paw {

using engine::GameObject;

namespace {
constexpr float baseSizeX = 1.2f;
constexpr float baseSizeY = 0.9f;

struct Direction {
    std::string_view trigger;
    int x, y;
    float widen;
};

// The hand's trigger and the signs of its offset from the target, by direction.
const Direction* direction(int leftRightDown) {
    // The signs put the hand beside the target: direction 1 gives an offset of (1.2, -0.9), while
    // direction 5 doubles the width and gives (-2.4, -0.9).
    static constexpr std::array<Direction, 5> table{{
        {"left", 1, -1, 1},
        {"right", -1, -1, 1},
        {"down", -1, 1, 1},
        {"right", -1, -1, 1},
        {"right", -1, -1, 2},
    }};
    return leftRightDown >= 1 && leftRightDown <= 5 ? &table[leftRightDown - 1] : nullptr;
}
} // namespace

void tutorialLogic::fire(std::string_view trigger) {
    if (handAnimator) handAnimator->setTrigger(trigger);
}

// Earlier taps are cancelled first, so a new target does not get the taps of the old one. With the
// default delay the taps come at 0.6 and 2.1 seconds.
void tutorialLogic::scheduleTaps() {
    cancelInvoke("delayedClick");
    invoke("delayedClick", clickyDelay, [this] { delayedClick(); });
    invoke("delayedClick", clickyDelay + secondTapGap, [this] { delayedClick(); });
}

void tutorialLogic::lerpToPositionHelper(GameObject* selectObject, int leftRightDown) {
    setEnabled(true);
    if (spriteHand && !spriteHand->enabled() && !DogPlayLogic::tutorialRunning) spriteHand->setEnabled(true);
    // A leave call still pending from the previous pointing would send the hand away in the middle
    // of this one.
    cancelInvoke("justOutHand");
    castedObject = selectObject;
    if (handAnimator) {
        handAnimator->gameObject().setActive(true);
        // An "out" trigger that was set but not yet used up would make the hand leave as soon as
        // it is shown.
        handAnimator->resetTrigger("out");
    }
    transform().setPosition(handStart);
    sizeX = baseSizeX;
    sizeY = baseSizeY;
    gameObject().setActive(true);
    currentLerpTime = 0;
    startPos = transform().position();
    scheduleTaps();
    if (const Direction* d = direction(leftRightDown)) {
        minusPlusX = d->x;
        minusPlusY = d->y;
        sizeX *= d->widen;
        fire(d->trigger);
    }
    // A direction outside 1 to 5 fires no trigger and keeps the signs of the last pointing. Both
    // signs begin at 0, which puts the hand right on the target.
    sizeX *= static_cast<float>(minusPlusX);
    sizeY *= static_cast<float>(minusPlusY);
    movedToPositionTransform = false;
    invoke("justOutHand", outDelay, [this] { justOutHand(); });
}

void tutorialLogic::lateUpdate() {
    if (movedToPositionTransform || !castedObject) return;
    // Time stops at lerpTime but the target is read again each frame, so once f reaches 1 the hand
    // stays with a moving target. At 0.15 of 0.45 seconds it has gone a third of the way.
    currentLerpTime = std::min(currentLerpTime + engine::Time::deltaTime(), lerpTime);
    const engine::Vector3 target = zaruTalksMain::worldPointOf(*castedObject);
    endPos = {target.x + sizeX, target.y + sizeY, 0};
    const float f = std::clamp(currentLerpTime / lerpTime, 0.f, 1.f);
    transform().setPosition(startPos + (endPos - startPos) * f);
}

// Starts from where the hand now stands, not from handStart, and keeps the offsets of the last
// lerpToPositionHelper. It plans no leaving, so a caller that wants the hand gone must arrange it.
void tutorialLogic::scriptedPointing(GameObject* object, std::string_view trigger) {
    castedObject = object;
    scheduleTaps();
    startPos = transform().position();
    currentLerpTime = 0;
    movedToPositionTransform = false;
    if (!trigger.empty()) fire(trigger);
}

void tutorialLogic::startLerpingToObject_3(GameObject* object) {
    scriptedPointing(object, {});
    if (!ribbonInfo) return;
    ribbonInfo->setActive(true);
    // The ribbon is shown but lets touches through, so it does not block what lies beneath it.
    if (auto* image = ribbonInfo->getComponent<engine::Image>()) image->setRaycastTarget(false);
}

void tutorialLogic::startLerpingToObject_5(GameObject* object) {
    fire("action");
    scriptedPointing(object, {});
    invoke("onActionButtonClick", 1, [this] { onActionButtonClick(); });
    invoke("onActionButtonClick", 2.5f, [this] { onActionButtonClick(); });
}

void tutorialLogic::startLerpingToObject_8(GameObject* object) {
    scriptedPointing(object, "right");
    // The menu opens after 2 seconds and closes at 4, when the hand leaves too; the tutorial
    // button follows at 5.5.
    invoke("openTrippleBtn", 2, [this] { openTrippleBtn(); });
    invoke("handTutOut", 4, [this] { handTutOut(); });
}

void tutorialLogic::onActionButtonClick() {
    ++countClick;
    if (mainButtonsLogic) mainButtonsLogic->onActionButtonClickHouses();
    fire("click");
    // The lock falls on exactly the second press, after that press has reached the home buttons,
    // so the scripted presses are not blocked by it.
    if (countClick != 2) return;
    setUnclickable();
    if (mainButtonsLogic) mainButtonsLogic->setAllButtonsNotClickable();
}

void tutorialLogic::setClickableAll(bool clickable) {
    for (const auto& button : lockedButtons)
        if (button)
            if (auto* image = button->getComponent<engine::Image>()) image->setRaycastTarget(clickable);
    // These two also have their Button component switched, besides the touch setting of the images
    // above. Unset references are skipped.
    for (GameObject* button : {button6.get(), activitesButton.get()})
        if (button)
            if (auto* b = button->getComponent<engine::Button>()) b->setEnabled(clickable);
}

void tutorialLogic::clickAll(GameObject* button) {
    if (!button) return;
    // Runs the button's own click handlers directly, so the press works even while setClickableAll
    // keeps its image from taking touches.
    if (auto* b = button->getComponent<engine::Button>()) b->onClick().invoke();
}

void tutorialLogic::openTrippleBtn() {
    clickAll(button3.get());
    invoke("closeTrippleBtn", 2, [this] { closeTrippleBtn(); });
}

void tutorialLogic::closeTrippleBtn() {
    clickAll(button3close.get());
}

void tutorialLogic::handTutOut() {
    fire("out");
    invoke("skipBtnIn", 1.5f, [this] { skipBtnIn(); });
}

void tutorialLogic::skipBtnIn() {
    if (tutorialButton) tutorialButton->setActive(true);
}

} // namespace paw
