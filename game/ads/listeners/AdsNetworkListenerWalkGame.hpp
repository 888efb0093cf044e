#pragma once

#include "game/ads/listeners/AdListenerBase.hpp"

#include <string_view>
#include <vector>

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class RewardedVideoAddWalk;

// A vehicle level's ad listener, for its rewarded ads and its end interstitial; the level's
// rewards are given by `RewardedVideoAddWalk`.
class AdsNetworkListenerWalkGame : public AdListenerBase {
public:
    static constexpr std::string_view objectName = "ADS_Listener_WALK_GAME";
    static constexpr std::string_view watchButtonName = "WatchAddButton";
    static constexpr float switchOffDelay = 0.5f;

    // ---- set in the scene ----
    engine::Ref<RewardedVideoAddWalk> rewardedVideoAddWalk;
    // The level's sounds; those named "ambienceSfx" and "musicSfxEndUi" play again after an ad.
    std::vector<engine::Ref<platform::AudioSourceComponent>> audioSources;

    void lateUpdate() override;
    void showLoadingAdd() { showLoading(true); }
    void listenForInterstitialAds();
    void playAudioSourceBackMusic();

private:
    void endAd();
};

} // namespace paw
