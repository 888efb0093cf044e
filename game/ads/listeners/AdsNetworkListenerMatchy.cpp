/*
 * Mutes the game while an ad request runs, then grants coins, lives or moves by reward id.
 * onEnable() sets the volume to 0, and lateUpdate() raises it after an ad that ended or a no-ad
 * result. giveRewardMatchy() does the granting and times the switch-off; the paths without a
 * reward time their own. The coin amount comes from start(), so it must have run before coins are
 * granted.
 */
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"

#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "platform/audio/AudioService.hpp"

#include <string>

namespace paw {

namespace {
constexpr int kCoins = 1, kLives = 2, kMoves = 3;
constexpr int kFailuresToGiveUp = 2;
} // namespace

void AdsNetworkListenerMatchy::start() {
    // Asked once and kept for every later grant; without the hub the amount stays 0.
    if (ReturnInfo* hub = ReturnInfo::Instance()) coinAmount = hub->rewardCoinsAmountGet(coinsReward, 0);
}

void AdsNetworkListenerMatchy::onEnable() {
    enableDisableAudioListener(false);
    AdListenerBase::onEnable();
}

void AdsNetworkListenerMatchy::enableDisableAudioListener(bool enable) {
    // This is the mixer's output level, and enabling sets it to 1.0, not to whatever level it had
    // before muting.
    device::audio().mixer().setOutputVolume(enable ? 1.0f : 0.0f);
}

void AdsNetworkListenerMatchy::lateUpdate() {
    if (adOver()) {
        AdsNetwork::adPosition = 0;
        showLoading(false);
        giveRewardMatchy(AdsNetwork::rewardGet);
        adEndStep();
        enableDisableAudioListener(true);
        return;
    }
    // A third way for the request to end, beside over and no ad: with adPosition at 1, one failure
    // keeps waiting and two end it. It is worked out before adPosition is cleared, because the
    // choice of notice below still needs it.
    const bool secondNetworkGaveUp =
        AdsNetwork::adPosition == 1 && AdsNetwork::addFailedToShowTimes >= kFailuresToGiveUp;
    if (!noAd() && !secondNetworkGaveUp) return;
    AdsNetwork::adPosition = 0;
    showLoading(false);
    if (secondNetworkGaveUp) {
        showNoticeWatchTillEnd();
    } else {
        showNotice();
        enableDisableAudioListener(true);
    }
    adEndStep();
    switchOffIn(0);
}

void AdsNetworkListenerMatchy::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("initScript", initScript);
    needs.need("coinsText", coinsText);
}

void AdsNetworkListenerMatchy::giveRewardMatchy(int passIt) {
    // lateUpdate() passes the mediator's id itself, so a 0 from there reads the same 0 again and
    // grants nothing.
    const int reward = passIt == 0 ? AdsNetwork::rewardGet : passIt;
    ReturnInfo* hub = ReturnInfo::Instance();
    switch (reward) {
    case kCoins: {
        if (!hub) break;
        // The new total is shown before the coins are credited: with 500 coins and an amount of 80
        // it reads 580. Crediting first would count the amount twice in the text.
        coinsText->setText(std::to_string(hub->getCoinNumber() + coinAmount));
        // The coin animation credits the coins as it plays; without it they are credited here.
        engine::GameObject* animation = world().find(coinsFindName);
        auto* coins = animation ? animation->getComponent<coinAnimateGetCoinsLogic>() : nullptr;
        if (coins)
            coins->lerpToPositionMatchy(coinAmount, 0);
        else
            hub->coinHandler("+", coinAmount);
        break;
    }
    case kLives:
        initScript->RewardB();
        break;
    case kMoves:
        initScript->RewardC();
        break;
    default:
        break;
    }
    switchOffIn(switchOffDelay);
}

} // namespace paw
