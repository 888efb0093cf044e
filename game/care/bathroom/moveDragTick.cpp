/*
 * Runs the search half of the tick hunt. activateTicks puts the glass and the hidden ticks back in
 * place, onSelectedConsumable shows the glass, and lateUpdate drags it while it is held. A tick
 * the trigger meets is shown and counted once by name; the eighth leads to foundAll, which retires
 * the glass and brings in the tweezers and the basket. countfind, doOnlyOnce and startONCE tell a
 * running hunt from a finished one.
 */
#include "game/care/bathroom/moveDragTick.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/careParts.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <algorithm>

namespace paw {

using careParts::setBox;
using careParts::trigger;

namespace {

void setCollider(const engine::Ref<engine::Collider2D>& collider, bool on) {
    if (collider) collider->setEnabled(on);
}
} // namespace

void moveDragTick::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("Basket", Basket);
    needs.need("MagnifyGlass", MagnifyGlass);
    needs.need("TicksAll", TicksAll);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("btnInstructionPetS", btnInstructionPetS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("tickTool", tickTool);
    needs.need("touchDisable", touchDisable);
    needs.need("disableColider", disableColider);
}

void moveDragTick::setTouchColliders(bool on) {
    if (auto* own = getComponent<engine::BoxCollider2D>()) own->setEnabled(on);
    if (auto* finder = MagnifyGlass->getComponent<engine::Collider2D>()) finder->setEnabled(on);
}

void moveDragTick::start() {
    drag.measure(MagnifyGlass->getComponent<engine::SpriteRenderer>());
}

// startONCE stays true while the hunt runs; release reads it to bring back the hint and the shelf.
// ticksFound is emptied here, so names found in an earlier hunt count again.
void moveDragTick::onEnable() {
    outOfBounds = false;
    ticksFound.clear();
    startONCE = true;
    countfind = 0;
    doOnlyOnce = false;
    drag.isBeingHeld = false;
    TicksAll->setActive(true);
    for (auto& tick : ticks)
        if (tick) tick->setActive(true);
}

// Only the rest position is taken here, and only on the first call, as recordRest ignores later
// ones. resetTickGame puts the glass back there.
void moveDragTick::activateObjectAndPlayAnim() {
    drag.recordRest(transform());
}

void moveDragTick::activateTicks() {
    TicksAll->setActive(true);
    // Taken once, and before the reset, which writes ticksPos back to the ticks. Later hunts
    // return to these places even if the ticks were moved in between.
    if (saveOnceticks) {
        saveOnceticks = false;
        for (size_t i = 0; i < tickCount; ++i)
            if (ticks[i]) ticksPos[i] = ticks[i]->transform().position();
    }
    resetTickGame();
}

void moveDragTick::resetTickGame() {
    drag.isBeingHeld = false;
    doOnlyOnce = false;
    dogReactsToTalk->tickSayInstruct1();
    countfind = 0;
    touchDisable->setActive(false);
    setTouchColliders(true);
    if (drag.savePosOnce2) transform().setPosition(drag.restPosition);
    for (size_t i = 0; i < tickCount; ++i) {
        engine::GameObject* tick = ticks[i].get();
        if (!tick) continue;
        tick->transform().setPosition(ticksPos[i]);
        // Position and rotation are frozen so that physics can't move a waiting tick. Its sprite
        // is hidden while its box stays on, which is what lets the glass discover it.
        if (auto* body = tick->getComponent<engine::Rigidbody2D>())
            body->setConstraints(engine::RigidbodyConstraints2D::FreezePosition |
                                 engine::RigidbodyConstraints2D::FreezeRotation);
        if (auto* sprite = tick->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
        setBox(*tick, true);
    }
}

void moveDragTick::onSelectedConsumable(bool on) {
    if (auto* own = getComponent<engine::BoxCollider2D>()) own->setEnabled(on);
    MagnifyGlass->setActive(on);
    if (!on) return;
    // If the object was inactive, this runs onEnable and so clears the count and the found names.
    gameObject().setActive(true);
    trigger(&gameObject(), "In");
    // A second pick within 0.5 s replaces the pending hint rather than adding another.
    cancelInvoke("showHelp");
    invoke("showHelp", helpDelay, [this] { drag.showHint(btnInstructionPetS.get()); });
}

void moveDragTick::grab() {
    if (auto* own = getComponent<engine::BoxCollider2D>()) own->setEnabled(false);
    careToolDrag::hideHint(btnInstructionPetS.get());
    bathroomLogicS->hideSelector();
    trigger(&gameObject(), "Neutral");
    setCollider(disableColider, false);
    drag.isBeingHeld = true;
}

void moveDragTick::release() {
    if (startONCE) {
        drag.showHint(btnInstructionPetS.get());
        bathroomLogicS->showSelector();
    }
    drag.checkBounds(transform());
    setCollider(disableColider, true);
    drag.isBeingHeld = false;
    // foundAll sets countfind back to 0, so doOnlyOnce is what marks a finished hunt here. With 7
    // or fewer found, the box that grab switched off comes back on.
    if (countfind <= 7 && !doOnlyOnce) {
        if (auto* own = getComponent<engine::BoxCollider2D>()) own->setEnabled(true);
        dogReactsToTalk->tickSayMoreToBeFound();
    }
}

// The release is handled first, so a release and a new press in one frame end the old hold and can
// start another. The follow comes last and already moves the glass in the frame of the grab.
void moveDragTick::lateUpdate() {
    if (drag.releasedNow(world())) release();
    if (drag.grabbed(world(), transform())) grab();
    if (drag.isBeingHeld) drag.follow(world(), transform());
}

// An empty slot counts as not active, so all eight ticks have to be set for the hunt to end.
bool moveDragTick::allTicksActive() const {
    return std::all_of(ticks.begin(), ticks.end(),
                       [](const engine::Ref<engine::GameObject>& t) { return t && t->activeSelf(); });
}

void moveDragTick::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& tick = other.gameObject();
    if (!tick.compareTag(tickTag)) return;
    setBox(tick, false);
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(audioSfx, 1);
    trigger(&tick, "tickIn");
    if (auto* sprite = tick.getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
    // The names guard the count: a tick met twice adds nothing, and two ticks sharing a name would
    // count as one.
    if (std::find(ticksFound.begin(), ticksFound.end(), tick.name()) == ticksFound.end()) {
        ticksFound.push_back(tick.name());
        ++countfind;
    }
    // Seven different ticks leave countfind at 7 and the hunt open; the eighth makes it 8.
    if (countfind > 7 && !doOnlyOnce && allTicksActive()) foundAll();
}

void moveDragTick::enableTickBoxes() {
    for (auto& tick : ticks)
        if (tick) setBox(*tick, true);
}

void moveDragTick::foundAll() {
    startONCE = false;
    doOnlyOnce = true;
    countfind = 0;
    careToolDrag::hideHint(btnInstructionPetS.get());
    setTouchColliders(false);
    // With the hold dropped here, the finger's later lift no longer leads to release.
    drag.isBeingHeld = false;
    invoke("setActiveOff", outDelay, [this] { gameObject().setActive(false); });
    trigger(&gameObject(), "Out");
    dogReactsToTalk->tickSayFoundAll();
    trigger(tickTool.get(), "In");
    // The tweezers' place is saved when the first hunt is finished, and later hunts put them back
    // there.
    if (!savePosOnce) {
        savePosOnce = true;
        tickToolPosition = tickTool->transform().position();
    }
    tickTool->transform().setPosition(tickToolPosition);
    // The search switched off the box of each tick it met; the second half of the hunt gets them
    // back on.
    for (auto* box : TicksAll->getComponentsInChildren<engine::BoxCollider2D>(true))
        box->setEnabled(true);
    Basket->setActive(true);
    trigger(Basket.get(), "BasketIn");
    enableTickBoxes();
    invoke("withDelayEnableT", enableAgainDelay, [this] { enableTickBoxes(); });
    tickTool->setActive(true);
}

} // namespace paw
