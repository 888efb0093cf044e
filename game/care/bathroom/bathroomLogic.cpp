/*
 * Starts the bathroom's care games and settles their gains at the end. A button's handler sets the
 * shelf's item kind and last item, restarts the game's tool and schedules the shelf, which reads
 * itemSet and lastItemSaved only when its delay has run out. A picked item goes through
 * setItemColorAndStuff to the tool it belongs to. When a game ends, the stats are set before the
 * carried gains are cleared.
 */
#include "game/care/bathroom/bathroomLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/FleaLogic.hpp"
#include "game/care/bathroom/moveDragTick.hpp"
#include "game/care/bathroom/moveDragTickTool.hpp"
#include "game/care/bathroom/moveSponge.hpp"
#include "game/care/bathroom/moveTooth.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

namespace paw {

namespace {

void clearGains() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
}
} // namespace

void bathroomLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("flyLogicS", flyLogicS);
    needs.need("statsLogicS", statsLogicS);
    needs.need("selectItemsLogic", selectItemsLogic);
    needs.need("dogPlayLogic", dogPlayLogic);
    needs.need("mainBtnsLogic", mainBtnsLogic);
    needs.need("fleaLogic", fleaLogic);
    needs.need("moveDragTickS", moveDragTickS);
    needs.need("moveDragTickToolS", moveDragTickToolS);
    needs.need("moveToothS", moveToothS);
    needs.need("moveSpongeS", moveSpongeS);
    needs.need("ToothBrush", ToothBrush);
    needs.need("Sponge", Sponge);
}

// Clears what an earlier game left and chooses the shelf's starting item. The hub's saved item
// wins; with no hub, or with 0 saved, firstItem stands in, so a first shower starts with item 200.
void bathroomLogic::prepare(int kind, int firstItem) {
    clearGains();
    itemSet = kind;
    ReturnInfo* hub = ReturnInfo::Instance();
    lastItemSaved = hub ? hub->getlastItemSelected(kind) : 0;
    if (lastItemSaved == 0) lastItemSaved = firstItem;
}

void bathroomLogic::clickAction() {
    mainBtnsLogic->onActionButtonClickHouses();
}

// With the shower's delays the shelf comes at 0.5 s and the hand at 0.9 s, so the hand follows the
// shelf it points at. Level 2 still gets the hand, level 3 does not, and without a hub it is left
// out.
void bathroomLogic::scheduleShelf(float shelfAfter, float handAfter) {
    invoke("showSelector", shelfAfter, [this] { showSelector(); });
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->currentLevelGet() <= handLevel)
        invoke("delayedShowClickOnItems", handAfter, [this] { delayedShowClickOnItems(); });
}

void bathroomLogic::startShower() {
    moveSpongeS->restartGame();
    dogPlayLogic->goToShowerLoop();
}

void bathroomLogic::onShowerBtnClicked() {
    prepare(spongeKind, firstSponge);
    clickAction();
    startShower();
    mainBtnsLogic->onShowerClicked();
    // The saved item is applied at once, without waiting for a pick on the shelf; prepare must
    // have run, since it sets lastItemSaved.
    setItemColorAndStuff(lastItemSaved);
    scheduleShelf(shelfDelay, showerHandDelay);
    Sponge->setActive(false);
}

void bathroomLogic::onShowerBtnRandomClicked() {
    prepare(spongeKind, firstSponge);
    Sponge->setActive(false);
    startShower();
    scheduleShelf(shelfDelay, showerHandDelay);
}

void bathroomLogic::onToothClicked() {
    clearGains();
    itemSet = toothKind;
    // Zero rather than a first item: unlike prepare, the brushing ignores the hub's saved item and
    // hands the shelf no earlier choice.
    lastItemSaved = 0;
    ToothBrush->setActive(false);
    clickAction();
    moveToothS->restartGame();
    dogPlayLogic->goToToothBrushLoop();
    mainBtnsLogic->onToothClicked();
    scheduleShelf(toothShelfDelay, toothHandDelay);
}

void bathroomLogic::startFleas() {
    prepare(sprayKind, firstSpray);
    fleaLogic->StartRestartGameTick();
    dogPlayLogic->goToFleaLoop();
}

void bathroomLogic::onFleaBtnClicked() {
    dogPlayLogic->setFleeLoopBoolToTrue();
    startFleas();
    clickAction();
    mainBtnsLogic->onFleaClick();
    scheduleShelf(shelfDelay, fleaTickHandDelay);
}

void bathroomLogic::onFleaBtnClickedFromWhine() {
    startFleas();
    mainBtnsLogic->onFleaClick();
    scheduleShelf(shelfDelay, fleaTickHandDelay);
}

void bathroomLogic::onTickBtnClicked() {
    prepare(magnifierKind, firstMagnifier);
    // The rest position is recorded before activateTicks, whose reset moves the glass back to it.
    moveDragTickS->activateObjectAndPlayAnim();
    clickAction();
    moveDragTickS->activateTicks();
    moveDragTickToolS->restartThisObjectStuff();
    mainBtnsLogic->onTickClicked();
    scheduleShelf(shelfDelay, fleaTickHandDelay);
}

// The item's image name, not its number, decides which tool gets it; a name outside these four
// changes nothing.
void bathroomLogic::setItemColorAndStuff(int item) {
    const std::string name = ReturnInfo::getItemImgName(item);
    if (name == "Magnifyglass") {
        moveDragTickS->onSelectedConsumable(true);
    } else if (name == "toothbrush") {
        moveToothS->onSelectedConsumable();
    } else if (name == "spraycans") {
        fleaLogic->onSelectedConsumable();
    } else if (name == "sponges") {
        moveSpongeS->onSelectedConsumable();
    }
}

void bathroomLogic::showSelector() {
    selectItemsLogic->setShowSelectItemCorrect(lastItemSaved, itemSet);
}

void bathroomLogic::hideSelector() {
    selectItemsLogic->hideItemSelector();
}

void bathroomLogic::hideSelectorNow() {
    hideSelector();
}

// The shelf is looked up by name when the delay ends; if it or the effects object is absent, no
// hand shows.
void bathroomLogic::delayedShowClickOnItems() {
    engine::GameObject* shelf = world().find(shelfName);
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (shelf && effects)
        effects->showHandHelperIn(nullptr, shelf, false, 0, false, false, handOffsetX, handOffsetY);
}

void bathroomLogic::onEndGameSetStast() {
    selectItemsLogic->hideItemSelectorNOW();
    statsLogicS->setStatsValue();
    if (flyLogicS->gameObject().activeInHierarchy()) flyLogicS->gameDone();
    // Cleared only after setStatsValue has applied the gains, so that the next game does not start
    // with them.
    clearGains();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->resetStatsForItems();
}

// A game left within the delay, such as 0.5 s for the shower's shelf, would otherwise still bring
// up the shelf or the hand afterwards.
void bathroomLogic::cancelAllInvokeForReal() {
    cancelInvoke("showSelector");
    cancelInvoke();
    moveToothS->cancelAllEverything();
}

} // namespace paw
