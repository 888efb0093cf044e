/*
 * Leads the food and water activities from the button press to their end. A press clears the state
 * of the last activity, a timer then presents the shelf and the drop area, and a notice from
 * dropItemsLogic starts the pouring game. Holding the bag or jug moves the shelf, the box and the
 * dropped items out of the way, and letting go brings them back unless a stop flag is up. Delayed
 * steps run as named timers, so a path that ends an activity must also cancel those still waiting.
 */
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
// The same number picks the stat to read and the line the pet says about it.
constexpr int kFoodNeed = 1, kDrinkNeed = 2;

// A stored selection of 0 means none yet, as does a missing hub: food then starts at item 60 and
// drinks at item 40.
int firstItem(int store, int fallback) {
    ReturnInfo* hub = ReturnInfo::Instance();
    const int last = hub ? hub->getlastItemSelected(store) : 0;
    return last == 0 ? fallback : last;
}
} // namespace

void kitchenLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("foodBagSetItemsIn", foodBagSetItemsIn);
    needs.need("waterCupSetItemsIn", waterCupSetItemsIn);
    needs.need("bowlMain", bowlMain);
    needs.need("touchLayerFirstFood", touchLayerFirstFood);
    needs.need("touchLayerFirstWater", touchLayerFirstWater);
    needs.need("foodLogicS", foodLogicS);
    needs.need("waterDrinkLogicS", waterDrinkLogicS);
    needs.need("dropItemsLogicS", dropItemsLogicS);
    needs.need("selectItemsLogic", selectItemsLogic);
    needs.need("btnInstructions", btnInstructions);
    needs.need("tutorialLogicS", tutorialLogicS);
    needs.need("statsLogicS", statsLogicS);
    needs.need("balancedDietLogic", balancedDietLogic);
    needs.need("dogPlayLogic", dogPlayLogic);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
}

// Returns true when the press has been answered with a refusal and the caller must stop. A need at
// 94 goes on and one at 95 is refused; without the carried stats nothing is refused.
bool kitchenLogic::refuseWhenFull(int need) {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried || carried->getStatPetValue(need) < fullNeed) return false;
    dogReactsToTalk->reactionsStatsSay(need);
    dogPlayLogic->headReactionTutorial();
    return true;
}

void kitchenLogic::startActivity() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->resetListItems();
    // A stop flag left up from the last activity would make comeBack return at once, and the shelf
    // would stay hidden after the first pour.
    gameStopFood = gameStopWater = addedItems = false;
    mainButtonsLogicS->closeItemsForHouse();
    dogPlayLogic->resetDogFoodWaterLoop();
    dogPlayLogic->goToFoodWaterAndLoopWait();
}

void kitchenLogic::onFoodBtnClick() {
    if (refuseWhenFull(kFoodNeed)) return;
    foodOrWater = 1;
    onFoodBtnClickRandomEvents();
}

// Starts the meal without the fullness check that the button makes.
void kitchenLogic::onFoodBtnClickRandomEvents() {
    startActivity();
    touchLayerFirstFood->setActive(true);
    mainButtonsLogicS->onFoodGiveClicked();
    invoke("presentItemsChoiceFood", delayToCall, [this] { presentItemsChoiceFood(); });
}

void kitchenLogic::onWaterBtnClick() {
    if (refuseWhenFull(kDrinkNeed)) return;
    foodOrWater = 2;
    startActivity();
    touchLayerFirstWater->setActive(true);
    mainButtonsLogicS->onWaterGiveClicked();
    invoke("presentItemsChoiceWater", delayToCall, [this] { presentItemsChoiceWater(); });
    invoke("setTriggerInOnClick", delayToCall, [this] { setTriggerInOnClick(); });
}

void kitchenLogic::scheduleHelpHand() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || hub->currentLevelGet() != 1) return;
    // Starting another activity within the delay replaces the waiting hand, so it shows once.
    cancelInvoke("showHelpHand");
    invoke("showHelpHand", helpHandDelay, [this] { showHelpHand(); });
}

void kitchenLogic::openDropArea() {
    dropItemsLogicS->gameObject().setActive(true);
    // The area stays enabled between the tutorial's meal and drinks: each game counts its own items.
    dropItemsLogicS->countAddItemsTutorial = 0;
}

void kitchenLogic::presentItemsChoiceFood() {
    scheduleHelpHand();
    foodLogicS->startFoodGameOne();
    // If this switches the object on, foodLogic::onEnable runs and disables the bag's collider,
    // which keeps the bag fixed until an item has been counted.
    foodLogicS->gameObject().setActive(true);
    openDropArea();
    foodBagSetItemsIn->gameObject().setActive(true);
    foodBagSetItemsIn->setTrigger("in");
    selectItemsLogic->setShowSelectItemCorrect(firstItem(foodStore, defaultFood), foodStore);
}

void kitchenLogic::presentItemsChoiceWater() {
    scheduleHelpHand();
    waterDrinkLogicS->StartGameWaterDrink();
    waterDrinkLogicS->gameObject().setActive(true);
    openDropArea();
    waterCupSetItemsIn->gameObject().setActive(true);
    selectItemsLogic->setShowSelectItemCorrect(firstItem(drinkStore, defaultDrink), drinkStore);
}

void kitchenLogic::setTriggerInOnClick() {
    // goAwayNowWater and cancelAllInvokes send the cup out only while this flag is false, so it is
    // cleared before the cup comes in.
    waterCupSetItemsIn->setBool("isReseted", false);
    waterCupSetItemsIn->setTrigger("in");
}

void kitchenLogic::showHelpHand() {
    tutorialLogicS->lerpToPositionHelper(&selectItemsLogic->gameObject(), kShelfDirection);
}

void kitchenLogic::showHideHelp(bool show, int foodWater) {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Above level 1 the help is left untouched, for hiding as well as showing.
    if (!hub || hub->currentLevelGet() > 1) return;
    // Set before enabling, so the component already has the right activity when it switches on.
    if (show) btnInstructions->testThis = foodWater;
    btnInstructions->setEnabled(show);
}

void kitchenLogic::onTouchLayerFirst() {
    selectItemsLogic->noStockShow();
    dogReactsToTalk->kitchenSay(1, 2);
}

void kitchenLogic::onAtLeastOneItemAdded() {
    addedItems = true;
    touchLayerFirstFood->setActive(false);
    touchLayerFirstWater->setActive(false);
    // The active food box decides which game starts, not foodOrWater. The box must therefore be
    // off before a drink item is counted, or the food game would start instead.
    if (foodBagSetItemsIn->gameObject().activeSelf()) {
        showHideHelp(true, 1);
        foodLogicS->startFoodGameTwo();
    } else {
        showHideHelp(true, 2);
        waterDrinkLogicS->startWaterGameTwo();
    }
}

void kitchenLogic::goAway(engine::Animator& box, bool outAllowed) {
    showHideHelp(false, 0);
    selectItemsLogic->hideItemSelector();
    // Picking up again within backDelay of letting go would otherwise let the waiting timer bring
    // the items back while the box is away.
    cancelInvoke("delayedBack");
    dropItemsLogicS->freezeUnFreezeAllItemsDropped(false);
    if (outAllowed) box.setTrigger("out");
}

void kitchenLogic::comeBack(engine::Animator& box, bool stopped) {
    if (stopped) return;
    showHideHelp(true, foodOrWater == 2 ? 2 : 1);
    selectItemsLogic->showItemSelector();
    box.setTrigger("in");
    cancelInvoke("delayedBack");
    // The items reappear half a second after the box is told to come in, not together with it.
    invoke("delayedBack", backDelay, [this] { delayedBack(); });
}

void kitchenLogic::goAwayNow() {
    goAway(*foodBagSetItemsIn, true);
}

void kitchenLogic::comeBackNow() {
    comeBack(*foodBagSetItemsIn, gameStopFood);
}

void kitchenLogic::goAwayNowWater() {
    // A cup already marked as reset gets no second out trigger; the shelf and the items are still
    // put away.
    goAway(*waterCupSetItemsIn, !waterCupReseted());
}

void kitchenLogic::comeBackNowWater() {
    comeBack(*waterCupSetItemsIn, gameStopWater);
}

void kitchenLogic::delayedBack() {
    dropItemsLogicS->freezeUnFreezeAllItemsDropped(true);
}

bool kitchenLogic::waterCupReseted() const {
    return waterCupSetItemsIn->getBool("isReseted");
}

// Does more than cancel: it raises both stop flags and sends the boxes out. The final call has no
// name, so it drops every timer of this component, the help hand and delayedBack included.
void kitchenLogic::cancelAllInvokes() {
    gameStopFood = gameStopWater = true;
    foodBagSetItemsIn->setTrigger("out");
    if (!waterCupReseted()) waterCupSetItemsIn->setTrigger("out");
    cancelInvoke();
}

// The timer name serves both to cancel an earlier switch-off and to schedule the new one. Food and
// water pass different names, so stopAllGames can stop both without one cancelling the other's
// timer.
void kitchenLogic::stopGame(engine::Animator& box, const char* timer) {
    showHideHelp(false, 0);
    mainButtonsLogicS->resetAllBtnsState();
    cancelInvoke("delayedBack");
    dropItemsLogicS->deleteAllItemsDropped();
    cancelInvoke(timer);
    // The lambda runs after this call has returned, so it carries a Ref that it can test then
    // instead of the box reference.
    engine::Ref<engine::Animator> target = &box;
    invoke(timer, setOffDelay, [target] {
        if (target) target->gameObject().setActive(false);
    });
}

void kitchenLogic::stopFoodGameFromFoodLogic() {
    gameStopFood = true;
    stopGame(*foodBagSetItemsIn, "setActiveOffFoodBag");
}

void kitchenLogic::stopWaterGameFromWaterLogic() {
    gameStopWater = true;
    stopGame(*waterCupSetItemsIn, "setActiveOffWaterJug");
}

void kitchenLogic::oneEndGameSetStats() {
    selectItemsLogic->hideItemSelectorNOW();
    statsLogicS->setStatsValue();
    // The diet event is scored only while its object is active in the scene.
    if (balancedDietLogic->gameObject().activeInHierarchy()) balancedDietLogic->GameDoneWinFailSet();
    // Works from the ids recorded at each drop, so it doesn't matter whether stopGame has already
    // destroyed the bodies.
    dropItemsLogicS->onDogReactionFoodDrinkCheckBonus();
}

void kitchenLogic::stopAllGames() {
    showHideHelp(false, 0);
    // This test must come before the two stop calls below, which raise both flags. With food
    // finished, gameStopFood is already true and the eaten items are not given back; with both
    // flags false the activity was broken off and the stock is restored.
    if (!gameStopFood && !gameStopWater)
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->restoreStockCanceledFoodWater();
    cancelInvoke();
    stopFoodGameFromFoodLogic();
    stopWaterGameFromWaterLogic();
    selectItemsLogic->hideItemSelectorNOW();
    // The boxes and the drop area go off at once here, without waiting for the delay that stopGame
    // uses.
    dropItemsLogicS->gameObject().setActive(false);
    foodBagSetItemsIn->gameObject().setActive(false);
    waterCupSetItemsIn->gameObject().setActive(false);
    gameStopFood = gameStopWater = false;
}

void kitchenLogic::hideBowl() {
    bowlMain->setTrigger("Out");
}

} // namespace paw
