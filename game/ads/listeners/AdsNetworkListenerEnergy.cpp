/*
 * Gives the reward of a watched ad, or asks the player to watch to the end when the id matches no
 * reward. Both an ended and a missing ad run through handleRewardIfHave(), which zeroes the id and
 * times the switch-off. With mainActivity off, no reward is given and no video resumed.
 */
#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"

#include "game/ads/networks/AdsNetwork.hpp"
#include "game/care/needs/EnergyBarLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"

namespace paw {

namespace {
constexpr int kEnergy = 1, kSpin = 2, kNaughtyItem = 3;
} // namespace

void AdsNetworkListenerEnergy::lateUpdate() {
    if (adOver()) {
        AdsNetwork::adPosition = 0;
        handleRewardIfHave();
        showLoading(false);
        adEndStep();
        return;
    }
    if (!noAd()) return;
    AdsNetwork::adPosition = 0;
    handleRewardIfHave();
    showLoading(false);
    // Must follow handleRewardIfHave(), whose default case switches sorryNoAds off and would
    // otherwise undo the notice.
    showNotice();
    if (mainActivity) resumeVideo();
    adEndStep();
}

void AdsNetworkListenerEnergy::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("energyBarLogicS", energyBarLogicS);
    needs.need("watchAddTillEnd", watchAddTillEnd);
}

void AdsNetworkListenerEnergy::handleRewardIfHave() {
    if (mainActivity) {
        switch (AdsNetwork::rewardGet) {
        case kEnergy:
            // The one case that does not call resumeVideo(): the energy bar closes the video
            // through its own call.
            energyBarLogicS->afterCloseRewardedVideo();
            sendRewardEvent("ENERGY BAR GOT");
            break;
        case kSpin:
            resumeVideo();
            CloudGet::spinReward = true;
            sendRewardEvent("SPIN REWARD_B");
            break;
        case kNaughtyItem:
            resumeVideo();
            if (SocialAspectLogic::instance) SocialAspectLogic::instance->sendNaughtyItemNow();
            sendRewardEvent("NaughtyItemSent");
            break;
        default:
            resumeVideo();
            // The no-ads object goes first, so that it does not stand beside the prompt to watch
            // to the end.
            if (sorryNoAds) sorryNoAds->setActive(false);
            watchAddTillEnd->setActive(true);
            break;
        }
    }
    // Cleared without mainActivity too, so an unused id is dropped and not kept for the next
    // request.
    AdsNetwork::rewardGet = 0;
    switchOffIn(switchOffDelay);
}

void AdsNetworkListenerEnergy::resumeVideo() {
    energyBarLogicS->afterCloseRewardedVideoOnlyResumeVideo();
}

} // namespace paw
