/*
 * Ends an ad request on an end screen: the reward is given, the overlay hidden and the lounge
 * sound played. One listener serves two games, and realWalkGame decides which reference must be
 * set, which object gets the reward and which word the event carries. lateUpdate() calls
 * handleRewardIfHave() only for an ad that ended; a missing ad leads to the notice instead.
 */
#include "game/ads/listeners/AdsNetworkListenerCup.hpp"

#include "engine/objects/Transform.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/EndLogicCup.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
constexpr int kDouble = 4;
// Ids 1 to 3 pass without a grant or a prompt. Id 4 gives the double reward, while 0, -1 or 5 ask
// the player to watch to the end, unless the cup game's own interstitial was showing.
constexpr int kLastQuietReward = 3;
} // namespace

void AdsNetworkListenerCup::requiredReferences(engine::RequiredReferences& needs) const {
    // The real walk shares the cup's listener: its reward goes to the walk.
    if (realWalkGame)
        needs.need("realWalkLogic", realWalkLogic);
    else
        needs.need("endLogicCup", endLogicCup);
}

void AdsNetworkListenerCup::onEnable() {
    AdListenerBase::onEnable();
    // The overlay's first child is switched on as well; the count check keeps getChild(0) off an
    // overlay without children.
    if (loadingAnAdd && loadingAnAdd->transform().childCount() > 0)
        loadingAnAdd->transform().getChild(0)->gameObject().setActive(true);
}

void AdsNetworkListenerCup::lateUpdate() {
    const bool over = adOver();
    if (!over && !noAd()) return;
    AdsNetwork::adPosition = 0;
    if (over) handleRewardIfHave();
    showLoading(false);
    if (!over) {
        showNotice();
        // For an ad that ended, handleRewardIfHave() times the switch-off; this branch did not
        // call it and needs its own.
        switchOffIn(switchOffDelay);
    }
    playLounge();
    adEndStep();
}

void AdsNetworkListenerCup::handleRewardIfHave() {
    const int reward = AdsNetwork::rewardGet;
    if (reward == kDouble) {
        if (realWalkGame) {
            realWalkLogic->onAdReward();
            if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(rewardEvent, "REAL WALK ZARU", 0);
        } else {
            endLogicCup->setCoinsTogetherAfterAds();
            if (CloudGet::instance)
                CloudGet::instance->sendAnalyticsEvent(rewardEvent, "CUPGAME DOUBLE COINS", 0);
        }
    } else if (reward < 1 || reward > kLastQuietReward) {
        // Closed before its end; the cup game's own interstitial earns nothing to ask for.
        const bool ownInterstitial = !realWalkGame && cupGameLogic::interstitialShowA;
        if (!ownInterstitial)
            if (ReturnInfo* hub = ReturnInfo::Instance()) hub->showWatchTheAdTillEnd();
    }
    AdsNetwork::rewardGet = 0;
    switchOffIn(switchOffDelay);
}

void AdsNetworkListenerCup::playLounge() {
    if (loungeSfx) loungeSfx->play();
}

} // namespace paw
