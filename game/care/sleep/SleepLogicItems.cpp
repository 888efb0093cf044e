/*
 * Dresses the sleeping pet in a blanket and a mask, and slides both into place and back. Enabling
 * picks the slide targets for the breed, fetches the animators and paints the saved items, which
 * the later steps rely on. Going to sleep shows the items, plays "in" and, after a delay, raises a
 * flag; lateUpdate then moves both pictures each frame until they arrive and lowers it. Waking
 * takes the same path with "out" and originalPos. A newly chosen item is saved at once and painted
 * between the two halves of a change animation.
 */
#include "game/care/sleep/SleepLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/ItemTint.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "platform/save/SaveFile.hpp"

#include <initializer_list>

namespace paw {

namespace {
constexpr float kChangeOut = 0.4f;
constexpr float kHandDelay = 1;
constexpr float kSlideSpeed = 2;
// Compared with a squared distance, so 1e-10 means the picture is within 0.00001 units of its
// goal.
constexpr float kArrived = 1e-10f;

void openShelf(engine::World& world, int item, int kind) {
    if (engine::GameObject* shelf = world.find(SelectItemsLogic::objectName))
        if (auto* logic = shelf->getComponent<SelectItemsLogic>())
            logic->setShowSelectItemCorrect(item, kind);
}

// A missing entry loads as 0, so a stored 0 cannot be told from it and gives the fallback too.
int savedOr(std::string_view key, int fallback) {
    const int saved = device::saveFile().loadInt(key, 0);
    return saved == 0 ? fallback : saved;
}

engine::Image* pictureOf(const engine::Ref<engine::Transform>& rect) {
    return rect ? rect->gameObject().getComponent<engine::Image>() : nullptr;
}

// One frame of a slide; true once the picture is there.
bool slide(const engine::Ref<engine::Transform>& rect, engine::Vector3 to, float t) {
    // A picture that was not found counts as arrived; otherwise the flag in lateUpdate would never
    // go down.
    if (!rect) return true;
    const engine::Vector3 from = rect->localPosition();
    rect->setLocalPosition(from + (to - from) * t);
    const engine::Vector3 d = rect->localPosition() - to;
    return d.x * d.x + d.y * d.y + d.z * d.z < kArrived;
}
} // namespace

void SleepLogic::onEnable() {
    takeSlideTargets();
    blanketSleepAnimator = blanketSleep->getComponent<engine::Animator>();
    maskSleepAnimator = maskSleep->getComponent<engine::Animator>();
    setItemBlanketOnStart(savedOr(blanketOnKey, firstBlanket));
    setItemMaskOnStart(savedOr(maskOnKey, firstMask));
}

void SleepLogic::takeSlideTargets() {
    // Any other breed keeps the targets the fields already hold; the end positions are rebuilt
    // from them either way.
    if (ReturnInfo::getBreed == breeds::borderCollie) {
        lerpXtoBlanket = lerpX_Blanket_pet1, lerpYtoBlanket = lerpY_Blanket_pet1;
        lerpXtoMask = lerpX_Mask_pet1, lerpYtoMask = lerpY_Mask_pet1;
    } else if (ReturnInfo::getBreed == breeds::shibaInu) {
        lerpXtoBlanket = lerpX_Blanket_pet2, lerpYtoBlanket = lerpY_Blanket_pet2;
        lerpXtoMask = lerpX_Mask_pet2, lerpYtoMask = lerpY_Mask_pet2;
    }
    endPosMask = {lerpXtoMask, lerpYtoMask, 0};
    endPosBlanket = {lerpXtoBlanket, lerpYtoBlanket, 0};
}

void SleepLogic::onBtnClickCallSelector_BLANKET() {
    openShelf(world(), firstBlanket, blanketShelf);
}

void SleepLogic::onBtnClickCallSelector_MASK() {
    openShelf(world(), firstMask, maskShelf);
}

void SleepLogic::putBlanket(int item) {
    currentItem = item;
    // A blanket changes only its tint, whereas putMask also swaps the sprite.
    if (engine::Image* picture = pictureOf(blanketSleepRect))
        picture->setColor(shop::tintOf(ReturnInfo::getItemColor(item)));
}

void SleepLogic::putMask(int item) {
    currentItem = item;
    if (engine::Image* picture = pictureOf(maskSleepRect)) {
        picture->setColor(shop::tintOf(ReturnInfo::getItemColor(item)));
        picture->setSprite("Items/" + ReturnInfo::getItemImgName(item));
    }
}

// The first child of each item holds its picture.
void SleepLogic::takePictures() {
    // An item without children leaves its reference empty, which painting and sliding both
    // tolerate.
    if (blanketSleep->transform().childCount() > 0)
        blanketSleepRect = blanketSleep->transform().getChild(0);
    if (maskSleep->transform().childCount() > 0)
        maskSleepRect = maskSleep->transform().getChild(0);
}

void SleepLogic::setItemBlanketOnStart(int item) {
    if (!blanketSleepRect) takePictures();
    putBlanket(item);
}

void SleepLogic::setItemMaskOnStart(int item) {
    if (!maskSleepRect) takePictures();
    putMask(item);
}

void SleepLogic::setItemBlanket(int item) {
    device::saveFile().saveInt(blanketOnKey, item);
    currentItem = item;
    if (blanketSleepAnimator) blanketSleepAnimator->setTrigger("changeIN");
    // A second choice restarts the wait: blankets picked at 0 and 0.3 seconds give one repaint, at
    // 0.7.
    cancelInvoke("changeBlanketOut");
    invoke("changeBlanketOut", kChangeOut, [this] { changeBlanketOut(); });
}

void SleepLogic::setItemMask(int item) {
    device::saveFile().saveInt(maskOnKey, item);
    currentItem = item;
    if (maskSleepAnimator) maskSleepAnimator->setTrigger("changeIN");
    cancelInvoke("changeMaskOut");
    invoke("changeMaskOut", kChangeOut, [this] { changeMaskOut(); });
}

void SleepLogic::changeBlanketOut() {
    putBlanket(currentItem);
    if (blanketSleepAnimator) blanketSleepAnimator->setTrigger("changeOUT");
}

void SleepLogic::changeMaskOut() {
    putMask(currentItem);
    if (maskSleepAnimator) maskSleepAnimator->setTrigger("changeOUT");
}

void SleepLogic::resetAllTriggers() {
    // A trigger stays set until the animator uses it, so one left from an earlier sleep could play
    // when the items show again.
    for (const engine::Ref<engine::Animator>& anim : {blanketSleepAnimator, maskSleepAnimator})
        if (anim)
            for (const char* trigger : {"in", "out", "changeIN", "changeOUT"})
                anim->resetTrigger(trigger);
}

void SleepLogic::fireBoth(std::string_view trigger) {
    if (blanketSleepAnimator) blanketSleepAnimator->setTrigger(trigger);
    if (maskSleepAnimator) maskSleepAnimator->setTrigger(trigger);
}

void SleepLogic::showItems() {
    resetAllTriggers();
    blanketSleep->setActive(true);
    maskSleep->setActive(true);
    // Here 1 asks for the blanket and 2 for the mask.
    putBlanket(getBlankedMaskInt(1));
    putMask(getBlankedMaskInt(2));
}

void SleepLogic::sleepItemsON() {
    if (!DogPlayLogic::tutorialRunning) sheepGame_NOFF->setActive(true);
    showItems();
    takeSlideTargets();
    // Only the two known breeds have their places under the blanket.
    if (ReturnInfo::getBreed == breeds::borderCollie)
        invoke("sleepItemsOnAnim", delPetSleep1, [this] { sleepItemsOnAnim(); });
    else if (ReturnInfo::getBreed == breeds::shibaInu)
        invoke("sleepItemsOnAnim", delPetSleep2, [this] { sleepItemsOnAnim(); });
}

void SleepLogic::sleepItemsOnAnim() {
    fireBoth("in");
    // The slide waits delayToLerp seconds, so that the "in" animation gets a head start.
    invoke("delayToActuallyLerp", delayToLerp, [this] { delayToActuallyLerp(); });
    // The hand is offered until the first click on the sheep, which stores 1 under this key.
    if (device::saveFile().loadInt(sheepClickKey, 0) == 0)
        invoke("showHelperIfneeded", kHandDelay, [this] { showHelperIfneeded(); });
}

void SleepLogic::showHelperIfneeded() {
    // sleepItemsON does not switch the sheep on during a tutorial, and it may have gone since the
    // timer was set.
    if (!sheepGame_NOFF->activeInHierarchy()) return;
    if (auto* hand = handTutorial->getComponent<tutorialLogic>())
        hand->lerpToPositionHelper(sheepGame_NOFF.get(), 1);
}

void SleepLogic::sleepItemsONstart() {
    showItems();
    takeSlideTargets();
    fireBoth("in");
    // The pet is already asleep when this is called, so the slide begins without the delays of
    // sleepItemsON.
    delayToActuallyLerp();
}

void SleepLogic::sleepItemsOFF() {
    fireBoth("out");
    invoke("delayToActuallyLerpToOriginal", delayToLerp, [this] { delayToActuallyLerpToOriginal(); });
}

void SleepLogic::delayToActuallyLerp() {
    // Set together with the flag, because lateUpdate measures the slide from here; an old time
    // would make t 1 at once and the pictures would jump.
    startTime = engine::Time::time();
    startLerping = true;
}

void SleepLogic::delayToActuallyLerpToOriginal() {
    startTime = engine::Time::time();
    startLerpingToOriginal = true;
}

void SleepLogic::lateUpdate() {
    // t reaches 1 after 0.5 seconds. Each frame covers the share t of the distance still left, so
    // at 0.1 seconds a picture moves a fifth of the rest, and at t 1 it lands on the goal.
    const float t = engine::Mathf::clamp01((engine::Time::time() - startTime) * kSlideSpeed);
    if (startLerping) {
        // Both results are taken before the test; calling slide inside the && would hold the
        // blanket still until the mask had arrived.
        const bool mask = slide(maskSleepRect, endPosMask, t);
        const bool blanket = slide(blanketSleepRect, endPosBlanket, t);
        if (mask && blanket) startLerping = false;
    }
    if (startLerpingToOriginal) {
        const bool mask = slide(maskSleepRect, originalPos, t);
        const bool blanket = slide(blanketSleepRect, originalPos, t);
        if (mask && blanket) startLerpingToOriginal = false;
    }
}

void SleepLogic::onSheepClickStartGameSleep() {
    setSheepOFF();
    randomEventsLogicS->countSheepsONfromSleep();
    device::saveFile().saveInt(sheepClickKey, 1);
}

} // namespace paw
