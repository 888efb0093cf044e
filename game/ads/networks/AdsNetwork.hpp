#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

#include <string>
#include <string_view>

namespace paw {

class AdsNetOne;
class AdsNetOneInterstitial;
class AdsNetTwo;

// The ad mediator, one for the whole run. It starts every ad request on the preferred network,
// gives the fallback network one try, and keeps the small shared state the ad listeners poll.
class AdsNetwork : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        AdsNetwork* instance = nullptr;
        int adPosition = 0;
        int rewardGet = 0;
        bool showAdd = false;
        bool interstitialAdd = false;
        bool adsAllFailed = false;
        int addFailedToShowTimes = 0;
        int showAdsCount = 0;
        int interstitialShouldShowInt = 0;
        int setPrefAdNetwork = 0;
        int onfailedAdNetwork1 = 0;
        int currentRequest = 0;
        int lastRequest = 0;
    };
    static inline engine::StateField<&PerGame::instance> instance;

    // 0 idle or pending, 1 network 2's ad started, 2 the ad is over, -1 no ad, -2 skipped.
    static inline engine::StateField<&PerGame::adPosition> adPosition;
    // The reward id negated while pending, positive once earned, 0 after a listener handled it.
    static inline engine::StateField<&PerGame::rewardGet> rewardGet;
    static inline engine::StateField<&PerGame::showAdd> showAdd;
    static inline engine::StateField<&PerGame::interstitialAdd> interstitialAdd;
    static inline engine::StateField<&PerGame::adsAllFailed> adsAllFailed;
    static inline engine::StateField<&PerGame::addFailedToShowTimes> addFailedToShowTimes;
    static inline engine::StateField<&PerGame::showAdsCount> showAdsCount;
    static inline engine::StateField<&PerGame::interstitialShouldShowInt> interstitialShouldShowInt;
    static inline engine::StateField<&PerGame::setPrefAdNetwork> setPrefAdNetwork;
    static inline engine::StateField<&PerGame::onfailedAdNetwork1> onfailedAdNetwork1;
    // The number of the open request, 0 when none is open. A network keeps the number of the
    // request it took on and reports only while that one is still open, so a late answer of an
    // abandoned or cancelled request, or of a background load, changes nothing.
    static inline engine::StateField<&PerGame::currentRequest> currentRequest;

    static constexpr std::string_view prefKey = "PAD1";
    static constexpr std::string_view fallbackKey = "FAD1";
    static constexpr int rewardedKind = 1;
    static constexpr int interstitialKind = 2;

    std::string placement;
    AdsNetOne* adsNetOne = nullptr;
    AdsNetOneInterstitial* adsNetOneInterstitial = nullptr;
    AdsNetTwo* adsNetTwo = nullptr;

    // The mediator while `request` is the open request; null (and the answer dropped) otherwise.
    static AdsNetwork* servedBy(int request);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void showRewardedVideoAd(int rewardSet, const std::string& placement);
    void showInterstitialAd(const std::string& placement, bool onlyShowIfLoaded);
    void cancelAddShow();

    bool shouldShowAdd();
    bool shouldShowAddWalkGame();
    bool isInterstitialAdPrepared();
    bool areAdsShowing();
    int getCurrentPreferedAd() const { return setPrefAdNetwork; }

    void onErrorAdCall(int interstitialOrReward);
    void onFailedShowPrefRewardedAd();
    void onFailedShowPrefInterstitialAd();
    void setRewardInt();

    void setAddIntegers();
    static int getIntegersSaveFile(std::string_view key);
    // Ends the open request as `position` and gives the game its sound back.
    void endRequest(int position);

private:
    int beginRequest(const std::string& placement, bool interstitial);
    void onFailedShowPrefRewardedAdDelayed();
    void askRewarded(int network);
    void askInterstitial(int network);
    // A network that cannot take the request: one failed attempt, then the fallback.
    void unreachable(int kind);
    static void adEndStep();
};

} // namespace paw
