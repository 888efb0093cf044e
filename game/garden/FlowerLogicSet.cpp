/*
 * Dresses a flower copy from its record: sprite, container size, position and the numbers a
 * harvest needs. setFlowerStuff does the full build, while updateFlowerNow changes only the size
 * and the harvest values in place. Both finish by writing into the touch component, which harvests
 * from its own stored bursts and level.
 */
#include "game/garden/FlowerLogicSet.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/garden/floweTouchLogic.hpp"

namespace paw {

namespace {
// Reward 18: the coins of one burst per level-1 flower.
constexpr int kFlowerPickupReward = 18;
constexpr float kFlowerScale = 1.2f;
constexpr int kTopLevel = 11;

void storeInTouch(floweTouchLogic* touch, int bursts, int id, int type, int lvl) {
    if (!touch) return;
    touch->coinAmount = bursts;
    touch->flowerID = id;
    touch->flowerType = type;
    touch->lvl = lvl;
}
} // namespace

// With base 1, levels 1, 2 and 3 give 1, 2 and 4 bursts, and level 11 gives 12. Above 11 the base
// no longer counts; below 1 it is returned unchanged.
int FlowerLogicSet::burstsForLevel(int lvl, int base) {
    if (lvl == 2) return base + 1;
    if (lvl == 3) return base + 3;
    if (lvl == 4) return 8;
    if (lvl >= 5 && lvl <= kTopLevel) return base + lvl;
    if (lvl > kTopLevel) return lvl;
    return base;
}

// Works from the level alone, without the hub's base: level 3 gives 3, level 7 gives 6, level 12
// gives 12, and anything below 1 gives 1.
int FlowerLogicSet::burstsAfterFertiliser(int lvl) {
    if (lvl < 1) return 1;
    if (lvl <= 4) return lvl;
    return lvl <= kTopLevel ? lvl - 1 : lvl;
}

// Grows by 15 a level up to level 3, then by 7.5: 120, 135, 150, 157.5 and so on to 210 at level
// 11. The second formula counts from level 3, so the two ranges join at 150.
float FlowerLogicSet::containerScale(int lvl) {
    if (lvl < 1) return 120;
    if (lvl <= 3) return 120 + 15.0f * static_cast<float>(lvl - 1);
    if (lvl <= kTopLevel) return 150 + 7.5f * static_cast<float>(lvl - 3);
    return 217.5f;
}

void FlowerLogicSet::setFlowerStuff(const std::string& materialName, float flowerID, float flowerType,
                                    float xPos, float yPos, float lvl) {
    gameObject().setActive(true);
    if (meshRenderer) meshRenderer->setSprite(std::string(materialPath) + materialName);
    const int level = static_cast<int>(lvl);
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without a hub the base falls back to 1, so the flower still has a value.
    const int base = hub ? hub->rewardCoinsAmountGet(kFlowerPickupReward, 0) : 1;
    const float s = containerScale(level);
    if (flower) flower->transform().setLocalPosition({xPos, yPos, 0});
    if (thisTransform) {
        // The parent comes first, so that the local scale and position below are meant in its
        // space. The container stays at the origin; the record's position went to the flower
        // inside it.
        thisTransform->setParent(parentSet.get(), false);
        thisTransform->setLocalScale({s, s, 1});
        thisTransform->setLocalPosition({0, 0, 0});
    }
    if (flower) flower->transform().setLocalScale({kFlowerScale, kFlowerScale, 0});
    storeInTouch(floweTouchLogicS.get(), burstsForLevel(level, base), static_cast<int>(flowerID),
                 static_cast<int>(flowerType), level);
}

void FlowerLogicSet::updateFlowerNow(int flowerID, int flowerType, int lvl) {
    const float s = containerScale(lvl);
    if (thisTransform) thisTransform->setLocalScale({s, s, 1});
    storeInTouch(floweTouchLogicS.get(), burstsAfterFertiliser(lvl), flowerID, flowerType, lvl);
}

void FlowerLogicSet::enableImgMove() {
    if (!imgMove) return;
    imgMove->setActive(true);
    if (auto* a = imgMove->getComponent<engine::Animator>()) a->play("move");
}

void FlowerLogicSet::disableImgMove() {
    if (imgMove) imgMove->setActive(false);
}

} // namespace paw
