#include "tests/game/core/hub/HubFixture.hpp"

#include "engine/math/Random.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using StringList = std::vector<std::string>;
using IntList = ReturnInfo::IntList;

bool holds(const IntList& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST_F(HubFixture, TheDaysDrawTakesThreeDifferentTasksFromThePoolAndAddsEighteen) {
    ReturnInfo& hub = startGame();
    hub.generateDailyBonusThisDay();

    const IntList today = hub.dailyBonusHolderOneDay;
    ASSERT_EQ(today.size(), 4u);
    EXPECT_EQ(today[3], 18);
    EXPECT_EQ(std::set<int>(today.begin(), today.begin() + 3).size(), 3u);
    EXPECT_EQ(hub.keepDailyBonHolder, today);
    EXPECT_EQ(hub.dailyBonusHolderAll.size(), 12u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(today[i], 1);
        EXPECT_LE(today[i], 15);
        EXPECT_FALSE(holds(hub.dailyBonusHolderAll, today[i])) << today[i];
    }
    EXPECT_EQ(save().loadIntList("dailyBonusHolderOneDaybordercolli"), today);
    EXPECT_EQ(save().loadIntList("dailyBonusHolderOneDayKeepbordercolli"), today);
    EXPECT_EQ(save().loadIntList("dailyBonusHolderAllbordercolli"), hub.dailyBonusHolderAll);
}

TEST_F(HubFixture, ANearlyEmptyPoolIsRefilledAndTodaysTasksStayDifferent) {
    ReturnInfo& hub = startGame();
    // Past the level and feature rules, each of the three takes exactly one task from the pool.
    save().saveInt("currentxpbordercolli", hub.getlvlset(10));
    save().saveInt("featureState10", 1);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        hub.dailyBonusHolderAll = {2, 5, 9};
        save().saveInt("eatSpecif", 62);
        save().saveInt("drinkSpecif", 41);
        hub.generateDailyBonusThisDay();

        const IntList& today = hub.dailyBonusHolderOneDay;
        EXPECT_EQ(std::set<int>(today.begin(), today.end() - 1).size(), 3u) << "seed " << seed;
        EXPECT_EQ(hub.dailyBonusHolderAll.size(), 15u) << "seed " << seed;
        EXPECT_FALSE(save().exists("eatSpecif"));
        EXPECT_FALSE(save().exists("drinkSpecif"));
    }
}

TEST_F(HubFixture, ABonusTaskCountsOnlyOnceTheSixActivitiesAreDone) {
    ReturnInfo& hub = startGame();
    hub.dailyBonusHolderOneDay = {4, 7, 18};
    save().saveIntList("dailyBonusHolderOneDaybordercolli", {4, 7, 18});

    hub.dailyActivitesNew = {"Fun"};
    hub.dailyBonusSetDone(7);
    EXPECT_EQ(hub.dailyBonusHolderOneDay, (IntList{4, 7, 18}));

    hub.dailyActivitesNew.clear();
    hub.dailyBonusSetDone(9);
    EXPECT_EQ(hub.dailyBonusHolderOneDay, (IntList{4, 7, 18}));
    hub.dailyBonusSetDone(7);
    EXPECT_EQ(hub.dailyBonusHolderOneDay, (IntList{4, 18}));
    EXPECT_EQ(save().loadIntList("dailyBonusHolderOneDaybordercolli"), (IntList{4, 18}));
}

TEST_F(HubFixture, CareActionsMarkTheirKeyAndCompleteTheirNeedActivity) {
    ReturnInfo& hub = startGame();
    struct Row {
        const char* key;
        const char* completes; // "" for none
    };
    for (Row row : {Row{"talkwithyourpetch", "Fun"}, Row{"playwithyourpetch", "Fun"},
                    Row{"washyourpetch", "Hygiene"}, Row{"cleanteethch", "Hygiene"}, Row{"tick", "Health"},
                    Row{"flee", "Health"}, Row{"snackch", "Energy"}, Row{"foodch", ""}, Row{"walkpet", ""}}) {
        const StringList fresh{"Food", "Water", "Health", "Hygiene", "Fun", "Energy"};
        hub.dailyActivitesNew = fresh;
        hub.saveSharedPrefInt(row.key);
        EXPECT_EQ(prefs().getInt(std::string(row.key) + "bordercolli"), 1) << row.key;
        StringList expected = fresh;
        std::erase(expected, std::string(row.completes));
        EXPECT_EQ(hub.dailyActivitesNew, expected) << row.key;
    }
    hub.saveSharedPrefInt("unknownch");
    EXPECT_FALSE(prefs().hasKey("unknownchbordercolli"));
}

TEST_F(HubFixture, ANeedActivityIsDoneOnceItLeftTheOpenList) {
    ReturnInfo& hub = startGame();
    hub.dailyActivitesNew = {"Water", "Energy"};
    EXPECT_TRUE(hub.dailyActivityDone(1));
    EXPECT_FALSE(hub.dailyActivityDone(2));
    EXPECT_FALSE(hub.dailyActivityDone(9)) << "an id outside 1..6 asks for Energy";
    EXPECT_EQ(hub.getdailyActivitesNewSize(), 2);
}

TEST_F(HubFixture, ABreedsBonusPoolIsLoadedOrStartedAfresh) {
    ReturnInfo& hub = startGame();
    save().saveIntList("dailyBonusHolderAllshibainu", {3, 8});
    save().saveInt("eatSpecif", 62);
    EXPECT_EQ(hub.getListDailyBonusAll("shibainu"), (IntList{3, 8}));
    EXPECT_TRUE(save().exists("eatSpecif"));
    EXPECT_EQ(hub.getListDailyBonusAll("bordercolli").size(), 15u);
    EXPECT_FALSE(save().exists("eatSpecif"));
}

TEST_F(HubFixture, ANewDayOpensThePetsActivitiesAndItsMainPrize) {
    ReturnInfo& hub = startGame();
    hub.dailyActivitesNew = {"Fun"};
    save().saveString("savedDayDailyshibainu", "01/14");
    save().saveInt("dailyBonusshibainu", 1);

    hub.resetDailyActivites("shibainu");
    hub.resetDayForMainPrize("shibainu");

    const StringList fresh{"Food", "Water", "Health", "Hygiene", "Fun", "Energy"};
    EXPECT_EQ(hub.dailyActivitesNew, fresh);
    EXPECT_EQ(save().loadStringList("dailyActivitesshibainu"), fresh);
    EXPECT_EQ(save().loadString("savedDayDailyshibainu", "x"), "");
    EXPECT_EQ(save().loadInt("dailyBonusshibainu", -1), 0);
}

} // namespace
} // namespace paw::test
