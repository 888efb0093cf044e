/*
 * Watches two separate signals each frame: the mediator's result, and the display code of the
 * first network's interstitial. Either one hides the overlay, informs RewardedVideoAddWalk and
 * finishes in endAd(), which restarts the music and times the switch-off. Each signal is cleared
 * before it is acted on, so that later frames do not repeat it.
 */
#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/offers/RewardedVideoAddWalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
constexpr int kClosed = 2, kFailed = 3, kClosedInjected = 21;
} // namespace

void AdsNetworkListenerWalkGame::lateUpdate() {
    if (adOver()) {
        AdsNetwork::adPosition = 0;
        showLoading(false);
        const bool rewarded = !AdsNetwork::interstitialAdd;
        // With interstitialAdd false and an id of 0 the player is asked to watch to the end. An
        // interstitial has nothing to earn, so it skips both this notice and onAddClosed().
        if (AdsNetwork::rewardGet <= 0 && rewarded) showNoticeWatchTillEnd();
        if (rewarded) {
            // An ad closed early shows the panel again with its question, so its button stays.
            const bool earned = AdsNetwork::rewardGet > 0;
            // Whether the reward was earned is noted before this call, so the button check does
            // not depend on what the call does to the id.
            if (rewardedVideoAddWalk) rewardedVideoAddWalk->onAddClosed();
            if (earned)
                if (engine::GameObject* button = world().find(watchButtonName)) button->setActive(false);
        }
        endAd();
    } else if (noAd()) {
        AdsNetwork::adPosition = 0;
        showLoading(false);
        showNotice();
        // A missing ad is reported through the same call as a closed interstitial.
        if (rewardedVideoAddWalk) rewardedVideoAddWalk->onIntesrtitalClose();
        endAd();
    }
    listenForInterstitialAds();
}

void AdsNetworkListenerWalkGame::listenForInterstitialAds() {
    const int code = AdsNetOneInterstitial::interstPos;
    // Closed, failed and 21 are treated alike; other codes are left in place for whoever handles
    // them.
    if (code != kClosed && code != kFailed && code != kClosedInjected) return;
    AdsNetOneInterstitial::interstPos = 0;
    AdsNetwork::interstitialShouldShowInt = 0;
    showLoading(false);
    if (rewardedVideoAddWalk) rewardedVideoAddWalk->onIntesrtitalClose();
    endAd();
}

void AdsNetworkListenerWalkGame::endAd() {
    adEndStep();
    playAudioSourceBackMusic();
    switchOffIn(switchOffDelay);
}

void AdsNetworkListenerWalkGame::playAudioSourceBackMusic() {
    for (const auto& source : audioSources)
        if (source) {
            // Sounds are picked by object name, so renaming one of these objects in the scene
            // stops it from restarting.
            const std::string& name = source->gameObject().name();
            if (name == "ambienceSfx" || name == "musicSfxEndUi") source->play();
        }
}

} // namespace paw
