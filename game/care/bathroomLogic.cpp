/*
 * Relays each bathroom button to the pet's loop and to the hub's buttons, skipping whichever is
 * not set.
 */
#include "game/care/bathroomLogic.hpp"

#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

void bathroomLogic::onToothClicked() {
    if (mainBtnsLogic) mainBtnsLogic->onActionButtonClickHouses();
    if (dogPlayLogic) dogPlayLogic->goToToothBrushLoop();
    if (mainBtnsLogic) mainBtnsLogic->onToothClicked();
}

void bathroomLogic::onShowerBtnClicked() {
    if (dogPlayLogic) dogPlayLogic->goToShowerLoop();
    if (mainBtnsLogic) mainBtnsLogic->onShowerClicked();
}

void bathroomLogic::onFleaBtnClicked() {
    if (dogPlayLogic) {
        // The flea flag is set before the loop is requested, so it is already in place when
        // goToFleaLoop runs.
        dogPlayLogic->setFleeLoopBoolToTrue();
        dogPlayLogic->goToFleaLoop();
    }
    if (mainBtnsLogic) {
        mainBtnsLogic->onActionButtonClickHouses();
        mainBtnsLogic->onFleaClick();
    }
}

} // namespace paw
