/*
 * Swaps the home for the jigsaw overlay and back, tied to the component being enabled and
 * disabled. onEnable hides the home objects, stops running games and pauses the pet's video;
 * onDisable undoes this, partly depending on whether the pet is awake. The list hidden_ carries
 * the state between the two, and a delayed call points the helper hand at a choice.
 */
#include "game/minigames/jigsaw/HandleCamerasPuzzle.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

namespace {
constexpr float kHandOffsetX = 0.55f;
constexpr float kHandOffsetY = -1;
} // namespace

namespace {
// The loading overlay fades out over the change.
void fadeOverTheChange() {
    if (GameManager* manager = GameManager::Instance()) manager->showTransitionAnimation();
}
} // namespace

// These references are used without a null check in onEnable and onDisable. The canvas, choices
// and home objects are not listed; empty entries among the last two are skipped.
void HandleCamerasPuzzle::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("cancelMiniGames", cancelMiniGames);
    needs.need("switchHouses", switchHouses);
    needs.need("mainBtnsLogic", mainBtnsLogic);
    needs.need("touchZones", touchZones);
    needs.need("pettingReset", pettingReset);
    needs.need("watchAndAdd", watchAndAdd);
}

void HandleCamerasPuzzle::onEnable() {
    fadeOverTheChange();
    hidden_.clear();
    for (const auto& o : homeObjects) {
        // Objects already inactive are not recorded, otherwise closing would show things the home
        // had hidden itself.
        if (!o || !o->activeSelf()) continue;
        o->setActive(false);
        hidden_.push_back(o);
    }
    cancelMiniGames->callToCompleteResetDOGGO();
    cancelMiniGames->StopAllGames();
    touchZones->setActive(false);
    dogPlayLogicS->stopAperalAnimPuzzle();
    dogPlayLogicS->pauseVideoPlayForAdds();
    watchAndAdd->setActive(false);
    switchHouses->onPuzzleGameClick(true);
    invoke("pointAtFirstChoice", handDelay, [this] { pointAtFirstChoice(); });
}

void HandleCamerasPuzzle::onDisable() {
    switchHouses->onPuzzleGameClick(false);
    // Closing within the 0.3 second delay would otherwise let the hand appear after the overlay
    // has gone.
    cancelInvoke("pointAtFirstChoice");
    for (const auto& o : hidden_)
        if (o) o->setActive(true);
    hidden_.clear();
    // Read once, so the touch zones, room switcher and video all follow the same answer. For a
    // sleeping pet, none of the three is turned back on here.
    const bool awake = dogPlayLogicS->isPetAwake();
    if (awake) {
        touchZones->setActive(true);
        switchHouses->setClickableSwitcher(true);
    }
    pettingReset->callThisOnPuzzleActivate();
    cancelMiniGames->StopAllGames();
    fadeOverTheChange();
    mainBtnsLogic->unactivateAllchilds();
    dogPlayLogicS->startAperalAnimPuzzle();
    dogPlayLogicS->whineSystemEnableOnStart();
    if (awake) dogPlayLogicS->resumeVideoPlayForAdds();
    // The rooms' own cover stays off: the loading fade covers this change.
    if (switchHouses->transRoom) switchHouses->transRoom->setActive(false);
    dogPlayLogicS->backToMainFromPuzzle();
}

void HandleCamerasPuzzle::pointAtFirstChoice() {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    if (!fx) return;
    // Only the first active choice gets the hand; with none active, no hand is shown.
    for (const auto& choice : choices)
        if (choice && choice->activeSelf()) {
            fx->showHandHelperIn(gameCanvas.get(), choice.get(), true, 0, false, true, kHandOffsetX,
                                 kHandOffsetY);
            return;
        }
}

} // namespace paw
