#include "game/care/kitchen/kitchenLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/kitchen/dropItemsLogic.hpp"
#include "game/care/kitchen/foodLogic.hpp"
#include "game/care/kitchen/waterDrinkLogic.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/BalancedDietLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

namespace {
constexpr int kShelfDirection = 5;
constexpr int kFoodNeed = 1, kDrinkNeed = 2;

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

void trigger(engine::Animator* animator, const char* name) {
    if (animator) animator->setTrigger(name);
}

int firstItem(int store, int fallback) {
    ReturnInfo* hub = ReturnInfo::Instance();
    const int last = hub ? hub->getlastItemSelected(store) : 0;
    return last == 0 ? fallback : last;
}
} // namespace

bool kitchenLogic::refuseWhenFull(int need) {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried || carried->getStatPetValue(need) < fullNeed) return false;
    if (dogReactsToTalk) dogReactsToTalk->reactionsStatsSay(need);
    if (dogPlayLogic) dogPlayLogic->headReactionTutorial();
    return true;
}

void kitchenLogic::startActivity() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->resetListItems();
    gameStopFood = gameStopWater = addedItems = false;
    if (mainButtonsLogicS) mainButtonsLogicS->closeItemsForHouse();
    if (dogPlayLogic) {
        dogPlayLogic->resetDogFoodWaterLoop();
        dogPlayLogic->goToFoodWaterAndLoopWait();
    }
}

void kitchenLogic::onFoodBtnClick() {
    if (refuseWhenFull(kFoodNeed)) return;
    foodOrWater = 1;
    onFoodBtnClickRandomEvents();
}

void kitchenLogic::onFoodBtnClickRandomEvents() {
    startActivity();
    setActive(touchLayerFirstFood, true);
    if (mainButtonsLogicS) mainButtonsLogicS->onFoodGiveClicked();
    invoke("presentItemsChoiceFood", delayToCall, [this] { presentItemsChoiceFood(); });
}

void kitchenLogic::onWaterBtnClick() {
    if (refuseWhenFull(kDrinkNeed)) return;
    foodOrWater = 2;
    startActivity();
    setActive(touchLayerFirstWater, true);
    if (mainButtonsLogicS) mainButtonsLogicS->onWaterGiveClicked();
    invoke("presentItemsChoiceWater", delayToCall, [this] { presentItemsChoiceWater(); });
    invoke("setTriggerInOnClick", delayToCall, [this] { setTriggerInOnClick(); });
}

void kitchenLogic::scheduleHelpHand() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || hub->currentLevelGet() != 1) return;
    cancelInvoke("showHelpHand");
    invoke("showHelpHand", helpHandDelay, [this] { showHelpHand(); });
}

void kitchenLogic::openDropArea() {
    if (!dropItemsLogicS) return;
    dropItemsLogicS->gameObject().setActive(true);
    // The area stays enabled between the tutorial's meal and drinks: each game counts its own items.
    dropItemsLogicS->countAddItemsTutorial = 0;
}

void kitchenLogic::presentItemsChoiceFood() {
    scheduleHelpHand();
    if (foodLogicS) {
        foodLogicS->startFoodGameOne();
        foodLogicS->gameObject().setActive(true);
    }
    openDropArea();
    if (foodBagSetItemsIn) {
        foodBagSetItemsIn->gameObject().setActive(true);
        foodBagSetItemsIn->setTrigger("in");
    }
    if (selectItemsLogic)
        selectItemsLogic->setShowSelectItemCorrect(firstItem(foodStore, defaultFood), foodStore);
}

void kitchenLogic::presentItemsChoiceWater() {
    scheduleHelpHand();
    if (waterDrinkLogicS) {
        waterDrinkLogicS->StartGameWaterDrink();
        waterDrinkLogicS->gameObject().setActive(true);
    }
    openDropArea();
    if (waterCupSetItemsIn) waterCupSetItemsIn->gameObject().setActive(true);
    if (selectItemsLogic)
        selectItemsLogic->setShowSelectItemCorrect(firstItem(drinkStore, defaultDrink), drinkStore);
}

void kitchenLogic::setTriggerInOnClick() {
    if (!waterCupSetItemsIn) return;
    waterCupSetItemsIn->setBool("isReseted", false);
    waterCupSetItemsIn->setTrigger("in");
}

void kitchenLogic::showHelpHand() {
    if (tutorialLogicS && selectItemsLogic)
        tutorialLogicS->lerpToPositionHelper(&selectItemsLogic->gameObject(), kShelfDirection);
}

void kitchenLogic::showHideHelp(bool show, int foodWater) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!btnInstructions || !hub || hub->currentLevelGet() > 1) return;
    if (show) btnInstructions->testThis = foodWater;
    btnInstructions->setEnabled(show);
}

void kitchenLogic::onTouchLayerFirst() {
    if (selectItemsLogic) selectItemsLogic->noStockShow();
    if (dogReactsToTalk) dogReactsToTalk->kitchenSay(1, 2);
}

void kitchenLogic::onAtLeastOneItemAdded() {
    addedItems = true;
    setActive(touchLayerFirstFood, false);
    setActive(touchLayerFirstWater, false);
    if (foodBagSetItemsIn && foodBagSetItemsIn->gameObject().activeSelf()) {
        showHideHelp(true, 1);
        if (foodLogicS) foodLogicS->startFoodGameTwo();
    } else {
        showHideHelp(true, 2);
        if (waterDrinkLogicS) waterDrinkLogicS->startWaterGameTwo();
    }
}

void kitchenLogic::goAway(engine::Animator* box, bool outAllowed) {
    showHideHelp(false, 0);
    if (selectItemsLogic) selectItemsLogic->hideItemSelector();
    cancelInvoke("delayedBack");
    if (dropItemsLogicS) dropItemsLogicS->freezeUnFreezeAllItemsDropped(false);
    if (outAllowed) trigger(box, "out");
}

void kitchenLogic::comeBack(engine::Animator* box, bool stopped) {
    if (stopped) return;
    showHideHelp(true, foodOrWater == 2 ? 2 : 1);
    if (selectItemsLogic) selectItemsLogic->showItemSelector();
    trigger(box, "in");
    cancelInvoke("delayedBack");
    invoke("delayedBack", backDelay, [this] { delayedBack(); });
}

void kitchenLogic::goAwayNow() {
    goAway(foodBagSetItemsIn.get(), true);
}

void kitchenLogic::comeBackNow() {
    comeBack(foodBagSetItemsIn.get(), gameStopFood);
}

void kitchenLogic::goAwayNowWater() {
    goAway(waterCupSetItemsIn.get(), !waterCupReseted());
}

void kitchenLogic::comeBackNowWater() {
    comeBack(waterCupSetItemsIn.get(), gameStopWater);
}

void kitchenLogic::delayedBack() {
    if (dropItemsLogicS) dropItemsLogicS->freezeUnFreezeAllItemsDropped(true);
}

bool kitchenLogic::waterCupReseted() const {
    return waterCupSetItemsIn && waterCupSetItemsIn->getBool("isReseted");
}

void kitchenLogic::cancelAllInvokes() {
    gameStopFood = gameStopWater = true;
    trigger(foodBagSetItemsIn.get(), "out");
    if (!waterCupReseted()) trigger(waterCupSetItemsIn.get(), "out");
    cancelInvoke();
}

void kitchenLogic::stopGame(engine::Animator* box, const char* timer) {
    showHideHelp(false, 0);
    if (mainButtonsLogicS) mainButtonsLogicS->resetAllBtnsState();
    cancelInvoke("delayedBack");
    if (dropItemsLogicS) dropItemsLogicS->deleteAllItemsDropped();
    cancelInvoke(timer);
    engine::Ref<engine::Animator> target = box;
    invoke(timer, setOffDelay, [target] {
        if (target) target->gameObject().setActive(false);
    });
}

void kitchenLogic::stopFoodGameFromFoodLogic() {
    gameStopFood = true;
    stopGame(foodBagSetItemsIn.get(), "setActiveOffFoodBag");
}

void kitchenLogic::stopWaterGameFromWaterLogic() {
    gameStopWater = true;
    stopGame(waterCupSetItemsIn.get(), "setActiveOffWaterJug");
}

void kitchenLogic::oneEndGameSetStats() {
    if (selectItemsLogic) selectItemsLogic->hideItemSelectorNOW();
    if (statsLogicS) statsLogicS->setStatsValue();
    if (balancedDietLogic && balancedDietLogic->gameObject().activeInHierarchy())
        balancedDietLogic->GameDoneWinFailSet();
    if (dropItemsLogicS) dropItemsLogicS->onDogReactionFoodDrinkCheckBonus();
}

void kitchenLogic::stopAllGames() {
    showHideHelp(false, 0);
    if (!gameStopFood && !gameStopWater)
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->restoreStockCanceledFoodWater();
    cancelInvoke();
    stopFoodGameFromFoodLogic();
    stopWaterGameFromWaterLogic();
    if (selectItemsLogic) selectItemsLogic->hideItemSelectorNOW();
    if (dropItemsLogicS) dropItemsLogicS->gameObject().setActive(false);
    if (foodBagSetItemsIn) foodBagSetItemsIn->gameObject().setActive(false);
    if (waterCupSetItemsIn) waterCupSetItemsIn->gameObject().setActive(false);
    gameStopFood = gameStopWater = false;
}

void kitchenLogic::hideBowl() {
    trigger(bowlMain.get(), "Out");
}

} // namespace paw
