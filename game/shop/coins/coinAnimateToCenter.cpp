/*
 * Pays a coin reward into the hub and shows it by flying the counter to the centre and back while
 * the number counts up. lerpToPosition sets the end points and lateUpdate moves the counter frame
 * by frame; both legs share startPos, endPos and currentLerpTime, and HasStoppedAnimating marks
 * the way back. currentAmount must hold the balance from before the payment when lerpToPosition is
 * called, because the count starts there.
 */
#include "game/shop/coins/coinAnimateToCenter.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/coins/coinCountUp.hpp"

#include <string>

namespace paw {

namespace {
constexpr float kArrived = 1e-10f;

int balance() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->getCoinNumber() : 0;
}
} // namespace

void coinAnimateToCenter::showNumber(int amount) {
    if (textToSetCoins) textToSetCoins->setText(std::to_string(amount));
}

void coinAnimateToCenter::onEnable() {
    thisTransform = &transform();
    thisTransform->setPosition({0, 0, 0});
}

void coinAnimateToCenter::showCoinsAndSaveCoins(int amount) {
    // With 100 coins and a reward of 20 this reads 100 before the payment, so the count runs from
    // 100 to 120; read after the payment, it would run on to 140.
    currentAmount = balance();
    saveCoinsToPrefs(amount);
    lerpToPosition(amount);
}

void coinAnimateToCenter::saveCoinsToPrefs(int amount) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->coinHandler("+", amount);
}

void coinAnimateToCenter::setCoinsTextSimple() {
    showNumber(balance());
}

void coinAnimateToCenter::updateCoinAmount() {
    currentAmount = balance();
}

void coinAnimateToCenter::lerpToPosition(int amount) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->showCoinAmountTxt(amount);
    HasStoppedAnimating = false;
    currentLerpTime = 0;
    if (animator) animator->setTrigger("start");
    endPos = centerGet ? centerGet->transform().position() : engine::Vector3{};
    endPos.z = 0;
    const engine::Vector3 p = transform().position();
    // Home is noted on the first flight only; a reward that comes in mid-flight would otherwise
    // take a point on the way for home.
    if (!onlyOnce) {
        originalPos = p;
        onlyOnce = true;
    }
    startPos = p;
    movedToPositionTransform = false;
    invoke("lerpToPositionBack", flightBackDelay, [this] { lerpToPositionBack(); });
    shop::coinCountUp::start(
        *this, currentAmount, endAmount, amount, [this](int n) { showNumber(n); },
        [this] {
            updateCoinAmount();
            setCoinsTextSimple();
        });
}

void coinAnimateToCenter::lerpToPositionBack() {
    HasStoppedAnimating = true;
    currentLerpTime = 0;
    startPos = transform().position();
    endPos = originalPos;
}

void coinAnimateToCenter::lateUpdate() {
    if (movedToPositionTransform) return;
    currentLerpTime += engine::Time::deltaTime();
    if (currentLerpTime > lerpTime) currentLerpTime = lerpTime;
    float t = lerpTime > 0 ? currentLerpTime / lerpTime : 1;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const engine::Vector3 p = startPos + (endPos - startPos) * t;
    transform().setPosition(p);
    const engine::Vector3 d = p - endPos;
    // Reaching the centre does not end the movement: the counter is held there until
    // lerpToPositionBack sets the flag. kArrived is compared with a squared distance.
    if (HasStoppedAnimating && d.x * d.x + d.y * d.y + d.z * d.z < kArrived) {
        HasStoppedAnimating = false;
        movedToPositionTransform = true;
    }
}

} // namespace paw
