/*
 * Enters and leaves kid mode by showing and hiding scene objects and by limiting interface presses
 * to the kid canvas. onClickKidMode and hideAll share enterSteps, but only onClickKidMode shows
 * the kid layer and seals the input. wasSponsorshipOn and sealed_ carry the state from entry to
 * exit.
 */
#include "game/ads/gate/KidModeLogic.hpp"

#include "engine/objects/EventSystem.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

namespace paw {

using buttonSwitch::isShown;
using buttonSwitch::setShown;

// Both references are dereferenced below without a null check, so the component declares that it
// cannot work without them.
void KidModeLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("buttonsLogic", buttonsLogic);
    needs.need("puzzleShowScript", puzzleShowScript);
}

void KidModeLogic::enterSteps() {
    buttonsLogic->onClickKidModeExtra();
    buttonsLogic->onClickSelectMiniGame();
    puzzleShowScript->kidModeHidePuzzle();
}

void KidModeLogic::onClickKidMode() {
    enterSteps();
    setShown(enableKidModeCanvas.get(), true);
    setShown(cloudSay.get(), false);
    setShown(canvasDisable2.get(), false);
    setShown(canvasDisable3.get(), false);
    hideMainCanStuff(false);
    setShown(topWallKidz.get(), true);
    setShown(SevenDayRewardBtn.get(), false);
    // Must be read before the next line hides the object; read afterwards it would be false, and
    // leaving the mode would not bring the object back.
    wasSponsorshipOn = isShown(Sponsorship_NOFF.get());
    setShown(Sponsorship_NOFF.get(), false);
    seal(true);
}

void KidModeLogic::hideAll() {
    enterSteps();
    setShown(canvasDisable2.get(), false);
    setShown(canvasDisable3.get(), false);
}

void KidModeLogic::backToNormalLogic() {
    seal(false);
    setShown(SevenDayRewardBtn.get(), true);
    setShown(topWallKidz.get(), false);
    puzzleShowScript->showAfterKidLogicPuzzle();
    setShown(enableKidModeCanvas.get(), false);
    setShown(cloudSay.get(), true);
    // The third canvas is left hidden, as the mode always left it.
    setShown(canvasDisable2.get(), true);
    hideMainCanStuff(true);
    // Shown again only if it was on at entry, unlike the objects above, which are switched on
    // regardless of their earlier state.
    if (wasSponsorshipOn) setShown(Sponsorship_NOFF.get(), true);
}

// Sets or lifts the press limit. Lifting acts only if this component had set it, so a home
// destroyed outside kid mode does not clear a scope that something else put on the shared input.
void KidModeLogic::seal(bool on) {
    engine::EventSystem& input = world().eventSystem();
    if (on)
        input.setPressScope(enableKidModeCanvas.get());
    else if (sealed_)
        input.clearPressScope();
    sealed_ = on;
}

// The input outlives the scene: a home that goes while sealed must not leave the next scene sealed.
void KidModeLogic::onDestroy() {
    seal(false);
}

void KidModeLogic::hideMainCanStuff(bool show) {
    for (const ObjectRef* object : {&badgeMain, &cameraMain, &switchHousesMain})
        setShown(object->get(), show);
}

} // namespace paw
