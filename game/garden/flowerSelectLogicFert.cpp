/*
 * Runs the fertiliser selector as a cycle: choose an item, lift a flower to the centre, step to
 * another or apply, and put the lifted one back. At most one flower is held at a time, in
 * flowerGet, with its world position kept for the return. Selecting first returns the previous
 * flower, then takes a snapshot of the new one before the lift starts in lateUpdate. Applying
 * changes the flower on screen, its record and the stock together.
 */
#include "game/garden/flowerSelectLogicFert.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/garden/FlowerLogicSet.hpp"
#include "game/garden/floweTouchLogic.hpp"
#include "game/garden/showTXT.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr float kLiftSpeed = 2;
constexpr float kArrived = 0.00001f;
constexpr int kLevelField = 4;

// Null in gives null out, so callers need only check the result.
floweTouchLogic* touchOf(engine::Transform* flower) {
    return flower ? flower->gameObject().getComponent<floweTouchLogic>() : nullptr;
}
} // namespace

void flowerSelectLogicFert::onEnable() {
    if (centerIS) {
        const engine::Vector3 at = centerIS->position();
        // Takes only x and y from the marker; the depth is fixed so that the flower is lifted to
        // its own layer.
        centerPos = {at.x, at.y, liftDepth};
    }
    setIcon(canApplyIcon);
}

void flowerSelectLogicFert::lateUpdate() {
    if (!startLerping) return;
    // The flower may be gone while the lift is still running.
    if (!flowerGet) {
        startLerping = false;
        return;
    }
    // The step starts from the current position, not the original one, so the movement speeds up:
    // at 0.25 s t is 0.5 and covers half the way still left. From 0.5 s on t is 1 and the flower
    // reaches the centre.
    const float t = std::clamp((engine::Time::time() - startTime) * kLiftSpeed, 0.0f, 1.0f);
    flowerGet->setPosition(engine::Vector3::lerp(flowerGet->position(), centerPos, t));
    if (engine::Vector3::distance(flowerGet->position(), centerPos) < kArrived) startLerping = false;
}

void flowerSelectLogicFert::setFertSelector(int fertItem) {
    // The first child is not counted as a flower. With four children there are three flowers, at
    // indexes 1 to 3, which is why clickIT starts at 1.
    numberFlowersInParent = flowerParent ? static_cast<int>(flowerParent->transform().childCount()) - 1 : 0;
    setDefaultImgForItem(fertItem);
    // Has to be set before onClickSelect, which looks up the stock of this item to choose the
    // icon.
    fertilizerIs = fertItem;
    gameObject().setActive(true);
    if (engine::Transform* first = transform().getChild(0)) first->gameObject().setActive(true);
    if (numberFlowersInParent < 1) {
        // An empty bed: the bag shows, nothing can be picked or fertilised.
        clickIT = 0;
        if (fertBag) fertBag->setActive(true);
        setIcon(cannotApplyIcon);
        return;
    }
    clickIT = 1;
    onClickSelect(clickIT);
}

void flowerSelectLogicFert::setDefaultImgForItem(int item) {
    if (!fertBag) return;
    if (auto* image = fertBag->getComponent<engine::Image>())
        image->setOverrideSprite(std::string(bagPath) + ReturnInfo::getItemImgName(item));
}

void flowerSelectLogicFert::onClickSelect(int childIndex) {
    if (!flowerParent) return;
    if (fertBag) fertBag->setActive(true);
    // Must come before flowerGet and flowerOriginalPos are overwritten, or the previous flower
    // would stay at the centre.
    returnFlowerToOriginalPosition();
    // The parent holds flower copies, and the flower with the touch component is the first child
    // of its copy.
    engine::Transform* copy = flowerParent->transform().getChild(static_cast<size_t>(childIndex));
    engine::Transform* flower = copy ? copy->getChild(0) : nullptr;
    floweTouchLogic* touch = touchOf(flower);
    if (!touch) return;
    flowerGet = flower;
    if (touch->animator) {
        // Clears a bend still waiting from an earlier tap, so that it can't play while the flower
        // is lifted.
        touch->animator->resetTrigger("bend");
        touch->animator->setTrigger("reset");
    }
    // Both positions are taken before the lift: the local one for the record, the world one for
    // the return.
    touch->updatePositionForFert();
    flowerOriginalPos = flower->position();
    startTime = engine::Time::time();
    startLerping = true;
    // The icon depends on both level and stock: with units left, level 10 shows the check mark and
    // level 11 the cross.
    const bool canApply = static_cast<int>(touch->getFLowerStats()[kLevelField]) <= maxFertLevel - 1 &&
                          ReturnInfo::itemStockGetStatic(fertilizerIs) != 0;
    setIcon(canApply ? canApplyIcon : cannotApplyIcon);
}

void flowerSelectLogicFert::onClickUP() {
    if (numberFlowersInParent < 1) return;
    // Wraps around: with three flowers, 3 is followed by 1.
    clickIT = clickIT + 1 > numberFlowersInParent ? 1 : clickIT + 1;
    onClickSelect(clickIT);
}

void flowerSelectLogicFert::onClickDOWN() {
    if (numberFlowersInParent < 1) return;
    // Wraps the other way: with three flowers, 1 is followed by 3.
    clickIT = clickIT - 1 < 1 ? numberFlowersInParent : clickIT - 1;
    onClickSelect(clickIT);
}

void flowerSelectLogicFert::onClickApply() {
    // Read before a unit is spent, so at the end of this method a value of 1 means the last one
    // has just been used.
    const int stock = ReturnInfo::itemStockGetStatic(fertilizerIs);
    floweTouchLogic* touch = touchOf(flowerGet.get());
    if (stock <= 0 || !touch) return;
    const auto stats = touch->getFLowerStats();
    const int level = static_cast<int>(stats[kLevelField]);
    if (level > maxFertLevel) {
        say("Max level!");
        setIcon(cannotApplyIcon);
        return;
    }
    const int newLevel = level + ReturnInfo::getFertLevelGive(fertilizerIs);
    showUpdateStuff(newLevel);
    if (engine::Transform* copy = flowerGet->parent())
        if (auto* set = copy->gameObject().getComponent<FlowerLogicSet>())
            set->updateFlowerNow(static_cast<int>(stats[0]), static_cast<int>(stats[1]), newLevel);
    // The position comes from the snapshot, as the flower is lifted at this moment and its current
    // place must not be saved.
    ReturnInfo::modifyFlowerInList(static_cast<int>(stats[0]), static_cast<int>(stats[1]), stats[2], stats[3],
                                   newLevel, 1);
    ReturnInfo::itemStockSetStatic(fertilizerIs, -1);
    if (selectItemsLogic) selectItemsLogic->onCloseShopUpdateStock(0);
    if (newLevel > maxFertLevel - 1 || stock == 1) setIcon(cannotApplyIcon);
}

void flowerSelectLogicFert::returnFlowerToOriginalPosition() {
    floweTouchLogic* touch = touchOf(flowerGet.get());
    // Stopped first, or lateUpdate would go on pulling towards the centre.
    startLerping = false;
    if (!touch) return;
    flowerGet->setPosition(flowerOriginalPos);
    // Reads and saves the current position, so the flower has to be back in place before this
    // call.
    touch->afterFertResetFlowerPos();
    // With nothing held, a second call has no effect.
    flowerGet.reset();
}

void flowerSelectLogicFert::showUpdateStuff(int level) {
    say("Upgraded to level." + std::to_string(level));
    if (upgradeSfx) upgradeSfx->setActive(true);
}

void flowerSelectLogicFert::setIcon(std::string_view sprite) {
    if (imageSetCheckMark) imageSetCheckMark->setOverrideSprite(std::string(sprite));
}

void flowerSelectLogicFert::say(std::string message) {
    if (!showText) return;
    showText->setActive(false);
    showText->setActive(true);
    if (auto* text = showText->getComponent<showTXT>()) text->showText(std::move(message), "A");
}

} // namespace paw
