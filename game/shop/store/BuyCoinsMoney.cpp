/*
 * Runs the coin window: passes the ad click on, and on closing lets the game react again and sends
 * Zaru away.
 */
#include "game/shop/store/BuyCoinsMoney.hpp"

#include "engine/animation/Animator.hpp"
#include "game/ads/offers/WatchInterstitialAddYes.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void BuyCoinsMoney::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("animator", animator);
}

void BuyCoinsMoney::onWatchAddClick() {
    if (watchAddInterstitial) watchAddInterstitial->onClickShowAddBuyMoreCoins();
}

void BuyCoinsMoney::closeBuyMoreCoinsWindow() {
    ReturnInfo::canReact = true;
    callOnShowBuycoinsZaruGoLeft();
    animator->setTrigger("out");
}

// Runs from closeBuyMoreCoinsWindow and again from onDisable, so it has to bear being called twice
// for one closing.
void BuyCoinsMoney::callOnShowBuycoinsZaruGoLeft() {
    if (!isZaruPresent) return;
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->moveZaruAwayIfActive();
}

} // namespace paw
