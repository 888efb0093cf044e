/*
 * Loads, shows and reloads the first network's interstitial for the mediator. A show uses the ad
 * in hand or, if none is ready, starts a load whose result, good or bad, ends the waiting request;
 * an ad that comes late is kept for the next show. waitingRequest_ names the request a load must
 * answer and shownFor_ the one whose ad was last put on screen. Closing schedules a reload, and a
 * failed opening retries at once, up to a limit.
 */
#include "game/ads/networks/AdsNetOneInterstitial.hpp"

#include "game/ads/networks/AdsNetOne.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"

#include <spdlog/spdlog.h>

namespace paw {

using platform::AdNetworkOne;

namespace {
constexpr float kReloadAfterClose = 1.0f;
constexpr int kReloadingFailures = 4;
constexpr std::string_view kReloadTimer = "loadNewInterstitial";
constexpr std::string_view kKind = "interstitial";

void sendEvent(std::string_view name, std::string_view parameter) {
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(name, parameter, 0);
}
void reportAdMetric(std::string_view event, std::string_view placement, std::string_view what) {
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsForAdsMetrics(event, kKind, placement, what);
}
} // namespace

void AdsNetOneInterstitial::awake() {
    if (claimInstance(instance, *this)) interstPos = 0;
}

void AdsNetOneInterstitial::onDestroy() {
    releaseInstance(instance, *this);
}

bool AdsNetOneInterstitial::ready() const {
    return interstitial && device::adsOne().canShow(interstitial);
}

bool AdsNetOneInterstitial::loadNewInterstitial() {
    if (!CloudGet::consentAllowsAds()) return false;
    isAdShowing = false;
    // A reload still pending would throw away the ad this load brings and start over.
    cancelInvoke(std::string(kReloadTimer));
    adUnitId = AdsNetOne::instance ? AdsNetOne::instance->returnInterstitialID() : std::string();
    if (interstitial) device::adsOne().destroy(interstitial);
    interstitial = 0;
    errorLoadingHappened = false;
    device::adsOne().load(
        AdNetworkOne::Format::Interstitial, adUnitId,
        [self = engine::Ref<AdsNetOneInterstitial>(this)](AdNetworkOne::Ad ad, const std::string& error) {
            if (self) self->onLoaded(ad, error);
        });
    return true;
}

void AdsNetOneInterstitial::onLoaded(AdNetworkOne::Ad ad, const std::string& error) {
    // Taken and cleared in one step, so this request is answered once and a later background load
    // finds 0, which servedBy rejects.
    const int request = std::exchange(waitingRequest_, 0);
    if (error.empty() && ad) {
        interstitial = ad;
        const engine::Ref<AdsNetOneInterstitial> self(this);
        device::adsOne().setEvents(
            ad, {.opened =
                     [self] {
                         if (!self) return;
                         self->countFailTime = 0;
                         interstPos = 1;
                         sendEvent("video_ads_started", "start");
                         reportAdMetric("video_ads_started", self->placement, "start");
                     },
                 .closed =
                     [self] {
                         if (self) self->onEnded(false);
                     },
                 .impression =
                     [self] {
                         if (!self) return;
                         sendEvent("video_ads_watch", "canceled");
                         reportAdMetric("video_ads_watch", self->placement, "canceled");
                     },
                 .clicked = [] { spdlog::debug("AdsNetOneInterstitial: ad clicked"); },
                 .paid = [] { spdlog::debug("AdsNetOneInterstitial: ad paid"); },
                 .failedToOpen =
                     [self](const std::string& why) {
                         spdlog::warn("AdsNetOneInterstitial: the ad failed to open: {}", why);
                         if (self) self->onEnded(true);
                     }});
        // A request that found nothing ready does not wait for a late ad: it ends, sound back.
        if (AdsNetwork* mediator = AdsNetwork::servedBy(request)) mediator->endRequest(2);
        return;
    }
    spdlog::warn("AdsNetOneInterstitial.loadNewInterstitial: the load failed: {}", error);
    isAdShowing = false;
    errorLoadingHappened = true;
    sendEvent("video_ads_available", "not_available_InterstitialAd_Load");
    // Only a request this load answers hears of it: a background load's failure is no one's.
    if (AdsNetwork* mediator = AdsNetwork::servedBy(request)) {
        AdsNetwork::adPosition = -1;
        mediator->onErrorAdCall(AdsNetwork::interstitialKind);
        // On a first failure showAdd is still true and the request ends here with -1. If the other
        // network had failed before, onErrorAdCall has just ended it with 2 and cleared showAdd,
        // so it is not ended twice.
        if (AdsNetwork::showAdd) mediator->endRequest(-1);
    }
}

void AdsNetOneInterstitial::onEnded(bool failedToOpen) {
    isAdShowing = false;
    // Copied because shownFor_ may name another ad's request by the time the queued step runs; the
    // step also needs no live component this way.
    const int request = shownFor_;
    // The ad-end step goes through the main-thread queue, as the network's own close would.
    world().mainThread().enqueue([request] {
        // Either branch runs the end step that answers beginRequest's start step: endRequest does
        // so itself, and an ad whose request was cancelled gets it directly.
        if (AdsNetwork* mediator = AdsNetwork::servedBy(request))
            mediator->endRequest(2);
        else if (BetweenScenesSave* holder = BetweenScenesSave::Instance())
            holder->handleAdsonEndiOS();
    });
    AdsNetwork::interstitialShouldShowInt = 0;
    if (!failedToOpen) {
        invoke(std::string(kReloadTimer), kReloadAfterClose, [this] { loadNewInterstitial(); });
        return;
    }
    // Failures 1 to 4 in a row reload at once; the fifth stops, so an ad that keeps failing to
    // open cannot loop. A later show can still start a load.
    if (++countFailTime <= kReloadingFailures) loadNewInterstitial();
}

// A false answer also starts a load, so asking early helps a later show.
bool AdsNetOneInterstitial::isInterstitalLoaded() {
    if (ready()) return true;
    loadNewInterstitial();
    return false;
}

void AdsNetOneInterstitial::justPreloadInterstitialAd(const std::string& placementText) {
    placement = placementText;
    loadNewInterstitial();
}

void AdsNetOneInterstitial::showInterstitialAdd(const std::string& placementText) {
    show(placementText);
}

void AdsNetOneInterstitial::showInterstitialAddIfLoaded(const std::string& placementText) {
    placement = placementText;
    show(placementText);
}

void AdsNetOneInterstitial::show(const std::string& caption) {
    if (errorLoadingHappened) {
        errorLoadingHappened = false;
        if (interstitial) device::adsOne().destroy(interstitial);
        interstitial = 0;
    }
    if (ready()) {
        shownFor_ = AdsNetwork::currentRequest;
        device::adsOne().show(interstitial, caption, {});
        isAdShowing = true;
        return;
    }
    // Only a load that really started gets a request to answer; otherwise the request would wait
    // for a callback that never comes.
    if (loadNewInterstitial())
        waitingRequest_ = AdsNetwork::currentRequest;
    else if (AdsNetwork* mediator = AdsNetwork::servedBy(AdsNetwork::currentRequest))
        mediator->endRequest(-1); // nothing can load before consent: no ad
}

} // namespace paw
