/*
 * Fires the "Out" trigger and switches the object off with a delayed call 0.55 seconds later,
 * which leaves the animation time to play.
 */
#include "game/rewards/wheels/closePrize.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw {

void closePrize::StopPrizeGame() {
    if (PrizeGame) PrizeGame->setTrigger("Out");
    invoke("disablePrize", disableDelay, [this] { disablePrize(); });
}

void closePrize::StopPrizeGameCallOnClick() {
    // Set before the delayed call reads it; it stays set until onEnable restores it from isGame.
    isGameA = true;
    StopPrizeGame();
}

void closePrize::disablePrize() {
    engine::GameObject* away = isGameA ? MainParent.get() : (PrizeGame ? &PrizeGame->gameObject() : nullptr);
    if (away) away->setActive(false);
}

} // namespace paw
