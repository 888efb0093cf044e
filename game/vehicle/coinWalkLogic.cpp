/*
 * Shows a coin total and can move the counter to the centre and back while it counts up. The
 * balance comes from the hub, and the methods here only change what is shown, never the balance
 * itself.
 */
#include "game/vehicle/coinWalkLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/coins/coinCountUp.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"

#include <string>

namespace paw {

// Without a hub the counter shows 0.
int coinWalkLogic::balance() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->getCoinNumber() : 0;
}

void coinWalkLogic::show(int amount) {
    if (textToSetCoins) textToSetCoins->setText(std::to_string(amount));
}

void coinWalkLogic::start() {
    // Kept as the place lerpToPositionBack returns to, so it must be taken before the counter
    // first moves.
    startPosition = transform().position();
    show(balance());
}

void coinWalkLogic::setCoinsText(int) {
    if (vehicleValues) show(vehicleValues->getAllCoinsHave());
}

void coinWalkLogic::setCoinsTextCupGame(int amount) {
    show(balance() + amount);
}

void coinWalkLogic::setCoinsHaveActually() {
    show(balance());
}

// `endAmount` must be set before the call, as it is only read here. Without a centre object the
// counter stays put but still counts.
void coinWalkLogic::lerpToPosition(int count) {
    currentAmount = balance();
    if (animator) animator->setTrigger("start");
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global && centerObject)
        global->startLerpingNewObject(&gameObject(), transform().position(), centerObject->transform().position(),
                                      0, 0, lerpTime);
    // The wait runs from this call, not from the arrival at the centre.
    invoke("lerpToPositionBack", backDelay, [this] { lerpToPositionBack(); });
    shop::coinCountUp::start(*this, currentAmount, endAmount, count, [this](int n) { show(n); },
                             [this] { show(endAmount); });
}

void coinWalkLogic::lerpToPositionBack() {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->startLerpingNewObject(&gameObject(), transform().position(), startPosition, 0, 0, lerpTime);
}

} // namespace paw
