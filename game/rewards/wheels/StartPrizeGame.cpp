/*
 * Runs the coin wheel with two clicks: the first sets the board turning, the second stops it, pays
 * the sector and schedules the closing of the window. startStop tells lateUpdate whether to turn
 * the board, and onceOnly blocks a second start. The prize goes from stopReading through
 * returnMoneyWheel into saveAmount, and from there to the coin counter, which both shows and saves
 * it.
 */
#include "game/rewards/wheels/StartPrizeGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/rewards/wheels/closePrize.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

#include <cmath>
#include <numbers>

namespace paw {

void StartPrizeGame::lateUpdate() {
    if (startStop && rotateBoard)
        rotateBoard->setLocalRotationZ(rotateBoard->localRotationZ() -
                                       boardSpeed * engine::Time::deltaTime());
}

void StartPrizeGame::onClickButton() {
    if (startStop) {
        spinSound(false);
        pointer("stop");
        startStop = false;
        // The reading is taken before payLabel, inside returnMoneyWheel, snaps the board and
        // changes the angle.
        youWonThis = returnMoneyWheel(stopReading());
        showYourPrize(saveAmount);
        if (panelReward) panelReward->setActive(true);
        invoke("awaySpinner", awayDelay, [this] { awaySpinner(); });
    } else if (onceOnly) {
        spinSound(true);
        onceOnly = false;
        pointer("start");
        startStop = true;
    }
}

// Read as the wheel's own board always was: from the z part of its rotation as a quaternion.
float StartPrizeGame::stopReading() const {
    float degrees = rotateBoard ? wrapDegrees(rotateBoard->localRotationZ()) : 0;
    if (degrees > 180) degrees -= 360;
    // A quaternion's z is the sine of half the angle, here scaled to 180. A board at 60 gives
    // sin(30) * 180 = 90 and reads 270, which pays t8; at 300 it counts as -60 and reads 90, which
    // pays t15.
    const float q = std::sin(degrees * std::numbers::pi_v<float> / 360.0f) * 180.0f;
    return q < 0 ? -q : 360.0f - q;
}

int StartPrizeGame::returnMoneyWheel(float reading) {
    // The borders are unevenly spaced because the reading follows a sine: it changes fast near 0
    // degrees and hardly at all near 180.
    if (reading <= 40 || reading > 320) return payLabel(t10, 0);
    if (reading <= 125) return payLabel(t15, 300);
    if (reading <= 170) return payLabel(t1, 240);
    if (reading <= 185) return payLabel(t5, 180);
    if (reading <= 230) return payLabel(t35, 120);
    return payLabel(t8, 60);
}

void StartPrizeGame::showYourPrize(int amount) {
    coinAnimateGetCoinsLogic* counter = coinCounter();
    // The counter does the saving as well, so without one the prize is neither shown nor added.
    if (!counter) return;
    counter->lerpToPosition(amount);
    counter->saveCoinsToPrefs(amount);
}

void StartPrizeGame::awaySpinner() {
    if (closePrizez) closePrizez->StopPrizeGame();
}

} // namespace paw
