/*
 * Takes the game's ad requests, passes each to the preferred network and can turn to the fallback
 * once. beginRequest gives a request its number, and the networks hand that number to servedBy
 * before they report back, so answers to an older or cancelled request are dropped. Failures are
 * counted by onErrorAdCall, and the second one ends the request. Results are left in class-wide
 * state: adPosition tells how the request stands and rewardGet whether the reward was earned.
 */
#include "game/ads/networks/AdsNetwork.hpp"

#include "game/ads/networks/AdsNetOne.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetTwo.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr float kRewardedFallbackDelay = 0.5f;
constexpr int kNetOne = 1;
constexpr int kNetTwo = 2;
constexpr int kRewardedEnd = -1;
constexpr int kInterstitialEnd = 2;
constexpr int kFailuresPerRequest = 2;
constexpr std::string_view kFallbackTimer = "onFailedShowPrefRewardedAdDelayed";

bool present(const engine::Component* network) {
    return network && network->isActiveAndEnabled();
}

void sendEvent(std::string_view name) {
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(name, "", 0);
}
} // namespace

// 0 stands for no request. If request 3 is cancelled, currentRequest is 0 and a late answer for 3
// gets null; once 4 is open, 3 no longer matches either. endRequest does not reset currentRequest,
// so a finished request still matches until the next begins.
AdsNetwork* AdsNetwork::servedBy(int request) {
    if (request != 0 && request == currentRequest) return instance;
    spdlog::debug("AdsNetwork.servedBy: an answer for request {} dropped (open: {})", request,
                  currentRequest);
    return nullptr;
}

void AdsNetwork::awake() {
    if (!claimInstance(instance, *this)) return;
    // A run starts with no request and no network chosen.
    adPosition = rewardGet = addFailedToShowTimes = showAdsCount = interstitialShouldShowInt = 0;
    setPrefAdNetwork = onfailedAdNetwork1 = currentRequest = 0;
    showAdd = interstitialAdd = adsAllFailed = false;
}

void AdsNetwork::onDestroy() {
    releaseInstance(instance, *this);
}

void AdsNetwork::start() {
    setAddIntegers();
}

int AdsNetwork::getIntegersSaveFile(std::string_view key) {
    return device::saveFile().loadInt(key, 0);
}

void AdsNetwork::setAddIntegers() {
    setPrefAdNetwork = getIntegersSaveFile(prefKey);
    onfailedAdNetwork1 = getIntegersSaveFile(fallbackKey);
    // 0 means nothing was saved. With both keys unset this gives network 1 and then 2; with only 2
    // saved as preferred, the fallback becomes 1.
    if (setPrefAdNetwork == 0) setPrefAdNetwork = kNetOne;
    if (onfailedAdNetwork1 == 0) onfailedAdNetwork1 = setPrefAdNetwork == kNetOne ? kNetTwo : kNetOne;
}

int AdsNetwork::beginRequest(const std::string& placementText, bool interstitial) {
    placement = placementText;
    // An earlier request's fallback must not run for this one.
    cancelInvoke(std::string(kFallbackTimer));
    // Counted apart from currentRequest, which a cancel sets to 0; numbering from that would give
    // a cancelled request's number out again.
    currentRequest = ++engine::currentGameState().get<PerGame>().lastRequest;
    if (BetweenScenesSave* holder = BetweenScenesSave::Instance()) holder->handleAdsonStartiOS();
    adsAllFailed = false;
    addFailedToShowTimes = 0;
    interstitialAdd = interstitial;
    showAdd = true;
    adPosition = 0;
    showAdsCount = 0;
    if (CloudGet::instance) CloudGet::instance->showConsentForm();
    return currentRequest;
}

void AdsNetwork::showRewardedVideoAd(int rewardSet, const std::string& placementText) {
    beginRequest(placementText, false);
    rewardGet = rewardSet;
    askRewarded(setPrefAdNetwork);
}

void AdsNetwork::showInterstitialAd(const std::string& placementText, bool onlyShowIfLoaded) {
    beginRequest(placementText, true);
    if (setPrefAdNetwork == kNetOne && present(adsNetOneInterstitial)) {
        if (onlyShowIfLoaded)
            adsNetOneInterstitial->showInterstitialAddIfLoaded(placement);
        else
            adsNetOneInterstitial->showInterstitialAdd(placement);
    } else if (setPrefAdNetwork == kNetTwo && !onlyShowIfLoaded) {
        askInterstitial(kNetTwo);
    } else if (setPrefAdNetwork == kNetOne) {
        unreachable(interstitialKind);
    } else {
        // Network 2 shows nothing it has not loaded, and no other id names a network.
        endRequest(kInterstitialEnd);
    }
}

void AdsNetwork::askRewarded(int network) {
    if (network == kNetOne && present(adsNetOne))
        adsNetOne->showRewardedAd(placement);
    else if (network == kNetTwo && present(adsNetTwo))
        adsNetTwo->showNetTwoRewardedAd(placement);
    else if (network == kNetOne || network == kNetTwo)
        unreachable(rewardedKind);
    else
        endRequest(kRewardedEnd);
}

void AdsNetwork::askInterstitial(int network) {
    if (network == kNetOne && present(adsNetOneInterstitial))
        adsNetOneInterstitial->showInterstitialAdd(placement);
    else if (network == kNetTwo && present(adsNetTwo))
        adsNetTwo->showNetTwoInterstitialAd(placement);
    else if (network == kNetOne || network == kNetTwo)
        unreachable(interstitialKind);
    else
        endRequest(kInterstitialEnd);
}

// A network that is not there fails like one that answered with an error. If both are missing, the
// first failure leads to the fallback, the second reaches the limit of 2 and ends the request.
void AdsNetwork::unreachable(int kind) {
    onErrorAdCall(kind);
    if (kind == rewardedKind)
        onFailedShowPrefRewardedAd();
    else
        onFailedShowPrefInterstitialAd();
}

void AdsNetwork::cancelAddShow() {
    AdsNetOne::hasRequestedShowAdd = false;
    cancelInvoke(std::string(kFallbackTimer));
    adsAllFailed = true;
    showAdd = false;
    // From here servedBy rejects late answers from the networks; endRequest does not look at the
    // number and still runs the end step.
    currentRequest = 0;
    endRequest(kRewardedEnd);
}

void AdsNetwork::endRequest(int position) {
    adPosition = position;
    if (interstitialAdd) interstitialShouldShowInt = 0;
    adEndStep();
}

void AdsNetwork::adEndStep() {
    if (BetweenScenesSave* holder = BetweenScenesSave::Instance()) holder->handleAdsonEndiOS();
}

void AdsNetwork::onErrorAdCall(int interstitialOrReward) {
    ++addFailedToShowTimes;
    if (addFailedToShowTimes == 1) {
        sendEvent("AdsNetworkOnErrorAdCallOnce");
        return;
    }
    // beginRequest sets the count back to 0. Failure 1 leaves the request open for the fallback, 2
    // ends it, and further ones change nothing.
    if (addFailedToShowTimes != kFailuresPerRequest) return;
    sendEvent("AdsNetworkOnErrorAdCallTwice");
    adsAllFailed = true;
    showAdd = false;
    endRequest(interstitialOrReward == rewardedKind ? kRewardedEnd : kInterstitialEnd);
}

void AdsNetwork::onFailedShowPrefRewardedAd() {
    cancelInvoke(std::string(kFallbackTimer));
    invoke(std::string(kFallbackTimer), kRewardedFallbackDelay,
           [this] { onFailedShowPrefRewardedAdDelayed(); });
}

void AdsNetwork::onFailedShowPrefRewardedAdDelayed() {
    // Only the first failure step of a request asks the fallback: showAdsCount is 0 then and 1
    // when the fallback itself fails. A cancelled request has showAdd false and asks no one.
    const bool ask = showAdsCount == 0 && showAdd;
    ++showAdsCount;
    if (ask) askRewarded(onfailedAdNetwork1);
}

void AdsNetwork::onFailedShowPrefInterstitialAd() {
    const bool ask = showAdsCount == 0 && showAdd;
    // Raised before asking, because askInterstitial can come straight back here through
    // unreachable and must find the fallback already used.
    ++showAdsCount;
    if (ask) askInterstitial(onfailedAdNetwork1);
}

// A listed negative code is a promised reward and its positive value an earned one: -3 becomes 3.
// A second call finds 3, which is not listed, and changes nothing; neither does -8.
void AdsNetwork::setRewardInt() {
    switch (rewardGet) {
    case -1:
    case -2:
    case -3:
    case -4:
    case -5:
    case -6:
    case -7:
    case -11:
        rewardGet = -rewardGet;
        break;
    default:
        break;
    }
}

bool AdsNetwork::shouldShowAdd() {
    // Each call counts, so this is not a plain query. From 0 the first call gives false and the
    // second true, and it stays true until an interstitial's end sets the counter to 0.
    return ++interstitialShouldShowInt > 1;
}

bool AdsNetwork::shouldShowAddWalkGame() {
    return ++interstitialShouldShowInt > 2;
}

bool AdsNetwork::isInterstitialAdPrepared() {
    if (setPrefAdNetwork == kNetOne)
        return present(adsNetOneInterstitial) && adsNetOneInterstitial->isInterstitalLoaded();
    return setPrefAdNetwork == kNetTwo;
}

bool AdsNetwork::areAdsShowing() {
    const bool two = present(adsNetTwo) && adsNetTwo->areAdsShowingNetTwo();
    if (!AdsNetOne::adsNetOneInitialized) return two;
    // These two are checked only for null, so an ad still counts as showing when its component is
    // switched off.
    return (adsNetOne && adsNetOne->isRewardedAdShowing()) ||
           (adsNetOneInterstitial && adsNetOneInterstitial->isInterstitialShowing()) || two;
}

} // namespace paw
