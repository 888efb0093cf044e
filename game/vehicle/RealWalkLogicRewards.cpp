/*
 * Counts what the walk earns and pays it out, and runs the walk's party and its way back to the
 * main screen. Touches only raise counters or queue XP amounts; bankWalk then hands over the
 * gains. Coins and minutes each keep a banked count beside the running one, so banking can be
 * repeated during a walk without paying twice.
 */
#include "game/vehicle/RealWalkLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/layout/OrientationChange.hpp"
#include "game/vehicle/walk/walkVideoLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

namespace {
constexpr float kZaruHandSeconds = 6;
} // namespace

void RealWalkLogic::showCoins() {
    if (textCoins) textCoins->setText(std::to_string(coinsGot));
}

// Setting hasPickedUpCoin also stops createPickup from lending out the helping hand.
void RealWalkLogic::onCoinPickupTouch() {
    if (walkVidLogic) walkVidLogic->happyReactionGarden();
    hasPickedUpCoin = true;
    ++coinsGot;
    showCoins();
    // Strictly more: with `coinsPickedAfter` at 3, the fourth coin is the first to store the flag.
    if (coinsGot > coinsPickedAfter) {
        device::preferences().setInt(keys::coinsPicked, 1);
        device::preferences().save();
    }
}

// Only queues the amount the hub gives at this moment; nothing is added to a balance here.
void RealWalkLogic::onXpPickupTouch() {
    if (walkVidLogic) walkVidLogic->happyReactionGarden();
    if (ReturnInfo* hub = ReturnInfo::Instance())
        showLargeXP.push_back(hub->getXpBalance(walkXpScene, 0, 0, 0, 0));
}

// Pays the difference since the last call: with 7 coins got and 5 banked, 2 are added, and a
// second call right after adds nothing.
void RealWalkLogic::saveCoinsOnExit() {
    const int unbanked = coinsGot - coinsBanked;
    coinsBanked = coinsGot;
    if (unbanked > 0)
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->coinHandler("+", unbanked);
}

void RealWalkLogic::saveMinutesOnExit() {
    const int unbanked = minutesWalked - minutesBanked;
    minutesBanked = minutesWalked;
    if (unbanked <= 0) return;
    // The amount is a count of walked intervals, one for each ribbon minute, although the hub's
    // methods speak of meters.
    ReturnInfo::saveMetersWalkedToday(unbanked);
    ReturnInfo::saveMetersWalkedAllTime(unbanked);
}

void RealWalkLogic::bankWalk() {
    grantXpBatch();
    saveCoinsOnExit();
    saveMinutesOnExit();
}

void RealWalkLogic::setPartyActive() {
    objectSwitch::show(partyBanner);
    isPartyActive = true;
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(partyStartedEvent, "A", 0);
}

// The doubling builds up over the walk: a limit of 5 becomes 10 after the first party that runs
// out, then 20.
void RealWalkLogic::endPartyTimeRanOut() {
    isPartyActive = false;
    // A party started again in this walk lasts twice as long.
    partyMaxTimeLimit *= 2;
    objectSwitch::hide(partyBanner);
    objectSwitch::show(partyEndNotice);
    if (SocialAspectLogic::instance) SocialAspectLogic::instance->endWalkPartyOnTimeLimit();
}

void RealWalkLogic::onAdReward() {
    objectSwitch::hide(zaruAdd);
    objectSwitch::show(zaruToolCollectCoins);
}

void RealWalkLogic::showDoubleCoinGot() {
    objectSwitch::show(doubleCoinsNotice);
}

void RealWalkLogic::goBackToMainActivitiy() {
    // Both calls run before the party check, so the walk is already stopped while the confirmation
    // shows. goBackToMainActivitiyNow does not repeat them.
    onStop();
    onGoBackToHouseDo();
    if (!CloudGet::partyMembers->empty()) {
        objectSwitch::show(partyCancelConfirm);
        return;
    }
    if (orientationChange) orientationChange->realWalkGoToMain();
}

void RealWalkLogic::goBackToMainActivitiyNow() {
    // The party is closed first, while the walk has not yet been left.
    if (CloudGet::instance) CloudGet::instance->closePartyDown();
    if (orientationChange) orientationChange->realWalkGoToMain();
}

void RealWalkLogic::setHaveDoneOnce() {
    device::preferences().setInt(keys::WalkDoneOnce, 1);
    device::preferences().save();
}

void RealWalkLogic::showClickOnZaru() {
    if (lerpingGlobal* fx = lerpingGlobal::Instance())
        fx->showHandHelperIn(nullptr, zaruAdd.get(), false, kZaruHandSeconds, false, true, 0.5f, -0.2f);
}

} // namespace paw
