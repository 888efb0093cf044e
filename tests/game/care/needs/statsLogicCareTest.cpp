/*
 * Checks the care actions that work out their own amounts instead of being handed gains: the
 * snack, the bone, the toys and the energy step of the tutorial. Needs are seeded, a panel method
 * is called directly and the stored value is read back. The amount can depend on whether the
 * matching activity is still open in the hub's daily list, on the date saved by an earlier use, or
 * on the toys already played in the same burst.
 */
#include "tests/game/care/HomePanelFixture.hpp"

#include "platform/device/ManualClock.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {
namespace {

TEST_F(HomePanelFixture, ASnackBringsEnergyToExactly50WhileItsActivityIsOpen) {
    // Energy starts above the target, so reaching 50 means a loss: 80 becomes 50 and pops "-30".
    setNeeds({30, 30, 80, 30, 30, 30});
    ASSERT_TRUE(open("Energy"));
    panel->incrementFunStatUpSnack();
    EXPECT_EQ(stored(3), 50);
    EXPECT_EQ(popupTexts(), (std::vector<std::string>{"+5", "-30"}));

    // With the list empty Energy is no longer open, and the snack adds to the value instead of
    // setting it: 50 becomes 61.
    hub().dailyActivitesNew.clear();
    panel->incrementFunStatUpSnack();
    EXPECT_EQ(stored(3), 61);
}

TEST_F(HomePanelFixture, TheBoneRefillsEnergyOncePerDateTheCatToyFunEveryTime) {
    setNeeds({30, 30, 20, 30, 30, 30});
    panel->onBoneSetStats();
    EXPECT_EQ(stored(3), 100);
    EXPECT_EQ(game.preferences().getString("OnceDoneBone"), "2026-01-15");
    // Energy goes back to 20 so that a second refill would be visible. The saved date still
    // matches today, so it stays there.
    setNeeds({30, 30, 20, 30, 30, 30});
    panel->onBoneSetStats();
    EXPECT_EQ(stored(3), 20) << "a second bone on the same date";
    // 86400000 ms is one day, so the date no longer equals the saved one and the bone works again.
    game.clock().setUtcMilliseconds(game.clock().utcMilliseconds() + 86'400'000);
    panel->onBoneSetStats();
    EXPECT_EQ(stored(3), 100);

    for (int i = 0; i < 2; ++i) {
        setNeeds({30, 30, 30, 10, 30, 30});
        panel->onToyReaction();
        EXPECT_EQ(stored(4), 100);
    }
    EXPECT_TRUE(popupTexts().empty());
}

TEST_F(HomePanelFixture, TwoToysInOneBurstApplyTheFirstValueThenTheSum) {
    // Leaves Fun out of the open activities, so the toys give their own item values rather than
    // the lift used while Fun is open.
    hub().dailyActivitesNew = {"Food"};
    setNeeds({30, 30, 30, 20, 30, 30});
    const int first = hub().getItemsStats(1)[0];
    const int second = hub().getItemsStats(2)[0];
    ASSERT_GT(first, 0);
    panel->onTouchDownSetNumberOfToyzFunStat(1);
    panel->incrementFunStatUpToys(1);
    EXPECT_EQ(stored(4), 20 + first);
    panel->onTouchDownSetNumberOfToyzFunStat(2);
    panel->incrementFunStatUpToys(2);
    // The second toy applies the running sum of the burst on top of the first result. With item
    // values of 5 and 7, 20 would become 25 and then 37.
    EXPECT_EQ(stored(4), 20 + first + first + second);
    // The burst ends at the second reset: the next play starts from nothing.
    panel->onResetFunDeleteArray();
    panel->onResetFunDeleteArray();
    EXPECT_EQ(panel->countFunStats, 0);
    EXPECT_TRUE(panel->toyzArray.empty());
}

TEST_F(HomePanelFixture, AToyWhileFunIsLowAndOpenLiftsItByTenAndTicksItOffAbove44) {
    // Starting at 40 the lift ends at 50, which crosses the 45 needed to tick Fun off.
    setNeeds({30, 30, 30, 40, 30, 30});
    panel->onTouchDownSetNumberOfToyzFunStat(1);
    panel->incrementFunStatUpToys(1);
    EXPECT_EQ(stored(4), 50);
    EXPECT_FALSE(open("Fun"));
}

TEST_F(HomePanelFixture, TheEnergyStepOfTheTutorialLeavesEnergyWhereItIs) {
    setNeeds({30, 30, 12, 30, 30, 30});
    panel->setEnergyToZeroTutorial();
    EXPECT_EQ(stored(3), 12);
}

} // namespace
} // namespace paw::test
