/*
 * Asks for a level's rewarded ads and pays them out once the ad is over. A show method hands a
 * negative id to the mediator; onAddClosed later reads the shared AdsNetwork::rewardGet, whose
 * sign tells whether the reward was earned. An earned id is set back to 0 before its reward is
 * given, so a repeated onAddClosed pays nothing. Panels are looked up by name at the moment of
 * use, and a missing one skips only its own step.
 */
#include "game/ads/offers/RewardedVideoAddWalk.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetOne.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"
#include "game/ads/offers/AdOffer.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/widgets/vehicle/translateYouGotWalk.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "game/vehicle/ZaruStableSkateLogic.hpp"
#include "game/vehicle/coinWalkLogic.hpp"

#include <spdlog/spdlog.h>

#include <string>

namespace paw {

namespace {
constexpr int kLife = 1, kCoins = 2, kEndCoins = 3, kZaru = 4;
constexpr int kPreloadDelay = 1;

// Null both when the named parent is missing and when it has no children, so callers need a single
// check.
engine::GameObject* firstChildOf(engine::World& world, std::string_view name) {
    engine::GameObject* parent = world.find(name);
    if (!parent || parent->transform().childCount() == 0) return nullptr;
    return &parent->transform().getChild(0)->gameObject();
}

// Where Zaru sits for a breed: the object to hang it under and the position local to that object.
struct ZaruSeat {
    std::string_view breed, parent;
    engine::Vector3 at;
};
constexpr ZaruSeat kZaruSeats[] = {{"bordercolli", "zeviWalkSeqA_NOFF", {0.43f, 2.21f, 0}},
                                   {"shibainu", "bramzoWalkSeq_NOFF", {0.08f, 3.3f, 0}}};
} // namespace

void RewardedVideoAddWalk::onEnable() {
    if (AdsNetOne::instance) AdsNetOne::instance->preLoadRewardedDelayed(kPreloadDelay);
}

bool RewardedVideoAddWalk::request(int reward, std::string_view placement, engine::GameObject* offline) {
    return adOffer::request(adsNetworkListener.get(), reward, placement, offline);
}

void RewardedVideoAddWalk::showAddLife() {
    request(lifeReward, lifePlacement, noInternet.get());
}

void RewardedVideoAddWalk::showAddCoins() {
    request(coinsReward, coinsPlacement, noInternet.get());
}

void RewardedVideoAddWalk::showAddCoinsEnd() {
    // True means online, so the ad is on its way and the restart button stays as it is. Offline
    // the player remains on the end panel, and the button is brought in so the level can still be
    // restarted.
    if (request(endCoinsReward, coinsPlacement, noInternet.get())) return;
    if (RestartGameButton)
        if (auto* animator = RestartGameButton->getComponent<engine::Animator>()) animator->setTrigger("in");
}

// Same id and placement as showAddCoinsEnd, but offline it leaves the restart button alone.
void RewardedVideoAddWalk::showAdd() {
    request(endCoinsReward, coinsPlacement, noInternet.get());
}

void RewardedVideoAddWalk::sendReward(std::string_view word) {
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent("AdRewardGot" + std::string(word), "", 0);
}

EndLogic* RewardedVideoAddWalk::endPanel() const {
    engine::GameObject* panel = firstChildOf(world(), "EndUI_Parent");
    return panel ? panel->getComponent<EndLogic>() : nullptr;
}

void RewardedVideoAddWalk::onAddClosed() {
    const int reward = AdsNetwork::rewardGet;
    // Still negative means the ad closed unearned, for example -2 after an unfinished coins ad.
    // The panel goes on as after an interstitial, and rewardGet keeps its value here.
    if (reward < 0) {
        if (EndLogic* panel = endPanel()) panel->afterInterstitalEndUi();
        onIntesrtitalClose();
        return;
    }
    switch (reward) {
    case kLife:
        AdsNetwork::rewardGet = 0;
        if (engine::GameObject* end = world().find("EndUI_NOFF")) end->setActive(false);
        extraLifeGiven("SKATE EXTRA LIFE_B");
        break;
    case kCoins:
        AdsNetwork::rewardGet = 0;
        coinsAgain();
        sendReward("SKATE DOUBLE COINS_B");
        AfterRewardsAnimationChange(doubleReward);
        doubleXps();
        break;
    // One id, two rewards: a request of -3 comes back as 3, and hasRechedEnd decides at payout
    // time. Past the end it pays the coins again with double XP, before the end an extra life.
    case kEndCoins:
        AdsNetwork::rewardGet = 0;
        if (EndLogic::hasRechedEnd) {
            coinsAgain();
            AfterRewardsAnimationChange(doubleReward);
            sendReward("SKATE DOUBLE COINS_A");
            doubleXps();
        } else {
            extraLifeGiven("SKATE EXTRA LIFE_A");
        }
        break;
    // No show method of this class asks for id 4; it is only paid out here.
    case kZaru:
        AdsNetwork::rewardGet = 0;
        setZaruOnPet();
        sendReward("SKATE ZARU HELPER");
        break;
    default:
        break;
    }
}

// The end panel counts the life and restarts the vehicle, once.
void RewardedVideoAddWalk::extraLifeGiven(std::string_view word) {
    AfterRewardsAnimationChange(extraLife);
    if (vehicleValues) vehicleValues->resetPickedCoins();
    sendReward(word);
}

void RewardedVideoAddWalk::coinsAgain() {
    // Read before addCoinsPickedSingleValue runs, so the caption shows the count as it stood
    // before the coins were added. Without vehicleValues the caption gets 0 and countCpass2 is
    // left alone.
    const int picked = vehicleValues ? vehicleValues->coinsPicked : 0;
    if (objectWalkCoinsGot) objectWalkCoinsGot->setActive(true);
    if (translateWalkCoins) translateWalkCoins->setNuumberOfCoinsGet(picked);
    if (vehicleValues) coinWalkLogic::countCpass2 = vehicleValues->addCoinsPickedSingleValue();
}

// Takes doubleReward (0) or extraLife (1). Without a panel the failure is only logged, and the
// caller carries on with the rest of the reward.
void RewardedVideoAddWalk::AfterRewardsAnimationChange(int pos) {
    if (EndLogic* panel = endPanel())
        panel->AfterRewardsAnimationChange(pos);
    else
        spdlog::error("RewardedVideoAddWalk.AfterRewardsAnimationChange: no end panel under EndUI_Parent");
}

void RewardedVideoAddWalk::doubleXps() {
    if (engine::GameObject* end = world().find("EndUI_NOFF"))
        if (auto* panel = end->getComponent<EndLogic>()) panel->showXpDoubleOnAds();
}

void RewardedVideoAddWalk::onIntesrtitalClose() {
    if (RestartGameButton) RestartGameButton->setActive(false);
    if (adsNetworkListener) adsNetworkListener->setEnabled(false);
}

void RewardedVideoAddWalk::setZaruOnPet() {
    if (engine::GameObject* offer = firstChildOf(world(), "ZaruWatchAdCanvas")) offer->setActive(false);
    engine::GameObject* zaru = world().find("ZaruStable");
    if (!zaru) return;
    // The helper starts before a seat is looked for, so a breed with no entry in kZaruSeats still
    // gets the help, with Zaru left where it was.
    if (auto* helper = zaru->getComponent<ZaruStableSkateLogic>()) helper->startZaruHelper();
    if (zaru->transform().childCount() > 0) zaru->transform().getChild(0)->gameObject().setActive(true);
    for (const ZaruSeat& seat : kZaruSeats) {
        if (ReturnInfo::getBreed != seat.breed) continue;
        engine::GameObject* pet = world().find(seat.parent);
        if (!pet) return;
        // The seat is relative to the pet, so the parent is set before the position. For
        // "shibainu" Zaru goes under "bramzoWalkSeq_NOFF" at (0.08, 3.3, 0).
        zaru->transform().setParent(&pet->transform(), false);
        zaru->transform().setLocalPosition(seat.at);
        zaru->transform().setLocalRotationZ(pet->transform().localRotationZ());
        return;
    }
}

} // namespace paw
