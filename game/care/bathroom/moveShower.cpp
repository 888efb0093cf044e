/*
 * Drives the rinsing half of the bath. While the head is held, two repeating timers run side by
 * side: createDrops() spawns falling water and startWashingOffBubbles() sends the children of
 * bubbleParent away. lateUpdate() polls the number of children left and calls endGame() when it
 * reaches zero, so the children themselves are the progress of the game. oncePerPlay blocks a
 * second ending until reserShowerGame(), which moveSponge calls at the handover, clears it.
 */
#include "game/care/bathroom/moveShower.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/careParts.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>

namespace paw {

using careParts::setActive;

void moveShower::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("audioSourceDrops", audioSourceDrops);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("bubbleParent", bubbleParent);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("mainBtnLogicS", mainBtnLogicS);
    needs.need("videoScript", videoScript);
}

// The parent's live child count is the only measure of progress; countBubbles is merely an index
// into it.
int moveShower::bubblesLeft() const {
    return static_cast<int>(bubbleParent->childCount());
}

void moveShower::setTouch(bool on) {
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void moveShower::start() {
    x = static_cast<float>(engine::Screen::width());
    y = static_cast<float>(engine::Screen::height());
    // The tablet position has to be set before showerPositionOriginal is read below, because
    // release() sends the head back to that spot.
    if (careToolDrag::isTablet()) transform().setLocalPosition(tabletAt);
    drag.savePosOnce2 = false;
    if (gameObject().activeInHierarchy()) {
        showerAnimator = getComponent<engine::Animator>();
        setActive(drop, true);
        // Without a drop or its sprite the width is 0, and the drops of a burst then fall in one
        // column with no jitter.
        auto* dropSprite = drop ? drop->getComponent<engine::SpriteRenderer>() : nullptr;
        dropWidthOffset = dropSprite ? dropSprite->bounds().width : 0;
        drag.measure(getComponent<engine::SpriteRenderer>());
        movedrop = 0.75f * dropWidthOffset;
    }
    // The scale goes to zero only after drag.measure() has been given the sprite, as a sprite
    // scaled to nothing has no size left to measure.
    transform().setLocalScale({0, 0, 0});
    showerPositionOriginal = transform().position();
}

void moveShower::onEnable() {
    onceSetPerEnable = false;
    if (ReturnInfo::E3getInt(doneKey, 0) == 0)
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showHandHelperLerpToWspeed(nullptr, &gameObject(), false, 0, false, false, 0,
                                                handOffsetY, handSpeed);
}

void moveShower::onDisable() {
    cancelInvoke("startWashingOffBubbles");
}

// Arms the game again. The head moves only if an earlier grab recorded a rest position; otherwise
// restPosition holds nothing useful and the head stays put.
void moveShower::reserShowerGame() {
    oncePerPlay = false;
    setTouch(true);
    setActive(drop, true);
    if (drag.savePosOnce2) transform().setPosition(drag.restPosition);
}

void moveShower::grab() {
    // The index is taken from the children on the first grab after an enable. Later grabs keep it,
    // so washing resumes where the last hold stopped.
    if (!onceSetPerEnable) {
        onceSetPerEnable = true;
        countBubbles = bubblesLeft() - 1;
    }
    drag.recordRest(transform());
    audioSourceDrops->play();
    videoScript->showerDropsStart();
    if (showerAnimator) showerAnimator->setTrigger("noAnim");
    drag.isBeingHeld = true;
    // Each timer is cancelled before it is started, so a repeated grab cannot leave two of the
    // same name running.
    cancelInvoke("createDrops");
    invokeRepeating("createDrops", 0, createDropsSpeed, [this] { createDrops(); });
    cancelInvoke("startWashingOffBubbles");
    invokeRepeating("startWashingOffBubbles", firstWashAfter, washingOffSpeed,
                    [this] { startWashingOffBubbles(); });
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
}

void moveShower::createDrops() {
    const float w = dropWidthOffset;
    random1 = engine::Random::range(-w / 2, w / 2);
    random2 = engine::Random::range(-w / 2, w / 2);
    random3 = engine::Random::range(-w / 2, w / 2);
    const engine::Vector3 f = drag.finger(world());
    const float jitter[] = {random1, random2, random3, random1};
    if (!dropFab) return;
    for (int k = 2; k <= 5; ++k) {
        engine::GameObject& copy = world().instantiate(dropFab, nullptr);
        copy.transform().setPosition({f.x - 2 * drag.OffsetX - 0.375f * w + static_cast<float>(k) * w,
                                      f.y - drag.OffsetY - movedrop + jitter[k - 2], 0});
        world().destroy(copy, dropLife);
    }
}

void moveShower::startWashingOffBubbles() {
    if (bubblesLeft() == 0) {
        cancelInvoke("startWashingOffBubbles");
        return;
    }
    // The index drops before it is used: with 61 bubbles grab() stores 60 and the first tick picks
    // child 59. At 0 it stays, so later ticks keep triggering the first child until the parent is
    // empty. Without the clamp a negative index would turn into a huge size_t.
    countBubbles = std::max(countBubbles - 1, 0);
    if (engine::Transform* next = bubbleParent->getChild(static_cast<size_t>(countBubbles)))
        if (auto* animator = next->gameObject().getComponent<engine::Animator>())
            animator->setTrigger("Away");
}

void moveShower::release() {
    // Read once, so the video and the spoken line agree. With no bubbles left both are skipped,
    // because endGame() follows in the same lateUpdate() if it has not run yet.
    const bool left = bubblesLeft() > 0;
    if (left) videoScript->showerDropsGoBackToSpongeLoop();
    drag.checkBounds(transform());
    audioSourceDrops->stop();
    cancelInvoke("startWashingOffBubbles");
    cancelInvoke("createDrops");
    drag.isBeingHeld = false;
    if (left) dogReactsToTalk->showerSayMoreWater();
    // This decides the final place, whatever checkBounds() did to the transform.
    transform().setPosition(showerPositionOriginal);
}

void moveShower::endGame() {
    mainBtnLogicS->setActionTotallyReset();
    mainBtnLogicS->resetAllBtnsState();
    mainBtnLogicS->allBoolToMainFalse();
    bathroomLogicS->onEndGameSetStast();
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (effects) effects->playOneShotSfx(winSfx, 1);
    audioSourceDrops->stop();
    dogReactsToTalk->showerSayEnd();
    // The parent stays empty in the following frames, so without this flag lateUpdate() would end
    // the game again in each of them.
    oncePerPlay = true;
    if (ReturnInfo::E3getInt(doneKey, 0) == 0) ReturnInfo::E3saveInt(doneKey, 1);
    // The objects stay visible until stopAt so that the \"Out\" animation has time to show.
    // moveSponge::restartGame() switches its own bubbleParent and bubble back on for the next
    // bath.
    invoke("stopGame2", stopAt, [this] {
        bubbleParent->gameObject().setActive(false);
        setActive(bubble, false);
        setActive(showerHead, false);
        setActive(drop, false);
    });
    cancelInvoke("createDrops");
    cancelInvoke("startWashingOffBubbles");
    setTouch(false);
    if (showerAnimator) showerAnimator->setTrigger("Out");
    drag.isBeingHeld = false;
    videoScript->stopLoopingShowrVideoAndGoToMain();
    if (effects) effects->rpgStatShowAndSave(disciplineStat, disciplineDelay);
    if (AchievementsLogic* achievements = AchievementsLogic::instance)
        achievements->onCheckAchievement(washedAchievement);
}

void moveShower::lateUpdate() {
    if (drag.releasedNow(world())) release();
    if (drag.grabbed(world(), transform())) grab();
    if (drag.isBeingHeld) drag.follow(world(), transform());
    checkCurrentLeftChildren = bubblesLeft();
    // An empty parent ends the game even if the head was never held, so bubbles must exist before
    // this object becomes active.
    if (checkCurrentLeftChildren == 0 && !oncePerPlay) endGame();
}

} // namespace paw
