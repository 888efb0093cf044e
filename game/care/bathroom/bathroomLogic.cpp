#include "game/care/bathroom/bathroomLogic.hpp"

#include "game/care/bathroom/careParts.hpp"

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

using careParts::setActive;

namespace {

void clearGains() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
}
} // namespace

void bathroomLogic::prepare(int kind, int firstItem) {
    clearGains();
    itemSet = kind;
    ReturnInfo* hub = ReturnInfo::Instance();
    lastItemSaved = hub ? hub->getlastItemSelected(kind) : 0;
    if (lastItemSaved == 0) lastItemSaved = firstItem;
}

void bathroomLogic::clickAction() {
    if (mainBtnsLogic) mainBtnsLogic->onActionButtonClickHouses();
}

void bathroomLogic::scheduleShelf(float shelfAfter, float handAfter) {
    invoke("showSelector", shelfAfter, [this] { showSelector(); });
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->currentLevelGet() <= handLevel)
        invoke("delayedShowClickOnItems", handAfter, [this] { delayedShowClickOnItems(); });
}

void bathroomLogic::startShower() {
    if (moveSpongeS) moveSpongeS->restartGame();
    if (dogPlayLogic) dogPlayLogic->goToShowerLoop();
}

void bathroomLogic::onShowerBtnClicked() {
    prepare(spongeKind, firstSponge);
    clickAction();
    startShower();
    if (mainBtnsLogic) mainBtnsLogic->onShowerClicked();
    setItemColorAndStuff(lastItemSaved);
    scheduleShelf(shelfDelay, showerHandDelay);
    setActive(Sponge, false);
}

void bathroomLogic::onShowerBtnRandomClicked() {
    prepare(spongeKind, firstSponge);
    setActive(Sponge, false);
    startShower();
    scheduleShelf(shelfDelay, showerHandDelay);
}

void bathroomLogic::onToothClicked() {
    clearGains();
    itemSet = toothKind;
    lastItemSaved = 0;
    setActive(ToothBrush, false);
    clickAction();
    if (moveToothS) moveToothS->restartGame();
    if (dogPlayLogic) dogPlayLogic->goToToothBrushLoop();
    if (mainBtnsLogic) mainBtnsLogic->onToothClicked();
    scheduleShelf(toothShelfDelay, toothHandDelay);
}

void bathroomLogic::startFleas() {
    prepare(sprayKind, firstSpray);
    if (fleaLogic) fleaLogic->StartRestartGameTick();
    if (dogPlayLogic) dogPlayLogic->goToFleaLoop();
}

void bathroomLogic::onFleaBtnClicked() {
    if (dogPlayLogic) dogPlayLogic->setFleeLoopBoolToTrue();
    startFleas();
    clickAction();
    if (mainBtnsLogic) mainBtnsLogic->onFleaClick();
    scheduleShelf(shelfDelay, fleaTickHandDelay);
}

void bathroomLogic::onFleaBtnClickedFromWhine() {
    startFleas();
    if (mainBtnsLogic) mainBtnsLogic->onFleaClick();
    scheduleShelf(shelfDelay, fleaTickHandDelay);
}

void bathroomLogic::onTickBtnClicked() {
    prepare(magnifierKind, firstMagnifier);
    if (moveDragTickS) moveDragTickS->activateObjectAndPlayAnim();
    clickAction();
    if (moveDragTickS) moveDragTickS->activateTicks();
    if (moveDragTickToolS) moveDragTickToolS->restartThisObjectStuff();
    if (mainBtnsLogic) mainBtnsLogic->onTickClicked();
    scheduleShelf(shelfDelay, fleaTickHandDelay);
}

void bathroomLogic::setItemColorAndStuff(int item) {
    const std::string name = ReturnInfo::getItemImgName(item);
    if (name == "Magnifyglass") {
        if (moveDragTickS) moveDragTickS->onSelectedConsumable(true);
    } else if (name == "toothbrush") {
        if (moveToothS) moveToothS->onSelectedConsumable();
    } else if (name == "spraycans") {
        if (fleaLogic) fleaLogic->onSelectedConsumable();
    } else if (name == "sponges") {
        if (moveSpongeS) moveSpongeS->onSelectedConsumable();
    }
}

void bathroomLogic::showSelector() {
    if (selectItemsLogic) selectItemsLogic->setShowSelectItemCorrect(lastItemSaved, itemSet);
}

void bathroomLogic::hideSelector() {
    if (selectItemsLogic) selectItemsLogic->hideItemSelector();
}

void bathroomLogic::hideSelectorNow() {
    hideSelector();
}

void bathroomLogic::delayedShowClickOnItems() {
    engine::GameObject* shelf = world().find(shelfName);
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (shelf && effects)
        effects->showHandHelperIn(nullptr, shelf, false, 0, false, false, handOffsetX, handOffsetY);
}

void bathroomLogic::onEndGameSetStast() {
    if (selectItemsLogic) selectItemsLogic->hideItemSelectorNOW();
    if (statsLogicS) statsLogicS->setStatsValue();
    if (flyLogicS && flyLogicS->gameObject().activeInHierarchy()) flyLogicS->gameDone();
    clearGains();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->resetStatsForItems();
}

void bathroomLogic::cancelAllInvokeForReal() {
    cancelInvoke("showSelector");
    cancelInvoke();
    if (moveToothS) moveToothS->cancelAllEverything();
}

} // namespace paw
