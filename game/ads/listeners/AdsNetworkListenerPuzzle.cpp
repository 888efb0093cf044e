/*
 * Handles one ad result and switches off without a delay. lateUpdate() passes ended and missing
 * ads alike to handleRewardIfHave(), where the reward id alone decides what is given. The snack
 * and the spin also need mainActivity; the repeated puzzle reward does not.
 */
#include "game/ads/listeners/AdsNetworkListenerPuzzle.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/GAME.hpp"

#include <string>

namespace paw {

namespace {
constexpr int kSnack = 1, kSpin = 2, kPuzzleAgain = 4;
} // namespace

void AdsNetworkListenerPuzzle::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("gameS", gameS);
}

void AdsNetworkListenerPuzzle::onEnable() {
    AdListenerBase::onEnable();
    // Enabling again within the 0.1 seconds restarts the wait, so the text is looked up once.
    cancelInvoke("disableLoadingBugFix");
    invoke("disableLoadingBugFix", loadingTextDelay, [this] { disableLoadingBugFix(); });
}

void AdsNetworkListenerPuzzle::disableLoadingBugFix() {
    // Found by name at the moment the timer fires; if there is no such object, nothing happens.
    if (engine::GameObject* text = world().find(loadingTextName)) text->setActive(false);
}

void AdsNetworkListenerPuzzle::lateUpdate() {
    const bool over = adOver();
    if (!over && !noAd()) return;
    AdsNetwork::adPosition = 0;
    handleRewardIfHave();
    showLoading(false);
    if (!over) showNotice();
    adEndStep();
    // handleRewardIfHave() times no switch-off here, so both outcomes rely on this one.
    switchOffIn(0);
}

void AdsNetworkListenerPuzzle::handleRewardIfHave() {
    switch (AdsNetwork::rewardGet) {
    case kSnack:
        if (mainActivity)
            if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setHasSnack(1);
        break;
    case kSpin:
        if (mainActivity) CloudGet::spinReward = true;
        break;
    case kPuzzleAgain:
        gameS->onCompletePuzzleAfterAds();
        sendRewardEvent("PUZZLE AD");
        break;
    default:
        break;
    }
    AdsNetwork::rewardGet = 0;
}

} // namespace paw
