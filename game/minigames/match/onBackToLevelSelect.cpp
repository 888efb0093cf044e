/*
 * Splits a win in two: levelWon saves the progress and notes what is owed, and onEnable later
 * shows and pays it. The notes are cleared as they are used, so one win is not paid on each
 * return. The payment itself waits for a timer.
 */
#include "game/minigames/match/onBackToLevelSelect.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/match/MatchKeys.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

namespace {
constexpr std::string_view kFirstTimer = "levelUnlockedFirstTime", kSecondTimer = "levelUnlockedSecondTime";
constexpr int kMatchScene = 4;
} // namespace

void onBackToLevelSelect::levelWon(int n) {
    // Saved before the early return, so replaying an old level also moves it.
    ReturnInfo::E3saveInt(keys::openLevel, n + 1);
    // A level at or below the best one is a repeat: it is owed the repeat reward, and the best
    // level, the memory and the analytics event are left alone.
    if (n <= ReturnInfo::E3getInt(SaveProgress::maxLevelMatchyKey, 0)) {
        newLevelFinishedRewardHave = 2;
        return;
    }
    ReturnInfo::E3saveInt(SaveProgress::maxLevelMatchyKey, n);
    auto& prefs = device::preferences();
    prefs.setInt(keys::saveServer, 1);
    prefs.save();
    // Levels 1 to 9 give 1 and level 10 gives 2; a new level that is a multiple of ten also asks
    // for the memory box.
    nodeLogic::nodeclicked = n / 10 + 1;
    if (n % 10 == 0) newMemoryShow = true;
    newLevelFinishedRewardHave = 1;
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent("MatchyLevelReached", "Level", n);
}

void onBackToLevelSelect::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("coinAnimateGetCoinsLogicS", coinAnimateGetCoinsLogicS);
    needs.need("textRewardLevel", textRewardLevel);
    needs.need("LevelReward_NOFF", LevelReward_NOFF);
    needs.need("boxy", boxy);
    needs.need("extraTitle", extraTitle);
}

void onBackToLevelSelect::onEnable() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        // Both amounts are read now and kept for giveLevelReward, which runs after the delay and
        // picks one by the kind of win.
        xpAmountFirst = hub->getXpBalance(kMatchScene, 0, true, 0, 0);
        xpAmountSecond = hub->getXpBalance(kMatchScene, 0, false, 0, 0);
    }
    notClickableLevels = false;
    if (newMemoryShow) {
        newMemoryShow = false;
        boxy->setActive(true);
        extraTitle->setActive(true);
    }
    const int reward = newLevelFinishedRewardHave;
    if (reward == 1 || reward == 2) {
        const bool first = reward == 1;
        const std::string timer(first ? kFirstTimer : kSecondTimer);
        // A payment of the same kind that is still waiting is replaced, not doubled.
        cancelInvoke(timer);
        invoke(timer, rewardDelay, [this, first] { giveLevelReward(first); });
        newLevelFinishedRewardHave = 0;
    }
    if (++addsCounter < returnsPerAd) return;
    // Reset before the connection check, so a turn that falls offline is skipped and the count
    // starts over.
    addsCounter = 0;
    if (ReturnInfo::checkForInternet())
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->showInterstitialAd("matchgame_level_select", false);
}

void onBackToLevelSelect::giveLevelReward(bool firstWin) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const int coins = hub->rewardCoinsAmountGet(firstWin ? firstWinReward : repeatWinReward);
    const int xp = firstWin ? xpAmountFirst : xpAmountSecond;
    // Without the language texts only the caption is left out; the coins and XP below still
    // follow.
    if (hub->languagechangeclass) {
        const std::string language = hub->returnLanguage();
        const auto& texts = *hub->languagechangeclass;
        textRewardLevel->setText(std::string(texts.levelCompletedReward(language)) + " " + std::to_string(coins) + " " +
                                 std::string(texts.coinsTranslate(language)) + " + " + std::to_string(xp) + "xp");
    }
    LevelReward_NOFF->setActive(true);
    // Gets the same coin count as the caption, so the two agree.
    coinAnimateGetCoinsLogicS->lerpToPositionMatchy(coins, coinFlight);
    if (lerpingGlobal* lerp = lerpingGlobal::Instance()) lerp->showLargeXp(xp, {0, 0.85f, 0}, 0.65f, xpParent);
}

} // namespace paw
