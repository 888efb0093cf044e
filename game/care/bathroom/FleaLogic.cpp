/*
 * Runs the flea game, in which the player drags a spray can over the pet. StartRestartGameTick
 * shows fleas and clouds with the can hidden, and onSelectedConsumable brings the can in. While it
 * is held, one repeating timer per cloud calls spray, and the first cloud's timer counts.
 * lateUpdate watches that count and calls endGame once it passes lastSpray; the end sends the
 * fleas away, gives the reward and switches the scene's objects off step by step.
 */
#include "game/care/bathroom/FleaLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/careParts.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/kitchen/KitchenTutorial.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <string>

namespace paw {

using careParts::trigger;

namespace {
// Builds the timer's name, "fume1A" for cloud 0. grab and stopSprays both use it, so a spray that
// was started can be cancelled by the same name.
std::string sprayTimer(size_t cloud) {
    return "fume" + std::to_string(cloud + 1) + "A";
}

// The tutorial's spray steps and the count each waits for.
struct SprayStep {
    int step, sprays;
};
// The counts are totals since the game began, not sprays per step: step 44 waits for the sixth
// spray, three after step 43 was done.
constexpr SprayStep kSpraySteps[] = {{43, 3}, {44, 6}, {45, 9}};
} // namespace

void FleaLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("btnInstructionPetS", btnInstructionPetS);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("dogTouch", dogTouch);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("videoScript", videoScript);
    needs.need("FleasTogether", FleasTogether);
    needs.need("Flag", Flag);
}

// Sight and touch are set apart because the can may be visible before it may be grabbed, as in the
// tutorial.
void FleaLogic::setCan(bool shown, bool touchable) {
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(shown);
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(touchable);
}

void FleaLogic::setClouds(bool on) {
    for (auto& cloud : fumes)
        if (cloud) cloud->setActive(on);
}

void FleaLogic::onEnable() {
    startONCE = true;
    // Runs after the placing at startAt below, and reads the position at that moment, so y and z
    // are kept and x alone changes.
    if (careToolDrag::isTablet())
        invoke("moveThisObject", tabletMoveDelay, [this] {
            const engine::Vector3 at = transform().localPosition();
            transform().setLocalPosition({tabletX, at.y, at.z});
        });
    dogTouch->setActive(false);
    // The rest is recorded on the first enabling, before the can is moved to startAt. Later
    // enablings would record wherever the last game left it.
    if (firstTime) {
        firstTime = false;
        drag.recordRest(transform());
    }
    transform().setPosition(startAt);
}

void FleaLogic::start() {
    Flag->setActive(false);
    startEnd = false;
    drag.measure(getComponent<engine::SpriteRenderer>());
    for (size_t i = 0; i < clouds; ++i)
        fumeAnimators[i] = fumes[i] ? fumes[i]->getComponent<engine::Animator>() : nullptr;
}

void FleaLogic::StartRestartGameTick() {
    // The can stays hidden and untouchable until the player picks it from the shelf.
    setCan(false, false);
    gameObject().setActive(true);
    dogReactsToTalk->fleaSayHelp();
    startEnd = false;
    // A game stopped before its end leaves its sprays behind; this one starts from none.
    countFumes = 0;
    setClouds(true);
    for (auto& flea : fleas)
        if (flea) flea->setActive(true);
    FleasTogether->setActive(true);
}

void FleaLogic::onSelectedConsumable() {
    if (DogPlayLogic::tutorialRunning) {
        ++tutSelectedConsCount;
        if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
        // In the tutorial the first picks merely show the can. It can be grabbed, and the helping
        // hand goes away, once pickedToUse picks are made.
        if (tutSelectedConsCount < pickedToUse) return;
        if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
        if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(true);
    } else {
        gameObject().setActive(true);
        setCan(true, true);
        setClouds(true);
    }
    // Picking again restarts the wait, so the hint is not queued twice.
    cancelInvoke("delayedShow");
    invoke("delayedShow", helpDelay, [this] { drag.showHint(btnInstructionPetS.get()); });
}

void FleaLogic::grab() {
    careToolDrag::hideHint(btnInstructionPetS.get());
    bathroomLogicS->hideSelector();
    trigger(&gameObject(), "Ok");
    // The timers share a period but start at their own offsets, so the clouds puff in turn rather
    // than together.
    for (size_t i = 0; i < clouds; ++i)
        invokeRepeating(sprayTimer(i), sprayStarts[i], sprayPeriod, [this, i] { spray(i); });
    drag.isBeingHeld = true;
}

void FleaLogic::spray(size_t cloud) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(playSfx, 1);
    if (fumeAnimators[cloud]) fumeAnimators[cloud]->setTrigger("Start");
    if (fumes[cloud])
        fumes[cloud]->transform().setPosition(
            {drag.mousePos.x - 2 * drag.OffsetX, drag.mousePos.y - 2 * drag.OffsetY, 0});
    if (cloud != 0) return;
    ++countFumes;
    tutorialCheck(countFumes);
}

// Advances when the current step has its sprays. At step 43 the first two sprays do nothing and
// the third moves on; outside the tutorial nothing happens.
void FleaLogic::tutorialCheck(int sprays) {
    if (!DogPlayLogic::tutorialRunning) return;
    const int step = kitchenTutorial::step();
    for (const SprayStep& s : kSpraySteps)
        if (s.step == step && sprays >= s.sprays) {
            kitchenTutorial::advance();
            return;
        }
}

void FleaLogic::stopSprays() {
    for (size_t i = 0; i < clouds; ++i)
        cancelInvoke(sprayTimer(i));
    for (auto& cloud : fumeAnimators)
        if (cloud) cloud->setTrigger("Out");
}

void FleaLogic::release() {
    // startONCE is cleared by endGame, so a finished game brings back neither the selector nor the
    // hint.
    if (startONCE) {
        bathroomLogicS->showSelector();
        drag.showHint(btnInstructionPetS.get());
    }
    drag.checkBounds(transform());
    // The pet asks for more when the can is put down too early, but not once the end has begun.
    if (countFumes <= lastSpray && !startEnd) dogReactsToTalk->fleaSayMore();
    stopSprays();
    drag.isBeingHeld = false;
}

void FleaLogic::endGame() {
    startONCE = false;
    // Set together with the reset of countFumes below; either one keeps lateUpdate from ending the
    // game again in the next frame.
    startEnd = true;
    careToolDrag::hideHint(btnInstructionPetS.get());
    mainButtonsLogicS->allBoolToMainFalse();
    bathroomLogicS->onEndGameSetStast();
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (effects) effects->playOneShotSfx(playWinSound, 1);
    dogReactsToTalk->fleaSayEnd();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("flee");
    videoScript->stopLoopingFleaGoToMain();
    countFumes = 0;
    drag.isBeingHeld = false;
    trigger(fleas[0].get(), "Away");
    // The first flea has left at once; the others follow at their own times from fleeAways.
    for (size_t i = 1; i < clouds; ++i)
        invoke("away" + std::to_string(i + 1), fleeAways[i], [this, i] { trigger(fleas[i].get(), "Away"); });
    Flag->setActive(true);
    // The finger may still be down at the end, and the repeating timers would go on spraying and
    // counting.
    stopSprays();
    trigger(&gameObject(), "Out");
    if (effects) effects->rpgStatShowAndSave(healthStat, healthDelay);
    invoke("invokeTouchAgain", touchAgainAt, [this] { dogTouch->setActive(true); });
    invoke("setAllActiveFalsea", allOffAt, [this] {
        // A fallback in case the touch area is still off when everything is cleared away.
        if (!dogTouch->activeSelf()) dogTouch->setActive(true);
        for (size_t i : {size_t{1}, size_t{2}})
            if (fleas[i])
                if (auto* sprite = fleas[i]->getComponent<engine::SpriteRenderer>()) sprite->setFlipX(true);
        setClouds(false);
        for (auto& flea : fleas)
            if (flea) flea->setActive(false);
        FleasTogether->setActive(false);
        Flag->setActive(false);
        // Comes last, once the fleas, clouds and flag are off, because it switches off the object
        // that carries this component.
        gameObject().setActive(false);
    });
}

void FleaLogic::lateUpdate() {
    if (drag.releasedNow(world())) release();
    if (drag.grabbed(world(), transform())) grab();
    if (drag.isBeingHeld) drag.follow(world(), transform());
    // Checked after the drag is handled, so a release in the same frame is dealt with before the
    // end.
    if (countFumes > lastSpray && !startEnd) endGame();
}

} // namespace paw
