/*
 * Toggles the light and the pet's sleep with one button, taking the direction from the light value
 * kept in ReturnInfo. Both branches store the new value before they tell the pet, then switch
 * touch to match.
 */
#include "game/care/lightSwitchLogic.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr int kSleepState = 1;
}

void lightSwitchLogic::onClick() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!switchClickable || !hub || !dogPlayLogicS) return;
    if (hub->isLightOn() == 1) {
        // Both must hold: an awake pet busy outside its main loop also keeps the light on.
        if (!dogPlayLogicS->isPetAwake() || !dogPlayLogicS->isInMainLoop()) {
            spdlog::info("lightSwitchLogic.onClick: the pet is not idling awake; the light stays on");
            return;
        }
        if (mainButtonsLogicS) mainButtonsLogicS->onSleepClicked();
        // Normal touch goes off before the pet is sent to sleep; sleep touch comes on after.
        if (activateBreedTouchS) activateBreedTouchS->disableAllTouch();
        hub->setLight(0);
        dogPlayLogicS->callGoToSleep();
        if (activateBreedTouchS) activateBreedTouchS->enableTouchForSleep();
    } else {
        hub->setLight(1);
        hub->saveStatesPet(kSleepState, 0);
        dogPlayLogicS->callWakeUp();
        if (mainButtonsLogicS) mainButtonsLogicS->onWakeUpClicked();
        if (activateBreedTouchS) activateBreedTouchS->backToNormalTouch();
    }
}

} // namespace paw
