#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "platform/ads/AdNetworkOne.hpp"

#include <string>
#include <vector>

namespace paw {

class AdsNetOneInterstitial;

// The first ad network's start and its rewarded ads, one for the whole run. The age decides how
// grown-up its ads may be; it starts only once consent allows ads.
class AdsNetOne : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        AdsNetOne* instance = nullptr;
        bool adsNetOneInitialized = false;
        bool hasRequestedShowAdd = false;
        std::vector<std::string> testDevices;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    static inline engine::StateField<&PerGame::adsNetOneInitialized> adsNetOneInitialized;
    static inline engine::StateField<&PerGame::hasRequestedShowAdd> hasRequestedShowAdd;
    static inline engine::StateField<&PerGame::testDevices> testDevices;

    platform::AdNetworkOne::Ad rewardedAd = 0;
    bool isAdShowing = false;
    bool isLoadingAdd = false;
    bool isWaitingForAd = false;
    std::string placement;
    int tutDone = 0;
    bool safetyOnceInitiliaze = false;
    AdsNetOneInterstitial* adsNetOneInterstitial = nullptr;
    std::string adUnitRewarded;
    std::string adUnitInterstitial;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void setAgeRelatedAnlayticsAndAds(bool loadAdAfterInitialization);
    void engageAdsForAge_G(bool loadAdAfterInitialization);
    void engageAdsForAge_PG(bool loadAdAfterInitialization);
    void engageAdsForAge_T(bool loadAdAfterInitialization);
    void engageAdsForAge_MA(bool loadAdAfterInitialization);
    void engageAdsSafety();

    void showRewardedAd(const std::string& placement);
    bool isRewardedAdLoadedAndReady();
    void preLoadRewardedDelayed(int delay);
    void preLoadNetOne();
    void LoadRewardedAd();
    void ShowRewardedAdNow();

    void setTutoriaDoneIntOnTutDone() { tutDone = 1; }
    bool isRewardedAdShowing() const { return isAdShowing; }
    bool getHasRequestedAd() const { return hasRequestedShowAdd; }
    const std::string& returnInterstitialID() const { return adUnitInterstitial; }
    void onSkipBtnResetBool() { hasRequestedShowAdd = false; }

private:
    void engageAdsForAge(platform::AdContentRating rating, bool loadAdAfterInitialization);
    void onAdLoaded(platform::AdNetworkOne::Ad ad, const std::string& error);
    void onAdClosed();
    void onAdFailedToOpen(const std::string& error);
    // The request this component took on last, and the one its ad on screen serves.
    int request_ = 0;
    int shownFor_ = 0;
};

} // namespace paw
