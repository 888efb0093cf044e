/*
 * Passes the result of one ad request on to the running match, then hides the overlay and times
 * the switch-off. start() must have stored the scene id before a result arrives, because
 * handleRewardIfHave() compares it with quibboScene to decide whether the match hears of the
 * reward.
 */
#include "game/ads/listeners/AdsListenerGlobal.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void AdsListenerGlobal::start() {
    sceneId = GameManager::getCurrentScene();
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub or its texts the labels keep what the scene gave them; the scene id is
    // already stored by then.
    if (!hub || !hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    if (loadingText) loadingText->setText(std::string(texts.pleasewaitaddsloading(language)));
    for (engine::Text* text : {watchTillEndText.get(), thankYouText.get()})
        if (text) text->setText(std::string(texts.watchAddTillEnd(language)));
}

void AdsListenerGlobal::lateUpdate() {
    const bool over = adOver();
    if (!over && !noAd()) return;
    // The component stays on for another half second, so the result is cleared to keep later
    // frames from handling it again.
    AdsNetwork::adPosition = 0;
    handleRewardIfHave();
    showLoading(false);
    if (!over) showNotice();
    adEndStep();
}

void AdsListenerGlobal::handleRewardIfHave() {
    // A negative id is a reward not earned: the match gives nothing for it.
    if (sceneId == quibboScene && GameLogicMultiplayer::instance)
        GameLogicMultiplayer::instance->onAdsReward(AdsNetwork::rewardGet);
    // Cleared after the match has read it, and in other scenes too, so the id cannot reach a later
    // request.
    AdsNetwork::rewardGet = 0;
    switchOffIn(switchOffDelay);
}

} // namespace paw
