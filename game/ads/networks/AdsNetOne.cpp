/*
 * Starts the first network with a content rating chosen by age, then keeps at most one rewarded ad
 * in hand for the mediator, AdsNetwork. A request shows the held ad, joins a load already running,
 * or starts one; onAdLoaded then shows the ad or reports the failure. request_ and shownFor_ carry
 * the mediator's request number through the callbacks, and AdsNetwork::servedBy drops answers to a
 * request that is no longer current. After an ad closes, a named timer loads the next one.
 */
#include "game/ads/networks/AdsNetOne.hpp"

#include "game/ads/networks/AdSettings.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

namespace paw {

using platform::AdContentRating;
using platform::AdNetworkOne;

namespace {
constexpr int kAgePG = 7;
constexpr int kAgeT = 12;
constexpr int kAgeMA = 18;
constexpr float kPreloadAfterClose = 1.0f;
constexpr std::string_view kPreloadTimer = "preLoadNetOne";
} // namespace

void AdsNetOne::awake() {
    if (!claimInstance(instance, *this)) return;
    // These flags are per game, not per object, so only the component that won the claim may reset
    // them.
    adsNetOneInitialized = hasRequestedShowAdd = false;
    adUnitRewarded = std::string(adSettings::rewardedUnit);
    adUnitInterstitial = std::string(adSettings::interstitialUnit);
}

void AdsNetOne::onDestroy() {
    releaseInstance(instance, *this);
}

void AdsNetOne::start() {
    tutDone = device::preferences().getInt(keys::tutDoneN, 0);
    if (CloudGet::consentAllowsAds() && adsNetOneInitialized) LoadRewardedAd();
}

void AdsNetOne::setAgeRelatedAnlayticsAndAds(bool loadAdAfterInitialization) {
    ReturnInfo* hub = ReturnInfo::Instance();
    const int age = hub ? hub->getAgeDefined() : 0;
    // The upper bounds are exclusive: 6 gives G, 7 to 11 PG, 12 to 17 T, and 18 MA. With no hub
    // the age counts as 0, which gives the mildest rating.
    if (age < kAgePG)
        engageAdsForAge_G(loadAdAfterInitialization);
    else if (age < kAgeT)
        engageAdsForAge_PG(loadAdAfterInitialization);
    else if (age < kAgeMA)
        engageAdsForAge_T(loadAdAfterInitialization);
    else
        engageAdsForAge_MA(loadAdAfterInitialization);
    if (CloudGet::instance) CloudGet::instance->enableAnalytics();
}

void AdsNetOne::engageAdsSafety() {
    setAgeRelatedAnlayticsAndAds(false);
}

void AdsNetOne::engageAdsForAge_G(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::G, loadAdAfterInitialization);
}
void AdsNetOne::engageAdsForAge_PG(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::PG, loadAdAfterInitialization);
}
void AdsNetOne::engageAdsForAge_T(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::T, loadAdAfterInitialization);
}
void AdsNetOne::engageAdsForAge_MA(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::MA, loadAdAfterInitialization);
}

void AdsNetOne::engageAdsForAge(AdContentRating rating, bool loadAdAfterInitialization) {
    // With the flag false, missing consent stops the start; the consent form then comes up only
    // once the tutorial is done.
    if (!loadAdAfterInitialization && !CloudGet::consentAllowsAds()) {
        if (tutDone == 1 && CloudGet::instance) CloudGet::instance->showConsentForm();
        return;
    }
    AdNetworkOne::Configuration configuration;
    configuration.maxRating = rating;
    configuration.testDeviceIds = testDevices;
    device::adsOne().initialize(configuration, [self = engine::Ref<AdsNetOne>(this)] {
        // The flag belongs to the game, so it is set even if this component is gone. Enabling the
        // interstitial component lets its start load the first interstitial.
        adsNetOneInitialized = true;
        if (self && self->adsNetOneInterstitial) self->adsNetOneInterstitial->setEnabled(true);
    });
}

void AdsNetOne::LoadRewardedAd() {
    if (CloudGet::consentRequired()) {
        if (tutDone == 1 && CloudGet::instance) CloudGet::instance->showConsentForm();
        return;
    }
    isLoadingAdd = true;
    if (rewardedAd) device::adsOne().destroy(rewardedAd);
    rewardedAd = 0;
    device::adsOne().load(
        AdNetworkOne::Format::Rewarded, adUnitRewarded,
        [self = engine::Ref<AdsNetOne>(this)](AdNetworkOne::Ad ad, const std::string& error) {
            if (self) self->onAdLoaded(ad, error);
        });
}

void AdsNetOne::onAdLoaded(AdNetworkOne::Ad ad, const std::string& error) {
    if (error.empty() && ad) {
        isLoadingAdd = false;
        rewardedAd = ad;
        const engine::Ref<AdsNetOne> self(this);
        device::adsOne().setEvents(ad, {.opened =
                                            [self] {
                                                if (self) self->isLoadingAdd = false;
                                            },
                                        .closed =
                                            [self] {
                                                if (self) self->onAdClosed();
                                            },
                                        .impression = [] { spdlog::debug("AdsNetOne: impression recorded"); },
                                        .clicked = [] { spdlog::debug("AdsNetOne: ad clicked"); },
                                        .paid = [] { spdlog::debug("AdsNetOne: ad paid"); },
                                        .failedToOpen =
                                            [self](const std::string& why) {
                                                if (self) self->onAdFailedToOpen(why);
                                            }});
        // A request came in while the load ran. If request 4 began the load, was cancelled, and 5
        // arrived meanwhile, request_ is 5 and the ad is shown for 5.
        if (isWaitingForAd) {
            isWaitingForAd = false;
            // A cancelled request's ad stays held for the next one.
            if (AdsNetwork::servedBy(request_)) ShowRewardedAdNow();
        }
        return;
    }
    spdlog::warn("AdsNetOne.LoadRewardedAd: the load failed: {}", error);
    isAdShowing = false;
    isLoadingAdd = false;
    // preLoadNetOne clears this flag, so a failed background load ends quietly. A request that
    // joined the load set it again and does hear of the failure.
    if (!hasRequestedShowAdd) return;
    isWaitingForAd = false;
    if (AdsNetwork* mediator = AdsNetwork::servedBy(request_)) {
        // The failure is counted first: on the second one onErrorAdCall closes the request, and
        // the fallback step that follows then asks no one.
        mediator->onErrorAdCall(AdsNetwork::rewardedKind);
        mediator->onFailedShowPrefRewardedAd();
    }
}

void AdsNetOne::onAdClosed() {
    isAdShowing = false;
    isLoadingAdd = false;
    // shownFor_ and not request_, because a newer request may have overwritten request_ while this
    // ad was on screen.
    if (AdsNetwork* mediator = AdsNetwork::servedBy(shownFor_)) mediator->endRequest(2);
    cancelInvoke(std::string(kPreloadTimer));
    invoke(std::string(kPreloadTimer), kPreloadAfterClose, [this] { preLoadNetOne(); });
}

void AdsNetOne::onAdFailedToOpen(const std::string& error) {
    spdlog::warn("AdsNetOne: the ad failed to open: {}", error);
    isAdShowing = false;
    isLoadingAdd = false;
    AdsNetwork* mediator = AdsNetwork::servedBy(shownFor_);
    if (!mediator) return;
    if (hasRequestedShowAdd)
        mediator->onFailedShowPrefRewardedAd();
    else
        AdsNetwork::adPosition = 0;
}

// Not a pure query: the first call while the network is down tries to start it, and
// safetyOnceInitiliaze keeps repeated polling from trying again.
bool AdsNetOne::isRewardedAdLoadedAndReady() {
    if (!adsNetOneInitialized && !safetyOnceInitiliaze) {
        safetyOnceInitiliaze = true;
        engageAdsSafety();
    }
    return rewardedAd && adsNetOneInitialized && device::adsOne().canShow(rewardedAd);
}

void AdsNetOne::preLoadRewardedDelayed(int delay) {
    if (isRewardedAdLoadedAndReady() || isLoadingAdd) return;
    cancelInvoke(std::string(kPreloadTimer));
    invoke(std::string(kPreloadTimer), static_cast<float>(delay), [this] { preLoadNetOne(); });
}

void AdsNetOne::preLoadNetOne() {
    // Checked again when the timer fires, since a load may have started or an ad arrived
    // meanwhile. A held ad that can no longer be shown does not block the reload.
    if (!adsNetOneInitialized || isLoadingAdd || (rewardedAd && device::adsOne().canShow(rewardedAd))) return;
    // LoadRewardedAd marks the load itself: under consent required it starts none, and a later
    // request must still load.
    hasRequestedShowAdd = false;
    LoadRewardedAd();
}

void AdsNetOne::showRewardedAd(const std::string& placementText) {
    // Taken before the first early exit, because the failure path below already looks the request
    // up by it.
    request_ = AdsNetwork::currentRequest;
    if (!adsNetOneInitialized) {
        if (tutDone == 1 && CloudGet::instance) CloudGet::instance->startConsentCheck();
        if (AdsNetwork* mediator = AdsNetwork::servedBy(request_)) {
            mediator->onErrorAdCall(AdsNetwork::rewardedKind);
            mediator->onFailedShowPrefRewardedAd();
        }
        return;
    }
    placement = placementText;
    hasRequestedShowAdd = true;
    // A pending preload might fire while this request's ad is up; if canShow is false by then, it
    // would clear hasRequestedShowAdd and destroy the ad.
    cancelInvoke(std::string(kPreloadTimer));
    if (rewardedAd && device::adsOne().canShow(rewardedAd)) {
        isWaitingForAd = false;
        isLoadingAdd = false;
        ShowRewardedAdNow();
    } else if (isLoadingAdd) {
        isWaitingForAd = true;
    } else {
        isWaitingForAd = true;
        LoadRewardedAd();
    }
}

void AdsNetOne::ShowRewardedAdNow() {
    if (!rewardedAd || !device::adsOne().canShow(rewardedAd)) return;
    shownFor_ = request_;
    device::adsOne().show(rewardedAd, placement, [self = engine::Ref<AdsNetOne>(this)] {
        if (!self) return;
        self->isAdShowing = true;
        // An ad whose request was cancelled meanwhile earns nothing: servedBy gives null and
        // rewardGet keeps its value.
        if (AdsNetwork* mediator = AdsNetwork::servedBy(self->shownFor_)) mediator->setRewardInt();
    });
}

} // namespace paw
