/*
 * Gives ad listeners their common steps: the loading sign while enabled, tests of the ad's
 * outcome, notices, a delayed switch-off and analytics events. The outcome is read from the shared
 * AdsNetwork::adPosition, so the tests follow whatever was last written there. disableScript hides
 * the loading sign and disables the listener.
 */
#include "game/ads/listeners/AdListenerBase.hpp"

#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/texts/widgets/ads/TranslateCurrentlyNoAds.hpp"

#include <string>

namespace paw {

namespace {
// Cancelling and scheduling must use the same name, or an earlier timer would stay pending.
constexpr std::string_view kSwitchOff = "disableScript";

TranslateCurrentlyNoAds* noticeText(engine::GameObject* notice) {
    return notice ? notice->getComponentInChildren<TranslateCurrentlyNoAds>(true) : nullptr;
}
} // namespace

void AdListenerBase::onEnable() {
    showLoading(true);
}

void AdListenerBase::disableScript() {
    showLoading(false);
    setEnabled(false);
}

bool AdListenerBase::adOver() {
    return AdsNetwork::adPosition == 2;
}

// Both -1 and -2 count as no ad and 2 counts as over; with other values neither test holds.
bool AdListenerBase::noAd() {
    return AdsNetwork::adPosition == -1 || AdsNetwork::adPosition == -2;
}

void AdListenerBase::switchOffIn(float seconds) {
    // The latest call wins: 5 s followed at once by 2 s leaves a single switch-off, at 2 s.
    cancelInvoke(std::string(kSwitchOff));
    // Zero or less switches off within this call, so the caller continues with the listener
    // already disabled.
    if (seconds <= 0) {
        disableScript();
        return;
    }
    invoke(std::string(kSwitchOff), seconds, [this] { disableScript(); });
}

void AdListenerBase::showLoading(bool shown) {
    if (loadingAnAdd) loadingAnAdd->setActive(shown);
}

void AdListenerBase::showNotice() {
    if (!sorryNoAds) return;
    sorryNoAds->setActive(true);
    if (TranslateCurrentlyNoAds* text = noticeText(sorryNoAds.get())) text->currentlyNoAdss();
}

// Uses the same object as showNotice with another text, so the later of the two calls decides the
// wording.
void AdListenerBase::showNoticeWatchTillEnd() {
    if (!sorryNoAds) return;
    sorryNoAds->setActive(true);
    if (TranslateCurrentlyNoAds* text = noticeText(sorryNoAds.get()))
        text->setYouHaveToWatchTheAddToReceiveReward();
}

void AdListenerBase::adEndStep() {
    if (BetweenScenesSave* holder = BetweenScenesSave::Instance()) holder->handleAdsonEndiOS();
}

void AdListenerBase::sendRewardEvent(std::string_view word) {
    sendEvent(std::string(rewardEvent) + std::string(word));
}

void AdListenerBase::sendEvent(std::string_view name) {
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(name, "", 0);
}

} // namespace paw
