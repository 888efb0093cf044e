/*
 * Shows and hides the arena's menu parts, passes messages and ad offers on to their own
 * components, and banks picked coins when the player is eaten. Scene references are checked before
 * use, so an unset one makes its step do nothing.
 */
#include "game/arena/ManuUIlogic.hpp"

#include "game/ads/offers/watchAnAdWithReward.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void ManuUIlogic::goBackHome() {
    if (SceneTransitions* transitions = getComponent<SceneTransitions>())
        transitions->niceOrientationTransition();
}

// Despite the name, true shows the button and false hides it.
void ManuUIlogic::hidePlayNewRoomButtons(bool on) {
    if (RestartSetBtn) RestartSetBtn->setActive(on);
}

void ManuUIlogic::hideGameMenu() {
    if (gameMenu) gameMenu->setActive(false);
}

void ManuUIlogic::openMenuAfterEatenA(float delay) {
    // After the delay the menu opens with the restart button in place of the play button.
    invoke("openMenuAfterEatenB", delay, [this] {
        if (gameMenu) gameMenu->setActive(true);
        if (PlayGameBtn) PlayGameBtn->setActive(false);
        hidePlayNewRoomButtons(true);
    });
}

void ManuUIlogic::showText(std::string text, int animation, int loopAnimation, int sfxShow, int txtColorFace,
                           int txtColorOut, std::string extra, float animationSpeed,
                           float readTextPauseSpeedFactor, engine::Vector3 at, bool showBackground) {
    if (textInfoShowS)
        textInfoShowS->showText(std::move(text), animation, loopAnimation, animationSpeed,
                                readTextPauseSpeedFactor, sfxShow, txtColorFace, txtColorOut,
                                std::move(extra), at, showBackground, false);
}

void ManuUIlogic::showAdRandomDelay(float delay) {
    invoke("watchAddWindowShowRandom", delay, [this] {
        if (watchAnAdWithRewardS) watchAnAdWithRewardS->showRandomAddWindowQuibboGame();
    });
}

void ManuUIlogic::hideRewardAdWindow() {
    if (watchAnAdWithRewardS) watchAnAdWithRewardS->gameObject().setActive(false);
}

bool ManuUIlogic::setMusicOnOffImg() {
    if (!musicOnOffImg) return true;
    // The image stands for music being off, so the old state returned here equals getIsMusicON
    // after the flip. Without an image both report true.
    const bool wasShown = musicOnOffImg->activeSelf();
    musicOnOffImg->setActive(!wasShown);
    return wasShown;
}

void ManuUIlogic::onPlayerEatenSaveCoins() {
    // The count is stored before it is cleared, so a double reward can pay the same coins a second
    // time.
    coinHolderForDoubleReward = countCoinsPickedUp;
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->coinHandler("+", countCoinsPickedUp);
    countCoinsPickedUp = 0;
}

} // namespace paw
