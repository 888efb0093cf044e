/*
 * Starts a level from the button, by one of two paths. With the end screen up it first clears the
 * crane reward and plays the screen out, then starts the level after a delay; otherwise the level
 * starts at once and the button slides aside later.
 */
#include "game/minigames/cup/restartCUPSgame.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/cup/CupUi.hpp"
#include "game/minigames/cup/onTouchCupListener.hpp"
#include "game/minigames/cupGameDogLogic.hpp"
#include "game/minigames/cupGameLogic.hpp"

namespace paw {

// addButton and endUI2 are left out, since the cupUi helpers accept null.
void restartCUPSgame::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("cupGamelogic", cupGamelogic);
    needs.need("ontouchCuplistener", ontouchCuplistener);
    needs.need("cupgamedoglogic", cupgamedoglogic);
    needs.need("endUI", endUI);
}

void restartCUPSgame::callOnClickRestartCupGame() {
    if (endUI->activeSelf()) {
        // A new run after the end screen: what the crane caught is not carried over.
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setCraneReward(0, 0, false);
        cupUi::trigger(addButton.get(), "out");
        cupUi::trigger(endUI2.get(), "out");
        invoke("delayedCall", endUiOutDelay, [this] {
            cupUi::shown(endUI.get(), false);
            cupUi::shown(endUI2.get(), true);
        });
        // The two timers overlap: the level starts at 1.5 seconds, and endUI goes inactive at 2.
        invoke("delayedCallRestart", restartDelay, [this] { startLevel(); });
        return;
    }
    startLevel();
    invoke("moveButtonToLeft", moveLeftDelay, [this] {
        if (engine::RectTransform* rect = gameObject().rectTransform()) rect->setAnchoredPosition({leftX, 0});
    });
}

// Both paths end here: the game logic, the ball cup and the pet's video start together.
void restartCUPSgame::startLevel() {
    cupGamelogic->startLevel1();
    ontouchCuplistener->sendToNeutralAnim();
    cupgamedoglogic->startMixing();
}

} // namespace paw
