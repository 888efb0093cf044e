#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "platform/ads/AdNetworkTwo.hpp"

#include <string>

namespace paw {

// The second ad network, one for the whole run: it loads the mediator's request and shows it as
// soon as it has loaded. Its object is switched on only when the remote value asks for it.
class AdsNetTwo : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        AdsNetTwo* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;

    std::string gameId;
    std::string rewardedVideoAd;
    std::string interstitialAd;
    bool testMode = false;
    bool isInitialized = false;
    int RewOrInt = 1;
    std::string placement;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void showNetTwoRewardedAd(const std::string& placement);
    void showNetTwoInterstitialAd(const std::string& placement);
    bool areAdsShowingNetTwo() const;

private:
    void request(const std::string& placement, int kind);
    void onLoaded();
    void onFailed(const std::string& error);
    void onShowComplete(platform::AdNetworkTwo::Completion completion);
    const std::string& currentPlacementId() const;
    int request_ = 0;
};

} // namespace paw
