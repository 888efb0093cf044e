/*
 * Follows a won match level back to the map: levelWon records the win, and onBackToLevelSelect
 * pays for it when the map is next switched on. Static members carry the win between the two, so
 * levelWon needs no map object. The fixture wires the map's objects, and returnToMap plays one
 * visit. Further tests cover the prize box, the interstitial on the third return and an overlay
 * that blocks taps.
 */
#include "tests/game/ads/AdsFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/care/progress/progressXpFab.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/match/MatchKeys.hpp"
#include "game/minigames/match/matchyLevelsClicky.hpp"
#include "game/minigames/match/onBackToLevelSelect.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// The map's pieces over a returning player's home, where the ad networks and the cloud run.
struct MatchMap : AdsFixture {
    engine::GameObject* map = nullptr;
    onBackToLevelSelect* back = nullptr;
    engine::GameObject* rewardWindow = nullptr;
    engine::Text* rewardText = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        home();
        map = &world().createObject("LevelMap");
        // Off before the component is added, so that its first switching on comes from
        // returnToMap, after the fields below are set.
        map->setActive(false);
        back = &map->addComponent<onBackToLevelSelect>();
        back->coinAnimateGetCoinsLogicS = &world().createObject("CoinsFind").addComponent<coinAnimateGetCoinsLogic>();
        rewardWindow = &world().createUIObject("LevelReward_NOFF");
        rewardWindow->setActive(false);
        back->LevelReward_NOFF = rewardWindow;
        rewardText = &world().createUIObject("textRewardLevel").addComponent<engine::Text>();
        back->textRewardLevel = rewardText;
        back->boxy = &world().createUIObject("boxy");
        back->boxy->setActive(false);
        back->extraTitle = &world().createUIObject("extraTitle");
        game.frame();
    }
    // Goes off first, because switching on a map that is already on would be no change, and tests
    // call this several times in a row.
    void returnToMap() {
        map->setActive(false);
        map->setActive(true);
        game.frame();
    }
    int coins() { return ReturnInfo::Instance()->getCoinNumber(); }
    int saved(std::string_view key) { return game.saveFile().loadInt(key, -1); }
    const platform::AnalyticsEvent* reached() {
        for (const auto& logged : game.analytics().events())
            if (logged.event.name == "MatchyLevelReached_Android") return &logged.event;
        return nullptr;
    }
    // Gives an empty string when the panel, its component or its text is missing, so a test fails
    // on a comparison and not on a null pointer.
    std::string shownXp() {
        engine::GameObject* panel = lerpingGlobal::Instance()->XpFab_Large.get();
        auto* xp = panel ? panel->getComponent<progressXpFab>() : nullptr;
        return xp && xp->amountXp ? xp->amountXp->text() : "";
    }
};

TEST_F(MatchMap, AFirstWinRecordsTheLevelAndAReplayOnlyItsReward) {
    onBackToLevelSelect::levelWon(1);
    EXPECT_EQ(saved(keys::openLevel), 2);
    EXPECT_EQ(saved("maxLevelMatchy"), 1);
    EXPECT_EQ(game.preferences().getInt(keys::saveServer, 0), 1);
    EXPECT_EQ(static_cast<int>(nodeLogic::nodeclicked), 1);
    // 1 marks a first win waiting for its reward and 2 a replay; once the reward is paid the value
    // is 0.
    EXPECT_EQ(static_cast<int>(onBackToLevelSelect::newLevelFinishedRewardHave), 1);
    EXPECT_FALSE(onBackToLevelSelect::newMemoryShow);
    const platform::AnalyticsEvent* event = reached();
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->parameters.size(), 1u);
    EXPECT_EQ(event->parameters[0].name, "Level");
    // The type named here must be the one the variant holds, since std::get throws on another.
    EXPECT_EQ(std::get<std::int64_t>(event->parameters[0].value), 1);

    onBackToLevelSelect::levelWon(1);
    EXPECT_EQ(static_cast<int>(onBackToLevelSelect::newLevelFinishedRewardHave), 2);
    EXPECT_EQ(saved("maxLevelMatchy"), 1);
    EXPECT_EQ(game.analytics().count("MatchyLevelReached_Android"), 1u);
}

struct Reward {
    bool firstWin;
    int coins;
};

class MatchMapReward : public MatchMap, public testing::WithParamInterface<Reward> {};

TEST_P(MatchMapReward, BackOnTheMapTheWinPaysCoinsAfterTheirFlightAndXp) {
    // For a replay the level is won twice with no visit between. The second win turns the waiting
    // reward from 1 to 2, so the visit pays 11 coins and not 25 + 11.
    if (!GetParam().firstWin) onBackToLevelSelect::levelWon(1);
    onBackToLevelSelect::levelWon(1);
    const int before = coins();
    returnToMap();
    const int xp = GetParam().firstWin ? back->xpAmountFirst : back->xpAmountSecond;
    EXPECT_FALSE(rewardWindow->activeSelf());
    game.advance(0.35);
    EXPECT_TRUE(rewardWindow->activeSelf());
    // The spaces around the number keep 25 from matching inside a longer number such as 250.
    EXPECT_NE(rewardText->text().find(" " + std::to_string(GetParam().coins) + " "), std::string::npos) << rewardText->text();
    EXPECT_NE(rewardText->text().find(" + " + std::to_string(xp) + "xp"), std::string::npos) << rewardText->text();
    EXPECT_EQ(shownXp(), "+" + std::to_string(xp));
    // About 4.15 s into the visit the total is unchanged, and 0.3 s later the coins are in: the
    // window announces the sum well before it is paid.
    game.advance(3.8);
    EXPECT_EQ(coins(), before) << "the coins are still flying";
    game.advance(0.3);
    EXPECT_EQ(coins(), before + GetParam().coins);
    EXPECT_EQ(static_cast<int>(onBackToLevelSelect::newLevelFinishedRewardHave), 0);
}

INSTANTIATE_TEST_SUITE_P(Wins, MatchMapReward, testing::Values(Reward{true, 25}, Reward{false, 11}),
    [](const auto& info) { return std::string(info.param.firstWin ? "FirstWin" : "Replay"); });

TEST_F(MatchMap, ATenthLevelsFirstWinShowsThePrizeBox) {
    // Level 19 is the counterexample: its visit leaves the box closed, so the win of level 20 is
    // what opens it.
    onBackToLevelSelect::levelWon(19);
    returnToMap();
    EXPECT_FALSE(back->boxy->activeSelf());
    onBackToLevelSelect::levelWon(20);
    EXPECT_EQ(static_cast<int>(nodeLogic::nodeclicked), 3);
    returnToMap();
    EXPECT_TRUE(back->boxy->activeSelf());
    EXPECT_FALSE(onBackToLevelSelect::newMemoryShow);
}

TEST_F(MatchMap, EveryThirdReturnShowsTheInterstitialOnlyOnline) {
    // Drops the ads recorded during set-up, so the lists below hold those of the visits alone.
    game.adsOne().script().clearRecords();
    returnToMap();
    returnToMap();
    EXPECT_TRUE(game.adsOne().shown(Format::Interstitial).empty());
    returnToMap();
    EXPECT_EQ(game.adsOne().shown(Format::Interstitial), std::vector<std::string>{"matchgame_level_select"});

    game.adsOne().script().clearRecords();
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    for (int i = 0; i < 3; ++i)
        returnToMap();
    EXPECT_TRUE(game.adsOne().shown(Format::Interstitial).empty());
    EXPECT_EQ(back->addsCounter, 0) << "the count restarts offline too";
}

TEST_F(MatchMap, AnOverlayBlocksLevelTapsAndHidesTheRewardsWhileItIsOpen) {
    auto& overlay = world().createUIObject("overlay");
    overlay.setActive(false);
    // Added while the overlay is off, so that reward1 is set by the time switching on hides it.
    auto& blocker = overlay.addComponent<matchyLevelsClicky>();
    blocker.reward1 = &world().createUIObject("reward1");
    overlay.setActive(true);
    EXPECT_TRUE(onBackToLevelSelect::notClickableLevels);
    EXPECT_FALSE(blocker.reward1->activeSelf());
    overlay.setActive(false);
    EXPECT_FALSE(onBackToLevelSelect::notClickableLevels);
    EXPECT_TRUE(blocker.reward1->activeSelf());
}

} // namespace
} // namespace paw::test
