/*
 * Checks the daily bonus: how three tasks are drawn and a fixed fourth is added, when tasks count
 * as done, and how the reward for finishing all is paid. drawFrom sets the pool and draws, after
 * which the hub holds the day's full list and a second list of those still open. Finishing a task
 * removes it from the open list only. The reward window is claimed through AchievementsLogic,
 * which shares the hub's state for the day.
 */
#include "tests/game/care/HomePanelFixture.hpp"

#include "engine/ui/Image.hpp"
#include "game/rewards/AchievementsLogic.hpp"

#include <algorithm>

namespace paw::test {
namespace {

struct BonusFixture : HomePanelFixture {
    using IntList = ReturnInfo::IntList;

    // Stores the experience the hub asks for at that level, for the current breed, since the
    // draw's rules depend on the level.
    void atLevel(int level) {
        game.saveFile().saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed),
                                hub().getlvlset(level));
    }
    void fortuneTeller(bool unlocked) {
        game.saveFile().saveInt(keys::numbered(keys::featureState, 10), unlocked ? 1 : 0);
    }
    // Today's four after a draw from that pool.
    IntList drawFrom(IntList pool) {
        // Replaces the whole pool, so a pool of one repeated id makes the draw predictable.
        hub().dailyBonusHolderAll = std::move(pool);
        hub().generateDailyBonusThisDay();
        return hub().keepDailyBonHolder;
    }
    int coins() { return game.saveFile().loadInt(keys::coins); }
    void allActivitiesDone() { hub().dailyActivitesNew.clear(); }
    bool isOpen(int task) {
        const auto& open = hub().dailyBonusHolderOneDay;
        return std::find(open.begin(), open.end(), task) != open.end();
    }
};

TEST_F(BonusFixture, ASmallPoolIsRefilledBeforeTheDraw) {
    atLevel(10);
    drawFrom({4, 9, 12});
    // Refilling adds 1 to 15 to what was left, so 4, 9 and 12 are in the pool twice and it holds
    // 18 entries.
    IntList full{4, 9, 12};
    for (int id = 1; id <= 15; ++id)
        full.push_back(id);
    // What is left is the refilled pool less one of each of today's three.
    IntList rest = full;
    for (int i = 0; i < 3; ++i)
        rest.erase(std::find(rest.begin(), rest.end(), hub().keepDailyBonHolder[static_cast<size_t>(i)]));
    EXPECT_EQ(hub().dailyBonusHolderAll, rest);
    // 18 is not among the refilled ids: it is added as the fourth task, not drawn.
    EXPECT_EQ(hub().keepDailyBonHolder.back(), 18);
    EXPECT_EQ(hub().dailyBonusHolderOneDay, hub().keepDailyBonHolder);

    drawFrom({5, 8, 9, 10});
    EXPECT_EQ(hub().dailyBonusHolderAll.size(), 1u) << "four are enough, no refill";
}

TEST_F(BonusFixture, TheLevelFeatureAndRepeatRulesReplaceADrawnTask) {
    atLevel(3);
    // At level 3 a 13 turns into 12. The next two would repeat it and become 6 and 7.
    EXPECT_EQ(drawFrom({13, 13, 13, 13}), (IntList{12, 6, 7, 18}));
    fortuneTeller(false);
    atLevel(1);
    EXPECT_EQ(drawFrom({4, 4, 4, 4}), (IntList{15, 6, 7, 18}));
    hub().dailyBonusHolderOneDay = {6, 7};
    // Substitutes for a repeat are tried in the order 6, 7, 14, 3, and the first one not open
    // today is taken.
    EXPECT_EQ(hub().safetyDailyBonusDuplicate(), 14);
    hub().dailyBonusHolderOneDay = {6, 7, 14};
    EXPECT_EQ(hub().safetyDailyBonusDuplicate(), 3);
    atLevel(10);
    EXPECT_EQ(hub().safetyDailyBonusPass(13), 13);
}

TEST_F(BonusFixture, TasksCompleteOnlyAfterTheSixActivities) {
    hub().dailyBonusHolderOneDay = {3, 9, 18};
    // 14 is in the day's list but not in the open one, so position 2 counts as finished from the
    // start.
    hub().keepDailyBonHolder = {3, 9, 14, 18};
    hub().dailyBonusSetDone(3);
    EXPECT_TRUE(isOpen(3)) << "ignored, not queued";
    allActivitiesDone();
    hub().dailyBonusSetDone(3);
    EXPECT_FALSE(isOpen(3));
    EXPECT_TRUE(hub().isDailyBonusFinished(0));
    EXPECT_FALSE(hub().isDailyBonusFinished(1));
    EXPECT_TRUE(hub().isDailyBonusFinished(2));
    // A position past the end of the list counts as finished.
    EXPECT_TRUE(hub().isDailyBonusFinished(7));
    // With 3 gone the open list is 9, 18, so position 1 is 18 and position 2 is empty, giving 0.
    EXPECT_EQ(hub().returnDailyBonusInList(1), 18);
    EXPECT_EQ(hub().returnDailyBonusInList(2), 0);
    game.advance(2.6);
    EXPECT_EQ(AchievementsLogic::instance->imageDaily->sprite(), "mute");
}

TEST_F(BonusFixture, AFeedingBeforeAnyDrawMeetsAFreshDraw) {
    game.saveFile().remove(keys::eatSpecif);
    game.saveFile().remove(keys::drinkSpecif);
    allActivitiesDone();
    hub().dailyBonusHolderOneDay = {1, 2, 18};
    ASSERT_TRUE(hub().checkForSpecDailyBonus());
    // With both wanted items missing, this call has to draw them before it compares. The drawn
    // food may happen to be 101, so task 1 may or may not close here.
    hub().checkIfDailyBonusFoodDrinkDone(101);
    const int food = game.saveFile().loadInt(keys::eatSpecif);
    const int drink = game.saveFile().loadInt(keys::drinkSpecif);
    ASSERT_TRUE(game.saveFile().exists(keys::eatSpecif));
    EXPECT_GE(drink, 40);
    EXPECT_LE(drink, 45);
    EXPECT_EQ(isOpen(1), food != 101);
    EXPECT_TRUE(isOpen(2));
    hub().checkIfDailyBonusFoodDrinkDone(food);
    hub().checkIfDailyBonusFoodDrinkDone(drink);
    EXPECT_EQ(hub().dailyBonusHolderOneDay, IntList{18});
    EXPECT_EQ(hub().getBonusDailyImgPath(1), "Items/" + ReturnInfo::getItemImgName(food));
    EXPECT_EQ(hub().getBonusDailyImgPath(18), "craneBtn");
}

TEST_F(BonusFixture, TheAllDoneRewardPaysOncePerDayAndBreed) {
    allActivitiesDone();
    hub().dailyBonusHolderOneDay.clear();
    AchievementsLogic& logic = *AchievementsLogic::instance;
    const int before = coins();
    hub().giveDailyBonusCompleteAllReward();
    ASSERT_TRUE(logic.rewardBonusWindow_NOFF->activeSelf());
    EXPECT_EQ(logic.coinAmountTxt->text(), "30x");
    logic.OnclickClaimWindowDailyBonusOrFullStats();
    // The second claim must add nothing: the total rises by 30, not 60.
    logic.OnclickClaimWindowDailyBonusOrFullStats();
    EXPECT_EQ(coins(), before + 30);
    EXPECT_EQ(game.saveFile().loadInt(keys::forBreed(keys::dailyBonus, ReturnInfo::getBreed)), 1);

    // Closed by hand, so that an active window afterwards can only come from a new offer.
    logic.rewardBonusWindow_NOFF->setActive(false);
    hub().giveDailyBonusCompleteAllReward();
    EXPECT_FALSE(logic.rewardBonusWindow_NOFF->activeSelf()) << "not offered again that day";

    hub().resetDayForMainPrize(ReturnInfo::getBreed);
    hub().giveDailyBonusCompleteAllReward();
    EXPECT_TRUE(logic.rewardBonusWindow_NOFF->activeSelf()) << "offered again on a new day";
}

} // namespace
} // namespace paw::test
