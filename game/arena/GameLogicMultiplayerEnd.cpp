/*
 * Handles what follows when the main player is eaten: it shows the growth, counts deaths towards
 * ad offers and interstitials, and pays out the reward of a watched ad. onMainPlayerEaten drives
 * the two death counters, while onAdsReward later turns a reward id into coins, a shield, a grid
 * choice or extra size. Messages go out through menuUiLogicS, which must be set before these
 * methods run. Two further methods clear timers or creatures when the mode of play changes.
 */
#include "game/arena/GameLogicMultiplayer.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsListenerGlobal.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/PlayerActual.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <fmt/format.h>

#include <string>

namespace paw {

namespace {
constexpr int kOfferAfter = 2, kOfferAfterLonger = 3;
constexpr int kInterstitialAfter = 5;
constexpr float kOfferDelay = 1.5f;
constexpr int kNoPicksCoins = 10;
// Reward ids of the arena's ad offers.
enum Reward { kColour = 1, kDoubleCoins = 2, kShield = 3, kGrow10 = 4, kGrow25 = 5, kGrow50 = 6 };

// The g format drops trailing zeros, so 12.50 reads 12.5.
std::string grams(float value) {
    return fmt::format("{:g}", value);
}
} // namespace

void GameLogicMultiplayer::showGameMenuAfterEaten(float delay) {
    menuUiLogicS->openMenuAfterEatenA(delay);
}

float GameLogicMultiplayer::getPlayerScoreFromStartGame() const {
    return engine::Mathf::round(playerScore - playerScoreStart, 5);
}

void GameLogicMultiplayer::updateHowMuchYouGrew() {
    // The factor turns grams into milligrams: a gain of 0.25 reads 250mg. onMainPlayerEaten writes
    // the same text field in grams.
    if (grewFromStartUItxt) grewFromStartUItxt->setText(grams(getPlayerScoreFromStartGame() * 1000) + "mg");
}

float GameLogicMultiplayer::growthPercentage() const {
    // Guards the division below. Growth is measured from sizeOnStart here, not from
    // playerScoreStart: going from 40 to 50 gives 25.
    if (sizeOnStart == 0) return 0;
    return engine::Mathf::round((playerScore - sizeOnStart) / sizeOnStart * 100, 2);
}

void GameLogicMultiplayer::sizeChangeCalcPercentage() {
    std::string lead;
    if (ReturnInfo* hub = ReturnInfo::Instance(); hub && hub->languageClassExtra)
        lead = std::string(hub->languageClassExtra->grewByPercentage(hub->returnLanguage()));
    menuUiLogicS->showText(lead + fmt::format("{:.2f}", growthPercentage()) + "%", 2, 10, 1, 3, 4, "", 1, 1,
                           {0, 0, 0}, false);
}

void GameLogicMultiplayer::onMainPlayerEaten() {
    if (audioListenerCamera) audioListenerCamera->setActive(true);
    if (grewFromStartUItxt) grewFromStartUItxt->setText(grams(getPlayerScoreFromStartGame()) + "g");
    ++countShowAdd;
    // The offer threshold alternates between 2 and 3 deaths. With zero counters and interpolateAds
    // false, offers fall on deaths 2 and 5.
    if (countShowAdd >= (interpolateAds ? kOfferAfterLonger : kOfferAfter)) {
        interpolateAds = !interpolateAds;
        countShowAdd = 0;
        menuUiLogicS->showAdRandomDelay(kOfferDelay);
    }
    ++countInterstitialAds;
    // countShowAdd is 1 only on the first death after an offer, so an interstitial never shares a
    // death with one. Continuing that example, the fifth death has just made an offer, so the
    // interstitial is due on the sixth. The internet check comes last and runs only when both
    // counters agree.
    if (countInterstitialAds < kInterstitialAfter || countShowAdd != 1 || !ReturnInfo::checkForInternet())
        return;
    AdsNetOneInterstitial* interstitial = AdsNetOneInterstitial::instance;
    if (interstitial && interstitial->isInterstitalLoaded()) {
        countInterstitialAds = 0;
        if (adsListenerGlobalS) adsListenerGlobalS->setEnabled(true);
        if (AdsNetwork* ads = AdsNetwork::instance)
            ads->showInterstitialAd(std::string(onEatenPlacement), false);
    } else if (interstitial) {
        // The counter is not cleared here, so the interstitial stays due and is tried again the
        // next time countShowAdd is 1.
        interstitial->justPreloadInterstitialAd(std::string(onEatenPlacement));
    }
}

void GameLogicMultiplayer::showText(std::string text, int animation, int sfxShow, int faceColour) {
    menuUiLogicS->showText(std::move(text), animation, 10, sfxShow, faceColour, 4, "", 1, 1, {0, 0, 0},
                           false);
}

void GameLogicMultiplayer::onAdsReward(int reward) {
    // Unknown ids leave before the window is closed, and the check also keeps the table index in
    // the default case within 0 to 2.
    if (reward < kColour || reward > kGrow50) return;
    menuUiLogicS->hideRewardAdWindow();
    ReturnInfo* hub = ReturnInfo::Instance();
    switch (reward) {
    case kColour:
        menuUiLogicS->onItemShowGridSelectScript(1);
        break;
    case kDoubleCoins: {
        // Read before resetCoinsPickedUp clears it. With picks, the payout is the amount
        // onPlayerEatenSaveCoins stored; without them it is a flat 10.
        const int picked = playerActualS->getCoinsPicked();
        const int coins = picked > 0 ? menuUiLogicS->getCoinHolderForDoubleReward() : kNoPicksCoins;
        showText("Reward:\n" + std::to_string(picked > 0 ? picked : kNoPicksCoins) + "x Coins", 3, 2, 1);
        if (hub) hub->coinHandler("+", coins);
        if (picked > 0) playerActualS->resetCoinsPickedUp();
        menuUiLogicS->updateCoinsFromReturnInfoComplete();
        break;
    }
    case kShield:
        playerActualS->setBoostHolder = 1;
        break;
    default: {
        struct Growth {
            int percent, faceColour;
        };
        static constexpr Growth growths[] = {{10, 2}, {25, 3}, {50, 1}};
        // The grow ids must stay consecutive and in table order: reward 5 gives index 1, which is
        // 25 percent with face colour 3.
        const Growth g = growths[reward - kGrow10];
        showText("+" + std::to_string(g.percent) + "% SIZE!", 3, 2, g.faceColour);
        playerActualS->setPlayerSizeBonusReward(g.percent);
        if (grewFromStartUItxt) grewFromStartUItxt->setText(grams(getPlayerScoreFromStartGame()) + "g");
        break;
    }
    }
}

void GameLogicMultiplayer::onLostInternetSetStuff() {
    // Without a name this drops the pending timers, the spawners' among them, so startSpawners has
    // to run again before things fall. Stopping the sequences also ends a rock wave that is under
    // way.
    cancelInvoke();
    stopAllSequences();
    firstPlay = true;
}

void GameLogicMultiplayer::onPlayAgainstAIclick() {
    firstPlay = true;
    for (engine::GameObject* creature : world().findAllWithTag("Player"))
        if (creature->name() != "PlayerBody") world().destroy(*creature);
}

} // namespace paw
