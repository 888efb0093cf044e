/*
 * Runs a spinning wheel that needs a permission: onClickButton lets a click through only with the
 * daily reward at 1 or CloudGet::spinReward set. The first click starts the spin; the second reads
 * the angle, pays the sector and uses up both permissions. The hub books the coins while the
 * counter just animates them. Two delayed calls then raise onceOnly again and send the window out.
 */
#include "game/rewards/wheels/startPrizeRewardAdsGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void startPrizeRewardAdsGame::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) {
        int id = 20;
        for (engine::Text* label : {t1.get(), t5.get(), t8.get(), t10.get(), t15.get(), t35.get()}) {
            if (label) label->setText(std::to_string(hub->rewardCoinsAmountGet(id)));
            // Moves on even past a missing label, so the others keep their own amounts: t1 asks
            // for id 20, t10 for 23 and t35 for 25.
            ++id;
        }
    }
    buttonSetStart();
}

void startPrizeRewardAdsGame::onEnable() {
    if (isMain && dogTalks) dogTalks->saySpinItDoggo();
}

void startPrizeRewardAdsGame::lateUpdate() {
    if (startStop && rotatorIt)
        rotatorIt->setLocalRotationZ(rotatorIt->localRotationZ() - spinSpeed * engine::Time::deltaTime());
}

void startPrizeRewardAdsGame::onClickButton() {
    if (ReturnInfo::doIhaveDailyReward() == 1 || CloudGet::spinReward) onClickLogicIfCan();
}

void startPrizeRewardAdsGame::onClickLogicIfCan() {
    if (startStop) {
        buttonSetStart();
        spinSound(false);
        pointer("stop");
        startStop = false;
        // The angle comes from rotatorIt, the part lateUpdate turns, and has to be read before
        // payLabel snaps rotateBoard.
        youWonThis = returnMoneyWheel(rotatorIt ? wrapDegrees(rotatorIt->localRotationZ()) : 0);
        showYourPrize(saveAmount);
        cancelInvoke("restartGame");
        invoke("restartGame", restartDelay, [this] { restartGame(); });
        // Both permissions are cleared at the stop and not at the start: the stopping click has to
        // pass the check in onClickButton as well, or the wheel would turn on with no way to stop
        // it by that button.
        CloudGet::spinReward = false;
        ReturnInfo::setDailyReward(0);
        invoke("onCloseBtn", closeDelay, [this] { onCloseBtn(); });
    } else if (onceOnly) {
        buttonSetStop();
        spinSound(true);
        onceOnly = false;
        pointer("start");
        startStop = true;
    }
}

// Six sectors of 60 degrees; a stop right on the border at 270 pays t1.
int startPrizeRewardAdsGame::returnMoneyWheel(float angle) {
    // This sector lies across zero and so needs two tests: 345 and 15 both pay t10. The others are
    // plain ranges, so 100 falls to t35 and the board snaps to 120, the middle of that sector.
    if (angle <= 30 || angle > 330) return payLabel(t10, 0);
    if (angle < 90) return payLabel(t8, 60);
    if (angle < 150) return payLabel(t35, 120);
    if (angle < 210) return payLabel(t5, 180);
    if (angle <= 270) return payLabel(t1, 240);
    return payLabel(t15, 300);
}

void startPrizeRewardAdsGame::showYourPrize(int amount) {
    // The coins are added here, so the counter is asked only for its animation; calling its
    // saveCoinsToPrefs too would pay the prize twice.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->coinHandler("+", amount);
    if (coinAnimateGetCoinsLogic* counter = coinCounter()) counter->lerpToPosition(amount);
}

void startPrizeRewardAdsGame::buttonSetStart() {
    if (startStopButtonTxt) startStopButtonTxt->setText("Spin :)");
}

void startPrizeRewardAdsGame::buttonSetStop() {
    if (startStopButtonTxt) startStopButtonTxt->setText("Stop :O");
}

void startPrizeRewardAdsGame::onCloseBtn() {
    if (SpinnerReward) SpinnerReward->setTrigger("Out");
}

} // namespace paw
