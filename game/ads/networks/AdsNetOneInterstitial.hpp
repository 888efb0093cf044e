#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "platform/ads/AdNetworkOne.hpp"

#include <string>

namespace paw {

// The first ad network's interstitials, one for the whole run. Switched on once the network has
// started; from then on it keeps one interstitial loaded.
class AdsNetOneInterstitial : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        AdsNetOneInterstitial* instance = nullptr;
        int interstPos = 0;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    static inline engine::StateField<&PerGame::interstPos> interstPos;

    platform::AdNetworkOne::Ad interstitial = 0;
    std::string adUnitId;
    std::string placement;
    bool isAdShowing = false;
    bool errorLoadingHappened = false;
    int countFailTime = 0;

    void awake() override;
    void start() override { loadNewInterstitial(); }
    void onDestroy() override;

    // False when consent does not allow ads yet: nothing loads.
    bool loadNewInterstitial();
    bool isInterstitalLoaded();
    void justPreloadInterstitialAd(const std::string& placement);
    void showInterstitialAdd(const std::string& placement);
    void showInterstitialAddIfLoaded(const std::string& placement);
    bool isInterstitialShowing() const { return isAdShowing; }

private:
    bool ready() const;
    void show(const std::string& caption);
    void onLoaded(platform::AdNetworkOne::Ad ad, const std::string& error);
    void onEnded(bool failedToOpen);
    // The request a show found nothing ready for: the load it starts answers it.
    int waitingRequest_ = 0;
    int shownFor_ = 0;
};

} // namespace paw
