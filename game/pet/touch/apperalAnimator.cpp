/*
 * Drives the hat and glasses layers through pairs of animators: one pair raises and lowers them,
 * the base pair runs their idle motion, and a cloud animation covers the change. Raising clears
 * the "down" trigger, sends the cloud out and starts the breed animators updating; lowering does
 * the reverse. Whether a layer object is active decides if the cloud plays, so layers must be
 * shown before they are raised or lowered. What is worn comes from ReturnInfo, where 0 stands for
 * nothing in that slot.
 */
#include "game/pet/touch/apperalAnimator.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/setAnimatorForHatsBreed.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

namespace {
constexpr int kGarden = 7;
constexpr float kShowRetry = 0.5f;

// Reads the layer's own flag and not its parents', so a worn layer still counts while something
// above it is hidden.
bool active(const engine::Ref<engine::GameObject>& layer) {
    return layer && layer->activeSelf();
}

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
} // namespace

void apperalAnimator::awake() {
    // One per home scene, ending with it: kept across a scene load it would keep the old pet's
    // object alive and remove the pet of the home opened again.
    if (instance && instance != this) {
        // The duplicate leaves without touching instance, so the first one stays registered.
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void apperalAnimator::onDestroy() {
    releaseInstance(instance, *this);
}

// Starts in the lowered state. The cloud's animator is taken from the cloud object when there is
// one, replacing whatever the scene set.
void apperalAnimator::onEnable() {
    upDownTriggers(true, "down");
    if (CLOUDY_NOFF) cloudyAnimator = CLOUDY_NOFF->getComponent<engine::Animator>();
}

// ---- helpers ----

bool apperalAnimator::anyLayerActive() const {
    return active(Apperal1_NOFF) || active(Apperal2_NOFF);
}

// Hiding the cloud also clears both its triggers, so a request not yet consumed cannot play when
// the cloud is next shown.
void apperalAnimator::cloudOn(bool on) {
    setActive(CLOUDY_NOFF, on);
    if (on || !cloudyAnimator) return;
    cloudyAnimator->resetTrigger("in");
    cloudyAnimator->resetTrigger("out");
}

// With neither layer active there is nothing to cover, so no puff appears. The object is activated
// before its trigger is set.
void apperalAnimator::cloudIn() {
    if (!anyLayerActive()) return;
    setActive(CLOUDY_NOFF, true);
    if (!cloudyAnimator) return;
    cloudyAnimator->resetTrigger("out");
    cloudyAnimator->setTrigger("in");
}

void apperalAnimator::upDownTriggers(bool set, const char* trigger) {
    for (engine::Animator* a : {hatsUpDown.get(), glassesUpDown.get()}) {
        if (!a) continue;
        if (set)
            a->setTrigger(trigger);
        else
            a->resetTrigger(trigger);
    }
}

void apperalAnimator::baseTriggers(bool set, const char* trigger) {
    for (engine::Animator* a : {hatsBaseAnimator.get(), glassesBaseAnimator.get()}) {
        if (!a) continue;
        if (set)
            a->setTrigger(trigger);
        else
            a->resetTrigger(trigger);
    }
}

// A bounce not started yet is called off; the bases' "jump" is a bool, not a trigger.
void apperalAnimator::cancelJump() {
    for (engine::Animator* a : {hatsBaseAnimator.get(), glassesBaseAnimator.get()})
        if (a) a->setBool("jump", false);
}

// Gates the breed animators' updating: on while the apparel is raised, off while it is lowered.
void apperalAnimator::synchronise(bool on) {
    for (setAnimatorForHatsBreed* s : {hatsUpdate.get(), glassesUpdate.get()})
        if (s) s->startUpdating = on;
}

// Only ever switches layers on. With hat 0 and glasses 3, the glasses layer is activated and the
// hat layer stays as it was; hiding is left to stopAperralHideEverything.
void apperalAnimator::showWornLayers(int hat, int glasses) {
    if (hat != 0) setActive(Apperal1_NOFF, true);
    if (glasses != 0) setActive(Apperal2_NOFF, true);
}

// ---- raise, lower, restart ----

void apperalAnimator::apperalUpStartAnimating() {
    upDownTriggers(false, "down");
    if (anyLayerActive() && cloudyAnimator) {
        cloudyAnimator->resetTrigger("in");
        cloudyAnimator->setTrigger("out");
    }
    // These triggers are sent even with no layer active; only the cloud above depends on one.
    upDownTriggers(true, "up");
    baseTriggers(true, "start");
    synchronise(true);
    cancelJump();
}

void apperalAnimator::apperalDownStopAnimating() {
    // The cloud comes first so that it is already starting when the layers are told to go down.
    cloudIn();
    upDownTriggers(false, "up");
    synchronise(false);
    cancelJump();
    upDownTriggers(true, "down");
}

// Raises the layers without a puff. Both directions are cleared first, so a lowering left from the
// previous room cannot compete with the new "up"; with nothing worn, that clearing is all that
// happens.
void apperalAnimator::apperalRestartOnSwitchHouses() {
    upDownTriggers(false, "up");
    upDownTriggers(false, "down");
    cancelJump();
    if (!anyLayerActive()) return;
    cloudOn(false);
    synchronise(true);
    baseTriggers(true, "start");
    upDownTriggers(true, "up");
}

// ---- hide and show ----

void apperalAnimator::stopAperralHideEverything() {
    // Calls off a waiting retry, which would otherwise show the apparel again up to half a second
    // after it was hidden.
    cancelInvoke("startApperalShowEverything");
    cloudOn(false);
    setActive(Apperal1_NOFF, false);
    setActive(Apperal2_NOFF, false);
    upDownTriggers(false, "down");
    upDownTriggers(false, "up");
    for (const char* trigger : {"start", "start2", "backtostart", "neutral"})
        baseTriggers(false, trigger);
    for (engine::Animator* a : {hatsBaseAnimator.get(), glassesBaseAnimator.get()}) {
        if (!a) continue;
        a->setBool("down", false);
        a->setBool("jump", false);
    }
    // Shown again later, they resume where they stood.
    for (engine::Animator* a :
         {hatsUpDown.get(), glassesUpDown.get(), hatsBaseAnimator.get(), glassesBaseAnimator.get()})
        if (a) a->setKeepStateOnDisable(true);
}

// Waits for the main loop by calling itself again every 0.5 seconds. Worn items are read anew on
// each try, so a change made while waiting is honoured, and taking everything off ends the
// retries.
void apperalAnimator::startApperalShowEverything() {
    ReturnInfo* hub = ReturnInfo::Instance();
    const int hat = hub ? hub->apperalSetItemReturn1() : 0;
    const int glasses = hub ? hub->apperalSetItemReturn2() : 0;
    if (hat == 0 && glasses == 0) return;
    if (dogPlayLogicS && !dogPlayLogicS->isInMainLoop()) {
        invoke("startApperalShowEverything", kShowRetry, [this] { startApperalShowEverything(); });
        return;
    }
    showWornLayers(hat, glasses);
    apperalRestartOnSwitchHouses();
}

// Brings the worn layers back in the lowered state, to be raised later by another call. Nothing is
// shown in the garden.
void apperalAnimator::startApperalShowEverythingFromPuzzleSleep() {
    if (swithcHousesLogicS && swithcHousesLogicS->position == kGarden) return;
    ReturnInfo* hub = ReturnInfo::Instance();
    // Must come before the lowering below: cloudIn plays only if a layer is already active.
    showWornLayers(hub ? hub->apperalSetItemReturn1() : 0, hub ? hub->apperalSetItemReturn2() : 0);
    upDownTriggers(false, "down");
    upDownTriggers(false, "up");
    apperalDownStopAnimating();
}

} // namespace paw
