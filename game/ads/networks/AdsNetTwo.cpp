/*
 * Takes a mediator request through the second network: request stores its kind and number and
 * loads, and onLoaded shows the ad at once. Nothing is loaded ahead. RewOrInt, placement and
 * request_ are shared by the callbacks, so a new request replaces what an earlier one left there.
 * Failures go to AdsNetwork, which decides on the fallback; completion ends the request there.
 */
#include "game/ads/networks/AdsNetTwo.hpp"

#include "game/ads/networks/AdSettings.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"

#include <spdlog/spdlog.h>

namespace paw {

using platform::AdNetworkTwo;

namespace {
void adEndStep() {
    if (BetweenScenesSave* holder = BetweenScenesSave::Instance()) holder->handleAdsonEndiOS();
}
} // namespace

void AdsNetTwo::awake() {
    if (!claimInstance(instance, *this)) return;
    gameId = std::string(adSettings::netTwoGameId);
    rewardedVideoAd = std::string(adSettings::netTwoRewarded);
    interstitialAd = std::string(adSettings::netTwoInterstitial);
    testMode = adSettings::netTwoTestMode;
}

void AdsNetTwo::onDestroy() {
    releaseInstance(instance, *this);
}

void AdsNetTwo::start() {
    if (isInitialized) return;
    const engine::Ref<AdsNetTwo> self(this);
    // The network answers later through a callback; until it succeeds, isInitialized stays false
    // and requests fail at once as not initialised.
    device::adsTwo().initialize(
        gameId, testMode,
        [self] {
            if (self) self->isInitialized = true;
        },
        [self](const std::string& error) {
            if (self) self->isInitialized = false;
            spdlog::warn("AdsNetTwo.start: the network did not start: {}", error);
        });
}

bool AdsNetTwo::areAdsShowingNetTwo() const {
    return isInitialized && device::adsTwo().isShowing();
}

void AdsNetTwo::showNetTwoRewardedAd(const std::string& placementText) {
    request(placementText, AdsNetwork::rewardedKind);
}

void AdsNetTwo::showNetTwoInterstitialAd(const std::string& placementText) {
    request(placementText, AdsNetwork::interstitialKind);
}

// load and show both get their id here, so RewOrInt has to hold the same kind from one to the
// other.
const std::string& AdsNetTwo::currentPlacementId() const {
    return RewOrInt == AdsNetwork::rewardedKind ? rewardedVideoAd : interstitialAd;
}

void AdsNetTwo::request(const std::string& placementText, int kind) {
    placement = placementText;
    RewOrInt = kind;
    // Kind and number are stored before the check below, because onFailed reads both to report to
    // the right request and choose the fallback.
    request_ = AdsNetwork::currentRequest;
    if (!isInitialized) {
        onFailed("not initialised");
        return;
    }
    const engine::Ref<AdsNetTwo> self(this);
    device::adsTwo().load(
        currentPlacementId(),
        [self] {
            if (self) self->onLoaded();
        },
        [self](const std::string& error) {
            if (self) self->onFailed(error);
        });
}

void AdsNetTwo::onLoaded() {
    // The request may have been cancelled or replaced during the load; its ad is then not shown.
    if (!AdsNetwork::servedBy(request_)) return;
    const engine::Ref<AdsNetTwo> self(this);
    // Copied, so started is checked against the request this ad was shown for even if request_
    // moves on.
    const int request = request_;
    AdNetworkTwo::ShowEvents events{
        .started =
            [request] {
                if (AdsNetwork::servedBy(request)) AdsNetwork::adPosition = 1;
            },
        .clicked = [] {},
        .failed =
            [self](const std::string& error) {
                if (self) self->onFailed(error);
            },
        .completed =
            [self](AdNetworkTwo::Completion how) {
                if (self) self->onShowComplete(how);
            },
    };
    device::adsTwo().show(currentPlacementId(), placement, std::move(events));
}

void AdsNetTwo::onFailed(const std::string& error) {
    spdlog::warn("AdsNetTwo: {} request failed: {}",
                 RewOrInt == AdsNetwork::rewardedKind ? "rewarded" : "interstitial", error);
    if (AdsNetwork* mediator = AdsNetwork::servedBy(request_)) {
        mediator->onErrorAdCall(RewOrInt);
        if (RewOrInt == AdsNetwork::rewardedKind)
            mediator->onFailedShowPrefRewardedAd();
        else
            mediator->onFailedShowPrefInterstitialAd();
    }
    adEndStep();
}

void AdsNetTwo::onShowComplete(AdNetworkTwo::Completion completion) {
    AdsNetwork* mediator = AdsNetwork::servedBy(request_);
    if (mediator) {
        if (RewOrInt == AdsNetwork::interstitialKind) AdsNetwork::interstitialShouldShowInt = 0;
        if (completion == AdNetworkTwo::Completion::Completed) {
            // The reward is marked before endRequest runs the end step, so whatever reacts to the
            // end can already see it.
            mediator->setRewardInt();
            mediator->endRequest(2);
        } else {
            mediator->endRequest(-2);
        }
    }
    adEndStep();
}

} // namespace paw
