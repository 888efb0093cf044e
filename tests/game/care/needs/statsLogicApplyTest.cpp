/*
 * Applies gains to the pet's needs and checks what reaches the save, the popups, the list of daily
 * activities and the full-stats reward. Gains travel through statsValueHolder into setStatsValue,
 * which clamps and stores them, while decay changes the panel's own values and reaches the save
 * with the next apply. The table covers one need per case; the tests after it follow delayed calls
 * by advancing game time to either side of the moment they are due.
 */
#include "tests/game/care/HomePanelFixture.hpp"

#include "game/core/lifecycle/DayKeys.hpp"
#include "game/rewards/ClipBoardLogic.hpp"

namespace paw::test {
namespace {

struct ApplyCase {
    const char* name;
    // Need ids start at 1 while this array starts at 0, so a gain for id 1 acts on the first
    // entry, and id 5 on the fifth.
    std::array<int, 6> needs; // food, drinks, energy, fun, health, hygiene
    std::map<int, int> gains;
    int applies;
    int need;
    int stored;
    std::vector<std::string> popups;
    const char* activity;
    bool activityOpen;
};

class NeedApply : public HomePanelFixture, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(NeedApply, StoresClampedValuesPopsTheGainsAndTicksOffCaredNeeds) {
    const ApplyCase& c = GetParam();
    setNeeds(c.needs);
    for (int i = 0; i < c.applies; ++i) {
        // Refilled on every round, so an apply sees just the gains of its case. Two rounds of +10
        // on 20 therefore end at 40.
        carried().statsValueHolder.clear();
        for (const auto& [id, gain] : c.gains)
            carried().statsValueHolder[id] = gain;
        panel->setStatsValue();
    }
    EXPECT_EQ(stored(c.need), c.stored);
    EXPECT_EQ(popupTexts(), c.popups);
    EXPECT_EQ(open(c.activity), c.activityOpen);
}

// Popups show the gain as given, not the change after clamping: 80 + 30 is stored as 100 but pops
// "+30", and 10 - 20 is stored as 0 but pops "-20". An activity is ticked off from 45 upwards, and
// only with a gain: 44 + 1 closes Water, while Health at 60 with a gain of 0 stays open and pops
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeedApply,
    ::testing::Values(
        ApplyCase{"FoodTo100", {80, 30, 30, 30, 30, 30}, {{1, 30}}, 1, 1, 100, {"+30"}, "Food", false},
        ApplyCase{"FoodTo0", {10, 30, 30, 30, 30, 30}, {{1, -20}}, 1, 1, 0, {"-20"}, "Food", true},
        ApplyCase{"DrinksAt44Gains1", {30, 44, 30, 30, 30, 30}, {{2, 1}}, 1, 2, 45, {"+1"}, "Water", false},
        ApplyCase{"HealthWithoutGainStaysOpen",
                  {30, 30, 30, 30, 60, 30},
                  {{1, 5}, {5, 0}},
                  1,
                  5,
                  60,
                  {"+5"},
                  "Health",
                  true},
        ApplyCase{"SecondApplyAddsAgain",
                  {20, 30, 30, 30, 30, 30},
                  {{1, 10}},
                  2,
                  1,
                  40,
                  {"+10", "+10"},
                  "Food",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomePanelFixture, TheFullStatsRewardIsOfferedAtEveryApplyUntilClaimed) {
    engine::GameObject& shine = *panel->shineBackingFullSreward;
    // Hygiene at 74 is one short, so an empty apply offers nothing; the +1 below brings it to 75
    // and starts the offer.
    setNeeds({100, 100, 100, 100, 100, 74});
    apply({});
    EXPECT_FALSE(shine.activeSelf());
    EXPECT_FALSE(panel->isInvoking("delayShowClaimWindow"));

    apply({{6, 1}});
    EXPECT_TRUE(shine.activeSelf());
    game.advance(1.9);
    EXPECT_TRUE(panel->isInvoking("delayShowClaimWindow")) << "the claim window waits 2 s";
    game.advance(0.2);
    EXPECT_FALSE(panel->isInvoking("delayShowClaimWindow"));

    // Hidden by hand so that the next apply has to show it again for the check to pass.
    shine.setActive(false);
    apply({});
    EXPECT_TRUE(shine.activeSelf()) << "offered again while unclaimed";
    game.advance(2.1);

    shine.setActive(false);
    // The claim is recorded under a key for the current breed, and from then on an apply no longer
    // offers the reward.
    game.saveFile().saveInt(keys::forBreed(keys::fullStats, ReturnInfo::getBreed), 1);
    apply({});
    EXPECT_FALSE(shine.activeSelf());
    EXPECT_FALSE(panel->isInvoking("delayShowClaimWindow"));
}

TEST_F(HomePanelFixture, TheDailyRewardCheckRunsOnceASecondAfterTheLastOfTwoApplies) {
    ClipBoardLogic& clipboard = *panel->clipBoardLogicS;
    hub().dailyActivitesNew.clear();
    clipboard.canCollectRewardDaily = true;
    apply({{1, 1}});
    // The applies happen at 0 and 0.5 s. At 1.2 s the first wait would have ended but the
    // restarted one has not; by 1.6 s it has, since it was due at 1.5 s.
    game.advance(0.5);
    apply({{1, 1}});
    game.advance(0.7);
    EXPECT_FALSE(clipboard.isInvoking("onTrophyClick")) << "the second apply restarted the wait";
    game.advance(0.4);
    EXPECT_TRUE(clipboard.isInvoking("onTrophyClick"));
}

TEST_F(HomePanelFixture, DecayLowersOnlyThePanelAndStopsTheBarAtZero) {
    setNeeds({0, 30, 30, 30, 30, 30});
    // One step takes food from 0 to -1 and drinks from 30 to 28. The panel's value may go below
    // zero, but the bar and the stored value stop at 0.
    panel->decrementStats();
    EXPECT_EQ(panel->food_Val, -1);
    EXPECT_EQ(panel->food_S->value(), 0);
    EXPECT_EQ(panel->foodFill->color(), statsLogic::red);
    EXPECT_EQ(panel->drinks_Val, 28);
    EXPECT_EQ(stored(2), 30) << "stored at the next apply only";
    // A gain of 0 for drinks is enough to write the decayed values of both needs.
    apply({{2, 0}});
    EXPECT_EQ(stored(1), 0);
    EXPECT_EQ(stored(2), 28);
}

} // namespace
} // namespace paw::test
