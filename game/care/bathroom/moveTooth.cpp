/*
 * Runs the tooth brushing game, where progress is the number of changes of direction made inside
 * the mouth. Independent timers sample the brush: one stores currentX from onEnable() on, another
 * stores historyX and historyY during a hold, and countTimeBrush() compares them to find strokes.
 * stroke() raises countFoam, swaps the foam animation and may advance the tutorial. lateUpdate()
 * moves the brush, plays the shake sounds and starts endSequence() once countFoam passes
 * lastStroke.
 */
#include "game/care/bathroom/moveTooth.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/kitchen/KitchenTutorial.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <algorithm>

namespace paw {

namespace {
// The tutorial's brushing steps and the strokes each waits for.
struct StrokeStep {
    int step, strokes;
};
// At step 31 the sixth stroke advances the tutorial, at step 32 the fifteenth. stroke() does not
// clear countFoam when it advances, so 15 is a running total and not 15 more.
constexpr StrokeStep kStrokeSteps[] = {{31, 6}, {32, 15}};
// Only at these steps does the end of the game advance the tutorial.
constexpr int kEndSteps[] = {32, 33, 34};

// Tolerates an unset animator, so callers need no check for b1 or b2.
void animate(const engine::Ref<engine::Animator>& foam, bool on) {
    if (foam) foam->setBool("animate", on);
}
} // namespace

void moveTooth::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("Mouth", Mouth);
    needs.need("activateTouch", activateTouch);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("btnInstructionPetS", btnInstructionPetS);
    needs.need("dogPlayLogic", dogPlayLogic);
    needs.need("dogReactsToTalk", dogReactsToTalk);
}

// Measures the sprite on the first child, not on this object; with no child or no sprite the width
// is 0 and so is OffsetBrush.
float moveTooth::brushWidth() const {
    engine::Transform* first = transform().getChild(0);
    auto* sprite = first ? first->gameObject().getComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->bounds().width : 0;
}

void moveTooth::setBrushTouch(bool on) {
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void moveTooth::setMouthTouch(bool on) {
    if (auto* box = Mouth->getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void moveTooth::foamOff() {
    animate(b1, false);
    animate(b2, false);
}

void moveTooth::onEnable() {
    startOnce = true;
    invokeRepeating("historyXset", 0, invokeRateRepeatToGetX,
                    [this] { currentX = transform().position().x; });
    // timeOutInt counts periods since the last shake sound; playShake() needs at least one.
    invokeRepeating("timeoutSound", 0, timeOutSfx, [this] { ++timeOutInt; });
}

void moveTooth::onDisable() {
    cancelInvoke("timeoutSound");
    cancelInvoke("historyXset");
    cancelInvoke("toothyDelay");
}

void moveTooth::start() {
    drag.savePosOnce2 = false;
    if (!gameObject().activeInHierarchy()) return;
    countFoam = 0;
    const float w = brushWidth();
    // This comes to a third of the width and the delayed one below to three tenths: a brush 3 wide
    // gives 1.0, then 0.9. The width is measured afresh for the second value, so a size that
    // changed in the meantime is picked up.
    OffsetBrush = w / 2 - w / 6;
    invoke("toothyDelay", offsetDelay, [this] {
        const float width = brushWidth();
        OffsetBrush = width / 2 - width / 5;
    });
}

void moveTooth::restartGame() {
    dogReactsToTalk->sayToothBrushStart();
    countFoam = 0;
    // Arms the ending in lateUpdate() and the \"more\" line in release(); endSequence() disarms
    // both.
    stopOnce = true;
    activateTouch->setActive(false);
    setMouthTouch(true);
    toothBrushAnimator = getComponent<engine::Animator>();
    Mouth->setActive(true);
}

void moveTooth::onSelectedConsumable() {
    if (DogPlayLogic::tutorialRunning) {
        setBrushTouch(false);
        ++tutSelectConsCount;
        gameObject().setActive(true);
        // In the tutorial the brush appears on the first pick but stays untouchable until the pick
        // numbered pickedToUse; only then do the touch and the delayed hint below follow.
        if (tutSelectConsCount < pickedToUse) return;
        if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    } else {
        gameObject().setActive(true);
    }
    setBrushTouch(true);
    cancelInvoke("delayedHelp");
    invoke("delayedHelp", helpDelay, [this] { drag.showHint(btnInstructionPetS.get()); });
}

void moveTooth::cancelGameToothy() {
    yesMakeIt = false;
    for (engine::Animator* foam : {b1.get(), b2.get()})
        if (foam) {
            foam->setBool("animate", false);
            foam->setTrigger("cancel");
        }
    // onEnable() is what starts these two timers, so after a cancel they run again only when the
    // object is enabled anew.
    cancelInvoke("timeoutSound");
    cancelInvoke("historyXset");
}

void moveTooth::grab() {
    careToolDrag::hideHint(btnInstructionPetS.get());
    bathroomLogicS->hideSelector();
    drag.recordRest(transform());
    // The stored position lags behind the brush by up to one period, and that lag is the travel
    // which the stroke tests measure.
    invokeRepeating("getHistoryValue", 0, historyPeriod, [this] {
        drag.mousePos = drag.finger(world());
        historyX = transform().position().x;
        historyY = transform().position().y;
    });
    invokeRepeating("countTimeBrush", 0, strokePeriod, [this] { countTimeBrush(); });
    setMouthTouch(true);
    if (toothBrushAnimator) toothBrushAnimator->setTrigger("Ok");
    drag.isBeingHeld = true;
}

void moveTooth::onTriggerEnter2D(engine::Collider2D& other) {
    // Touching anything without the mouth tag counts as leaving the mouth, which also stops the
    // foam.
    if (other.gameObject().compareTag(mouthTag))
        isColided = true;
    else
        outOfMouth();
}

void moveTooth::outOfMouth() {
    isColided = false;
    foamOff();
}

// Counts a stroke only when the direction changes, as s1 and s2 remember the last one. If
// strokeTravel were 0.1, a history of 1.0 and a current x of 1.2 would be a stroke to the right; a
// second such sample would just stop the foam, and an x of 0.8 would then count as the stroke
// back.
void moveTooth::countTimeBrush() {
    if (!isColided) return;
    if (currentX > historyX + strokeTravel && !s1) {
        s1 = true;
        s2 = false;
        stroke();
    } else if (currentX < historyX - strokeTravel && !s2) {
        s1 = false;
        s2 = true;
        stroke();
    } else {
        foamOff();
        animate(countb == 0 ? b1 : b2, false);
    }
}

void moveTooth::stroke() {
    yesMakeIt = true;
    animate(countb == 0 ? b1 : b2, true);
    // Flips between 0 and 1, so successive strokes light b1 and b2 in turn.
    countb = 1 - countb;
    ++countFoam;
    if (!DogPlayLogic::tutorialRunning) return;
    // The step is read once and the loop returns after a match, so one stroke advances the
    // tutorial by one step at most.
    const int step = kitchenTutorial::step();
    for (const StrokeStep& s : kStrokeSteps)
        if (s.step == step && countFoam >= s.strokes) {
            kitchenTutorial::advance();
            return;
        }
}

// Makes the same direction test as countTimeBrush() but with the brush's live x and without
// counting. Both write s1 and s2, so a change to either method affects the other.
void moveTooth::strokeFlags(float x) {
    if (!isColided) return;
    if (x > historyX + strokeTravel && !s1) {
        s1 = true;
        s2 = false;
        yesMakeIt = true;
    } else if (x < historyX - strokeTravel && !s2) {
        s1 = false;
        s2 = true;
        yesMakeIt = true;
    }
}

void moveTooth::playShake(const std::string& clip) {
    // Limits the sounds to one per timeOutSfx period at most, and only inside the mouth.
    if (timeOutInt < 1 || !isColided) return;
    timeOutInt = 0;
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(clip, 1);
}

void moveTooth::shakeSounds() {
    turns.follow(transform().position(), historyX, historyY, extraTravel,
                 [this](bool first) { playShake(first ? shakeEna : shakeDve); });
}

void moveTooth::endSequence() {
    // With startOnce and stopOnce both false, a later release() shows no hint or selector and does
    // not ask for more brushing, and lateUpdate() does not end the game twice.
    startOnce = false;
    careToolDrag::hideHint(btnInstructionPetS.get());
    bathroomLogicS->onEndGameSetStast();
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (effects) effects->playOneShotSfx(winSound, 1);
    cancelInvoke("timeoutSound");
    stopOnce = false;
    dogReactsToTalk->sayToothBrushToothOkEnd();
    cancelInvoke("getHistoryValue");
    dogPlayLogic->stopLoopingToothBrushGoToMain();
    drag.isBeingHeld = false;
    cancelInvoke("countTimeBrush");
    if (toothBrushAnimator) toothBrushAnimator->setTrigger("Out");
    setBrushTouch(false);
    invoke("endToothGame", endAt, [this] {
        gameObject().setActive(false);
        Mouth->setActive(false);
        if (DogPlayLogic::tutorialRunning && std::find(std::begin(kEndSteps), std::end(kEndSteps),
                                                       kitchenTutorial::step()) != std::end(kEndSteps))
            kitchenTutorial::advance();
        // Scheduled after this object has been switched off, so it depends on delayed calls
        // running for an inactive object; onDisable() does not cancel this name.
        invoke("handleCloudsIfTablet", cloudsAt, [this] {
            if (careToolDrag::isTablet() && cloudsTablet) cloudsTablet->setTrigger("out");
        });
    });
}

void moveTooth::release() {
    if (startOnce) {
        drag.showHint(btnInstructionPetS.get());
        bathroomLogicS->showSelector();
    }
    drag.checkBounds(transform());
    setBrushTouch(true);
    // The mouth accepts contacts only during a hold; grab() turns its box on again.
    setMouthTouch(false);
    if (countFoam < moreBelow && stopOnce) dogReactsToTalk->sayToothBrushToothmore();
    cancelInvoke("countTimeBrush");
    cancelInvoke("getHistoryValue");
    yesMakeIt = false;
    drag.isBeingHeld = false;
}

void moveTooth::lateUpdate() {
    if (drag.releasedNow(world())) release();
    if (drag.pressedNow(world())) {
        historyX = historyY = 0;
        if (drag.grabbed(world(), transform())) grab();
    }
    if (!drag.isBeingHeld) return;
    strokeFlags(transform().position().x);
    // Set in each frame because the delayed call from start() may replace OffsetBrush during a
    // hold.
    drag.OffsetX = OffsetBrush;
    drag.follow(world(), transform());
    // The count has to exceed lastStroke, not just reach it. The early return skips the shake
    // sounds, as the hold is already over.
    if (countFoam > lastStroke && stopOnce) {
        endSequence();
        return;
    }
    shakeSounds();
}

} // namespace paw
