/*
 * Handles the cup game's click on the rewarded offer: it requests the ad and clears the end screen
 * away.
 */
#include "game/ads/offers/watcRewardedAddCupGame.hpp"

#include "engine/animation/Animator.hpp"
#include "game/ads/listeners/AdsNetworkListenerCup.hpp"
#include "game/ads/offers/AdOffer.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void watcRewardedAddCupGame::callToWatchRewardedAdCupGame() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    // Checked here ahead of adOffer because the steps below stop the music and close the panels
    // whatever the request returns; offline, the method must leave before them so the offer stays
    // usable.
    if (!ReturnInfo::checkForInternet()) {
        if (auto* own = getComponent<engine::Animator>()) own->setTrigger("in");
        if (noInternet) noInternet->setActive(true);
        return;
    }
    if (loungeMusic) loungeMusic->stop();
    if (doyouwanttowatchanAdd) doyouwanttowatchanAdd->setActive(false);
    adOffer::request(adsListener.get(), reward, placement, noInternet.get());
    if (endGameAnimator) endGameAnimator->setTrigger("out");
    if (MakeAchoice) MakeAchoice->setActive(false);
}

} // namespace paw
