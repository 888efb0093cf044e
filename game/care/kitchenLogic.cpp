/*
 * Sends the pet to wait at a bowl; the food and water buttons share the same steps and differ only
 * in the hub method they pass.
 */
#include "game/care/kitchenLogic.hpp"

#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

namespace {
// The loop is reset before the pet is sent off. An unset pet or hub skips only its own steps.
void startWaiting(DogPlayLogic* pet, MainButtonsLogic* hub, void (MainButtonsLogic::*relay)()) {
    if (hub) hub->closeItemsForHouse();
    if (pet) {
        pet->resetDogFoodWaterLoop();
        pet->goToFoodWaterAndLoopWait();
    }
    if (hub) (hub->*relay)();
}
} // namespace

void kitchenLogic::onFoodBtnClick() {
    startWaiting(dogPlayLogic.get(), mainButtonsLogicS.get(), &MainButtonsLogic::onFoodGiveClicked);
}

void kitchenLogic::onWaterBtnClick() {
    startWaiting(dogPlayLogic.get(), mainButtonsLogicS.get(), &MainButtonsLogic::onWaterGiveClicked);
}

} // namespace paw
