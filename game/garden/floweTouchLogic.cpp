/*
 * Handles a flower's two lives: dragging it to a new spot in move mode, and harvesting it
 * otherwise. A press starts either path; a drag then runs through lateUpdate until the release
 * settles and saves the position, while a harvest blocks the collider, asks the timer and pays
 * out. The fertiliser selector also uses it, taking a snapshot of the position before lifting the
 * flower and having it settled and saved afterwards. Positions are saved in local coordinates,
 * although the drag itself sets world ones.
 */
#include "game/garden/floweTouchLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/timerLogic.hpp"
#include "game/garden/GardenPointer.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

namespace paw {

namespace {
constexpr float kProbeLength = 0.1f;
constexpr float kBurstSpacing = 0.15f;
} // namespace

void floweTouchLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("animator", animator);
    needs.need("boxColider2D", boxColider2D);
    needs.need("colorMaterial", colorMaterial);
    needs.need("gardenLogic", gardenLogic);
    needs.need("moveTrans", moveTrans);
    needs.need("timerLogicS", timerLogicS);
}

void floweTouchLogic::onEnable() {
    moveObject = false;
    canCollectIs = false;
    // Zero means not yet measured, so the height is taken once and kept when the object is enabled
    // again.
    if (ySizeMesh != 0) return;
    if (const engine::RectTransform* rt = gameObject().rectTransform()) {
        engine::Vector3 corners[4];
        rt->worldCorners(corners);
        ySizeMesh = corners[1].y - corners[0].y;
    }
}

void floweTouchLogic::onPointerDown(const engine::PointerEvent&) {
    // Its collider off: the flower is out of reach until it comes back.
    if (boxColider2D && !boxColider2D->enabled()) return;
    if (GardenLogic::moveFlower) {
        // A drag needs the collider under the pointer to carry the grab tag; a press elsewhere on
        // the flower does nothing in move mode.
        if (movieDummy || !gardenPointer::tagged(gardenPointer::hit(transform()), grabTag)) return;
        transformMove = &transform();
        moveObject = true;
        gardenLogic->onFlowerDown();
        // Returning here keeps a press in move mode from also harvesting.
        return;
    }
    if (movieDummy) return;
    animator->setTrigger("bend");
    collectCoinsIfCan();
}

void floweTouchLogic::lateUpdate() {
    if (!moveObject || !transformMove) return;
    const engine::Vector3 touch = gardenPointer::worldPoint(transform());
    // The flower is held its own height above the pointer, so a finger doesn't cover it.
    transformMove->setPosition({touch.x, touch.y + ySizeMesh, 0});
    // Probing on each dragged frame keeps the tint in step with the spot below.
    dropProbe();
}

void floweTouchLogic::onPointerUp(const engine::PointerEvent&) {
    if (!GardenLogic::moveFlower || movieDummy || !moveObject) return;
    moveObject = false;
    const engine::Vector3 at = transform().localPosition();
    // A refused spot doesn't cancel the move: x is kept and only y drops to the soil line. Dropped
    // at local (2, 3) on a bad spot, the flower is saved at (2, -1).
    if (!dropProbe()) transform().setLocalPosition({at.x, soilY, at.z});
    saveRecord(at.x, transform().localPosition().y);
    // The probe may have left the flower black, so the normal tint is restored after any drop.
    setColor(true);
    gardenLogic->onFlowerUp();
}

// Casts a very short ray upward. Its x follows the pointer, but its height comes from moveTrans
// plus extraY, so how high the flower is held doesn't affect the answer.
bool floweTouchLogic::dropProbe() {
    const float x = gardenPointer::worldPoint(transform()).x;
    const float y = moveTrans->position().y + extraY;
    bool floor = false, forbidden = false;
    // All hits are gathered because bed and forbidden areas can overlap; a single forbidden hit
    // overrules the bed, in whatever order they come.
    for (const auto& h : engine::World::current().physics().raycastAll({x, y}, {0, 1}, kProbeLength)) {
        floor = floor || gardenPointer::tagged(h.collider, bedTag);
        forbidden = forbidden || gardenPointer::tagged(h.collider, noFlowerTag);
    }
    passIsOnFloor = floor && !forbidden;
    setColor(passIsOnFloor);
    return passIsOnFloor;
}

void floweTouchLogic::setColor(bool valid) {
    colorMaterial->setColor(valid ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

void floweTouchLogic::saveRecord(float x, float y) {
    ReturnInfo::modifyFlowerInList(flowerID, flowerType, x, y, lvl, 1);
}

void floweTouchLogic::restartBlock() {
    // Dropping the pending call makes the block start over. With touches at 0 s and 1.5 s the
    // collider returns at 3.5 s; without this the first call would end the block at 2 s.
    cancelInvoke("enableBackCol");
    invoke("enableBackCol", blockedSeconds, [this] { enableBackCol(); });
    boxColider2D->setEnabled(false);
}

void floweTouchLogic::enableBackCol() {
    boxColider2D->setEnabled(true);
}

void floweTouchLogic::collectCoinsIfCan() {
    if (movieDummy) return;
    // The block starts before the timer is asked, so a refused tap also has to wait before the
    // next try.
    restartBlock();
    const bool free = timerLogicS->canCollectCoins(flowerID);
    if (!free || DogPlayLogic::tutorialRunning) {
        gardenLogic->headReactionFlowerPickupShake();
        return;
    }
    collectCoinsNow();
}

// Goes around the pointer path, so it plays the bend itself. When the timer refuses, there is no
// head shake.
void floweTouchLogic::collectCoinsShowel() {
    restartBlock();
    animator->setTrigger("bend");
    if (timerLogicS->canCollectCoins(flowerID)) collectCoinsNow();
}

void floweTouchLogic::collectCoinsNow() {
    gardenLogic->happyReactionFlowerPickup();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) hub->setFlowerIDcollected(flowerID);
    if (coinsUpdateS) {
        coinsUpdateS->setCoinsTextSimple();
        coinsUpdateS->updateCoinAmount();
    }
    canCollect = false;
    // The offsets grow by 0.15 per burst: a coinAmount of 4 passes 0, 0.15, 0.3 and 0.45. A count
    // of 0 shows none.
    if (lerpingGlobal* coins = lerpingGlobal::Instance())
        for (int i = 0; i < coinAmount; ++i)
            coins->showCoinsLerp(&transform(), lvl, static_cast<float>(i) * kBurstSpacing);
    if (hub) hub->saveFirstCollect();
}

// The order matters to callers, which read by index: 0 is the ID, 1 the type, 2 and 3 the
// position, 4 the level. The position is the last snapshot from updatePositionForFert, not where
// the flower is now.
std::array<float, 6> floweTouchLogic::getFLowerStats() const {
    return {static_cast<float>(flowerID),
            static_cast<float>(flowerType),
            xPosStart,
            yPosStart,
            static_cast<float>(lvl),
            1};
}

// Has to run before the flower is lifted, or the snapshot would hold a place on the way to the
// selector.
void floweTouchLogic::updatePositionForFert() {
    xPosStart = transform().localPosition().x;
    yPosStart = transform().localPosition().y;
}

void floweTouchLogic::afterFertResetFlowerPos() {
    moveObject = false;
    engine::Vector3 at = transform().localPosition();
    // Only a flower above the soil line is lowered: y 0.5 becomes -1, while -1.4 stays.
    if (at.y > soilY) {
        at.y = soilY;
        transform().setLocalPosition(at);
    }
    // Writes the level held here, so an upgrade must already be stored in lvl or the record would
    // fall back to the old one.
    saveRecord(at.x, at.y);
}

void floweTouchLogic::setCoinGiveAmountAndID(int coinsGive, int flowerIDpass, int flowerTypePass,
                                             int lvlPass) {
    coinAmount = coinsGive;
    flowerID = flowerIDpass;
    flowerType = flowerTypePass;
    lvl = lvlPass;
}

} // namespace paw
