/*
 * Checks a daily coin reward from both sides: what a claim pays and saves, and what the window
 * shows while the next one is pending. Tests write an earlier claim into the save file, call the
 * component's handlers directly and advance the game clock for delayed effects. Claim times are
 * Unix milliseconds, so saved stamps and the cloud clock must share that unit. Two further tests
 * cover the day-of-year conversion and the per-level claim counter.
 */
#include "tests/game/rewards/timed/TimedRewardsFixture.hpp"

#include "game/rewards/timed/retentionRewardDays.hpp"

namespace paw::test {
namespace {

struct Streak : TimedRewardsFixture {
    retentionRewardDays& streak() {
        return *world().find("dailyRewardBtn")->getComponent<retentionRewardDays>();
    }
    int savedDay() { return game.saveFile().loadInt("retentionRewardDay"); }
    // A claim on `day` made `hoursAgo` before now.
    void claimedBefore(int day, double hoursAgo) {
        game.saveFile().saveLong(keys::retentionRewardClaimedUnixTime,
                                 nowMs() - static_cast<std::int64_t>(hoursAgo * 3'600'000));
        game.saveFile().saveInt("retentionRewardDay", day);
        // A first claim leaves this flag at 1, so the faked state matches that of a player who has
        // already claimed.
        game.saveFile().saveInt("firstClaimRewardRetention", 1);
    }
};

TEST_F(Streak, TheFirstClaimIsDayOneWithSevenCoins) {
    const int before = coins();
    streak().onClaimBtnClick();
    EXPECT_EQ(coins(), before + 7);
    EXPECT_EQ(savedDay(), 1);
    EXPECT_EQ(game.saveFile().loadInt("firstClaimRewardRetention"), 1);
    EXPECT_EQ(game.saveFile().loadLong(keys::retentionRewardClaimedUnixTime, 0), CloudGet::unixTime);
}

TEST_F(Streak, AClaimAfterADayGoesOnAndAfterTwoDaysStartsAgain) {
    struct Case {
        int day;
        double hoursAgo;
        int paid, savedAfter;
    };
    // Day 3 after 30 h moves to day 4 and pays 4 * 7 = 28. After 50 h the streak is lost, and day
    // 7 has no successor, so both fall back to day 1 and 7 coins.
    for (const Case& c : {Case{3, 30, 28, 4}, Case{5, 50, 7, 1}, Case{7, 25, 7, 1}}) {
        claimedBefore(c.day, c.hoursAgo);
        // Cleared for each case so that the mark of the preceding claim cannot affect this one.
        game.saveFile().saveInt("incrementedRewardDay", 0);
        const int before = coins();
        streak().onClaimBtnClick();
        EXPECT_EQ(coins(), before + c.paid) << c.day << " after " << c.hoursAgo << " h";
        EXPECT_EQ(savedDay(), c.savedAfter) << c.day << " after " << c.hoursAgo << " h";
        game.advance(4);
    }
}

TEST_F(Streak, AClaimWithinADayGivesNothingAndThePetTellsTheHoursLeft) {
    claimedBefore(2, 20);
    const int before = coins();
    streak().onClaimBtnClick();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(savedDay(), 2);
    // 24 - 20 leaves 4 hours. The pet's line is read a second after the click, not at once.
    game.advance(1);
    EXPECT_TRUE(petSaid("4 hours"));
}

TEST_F(Streak, TheCountDownShowsHoursMinutesSecondsAndAFaceAtZero) {
    streak().DisplayTime(3 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(streak().timeLeftTxt->text(), "03:05:09");
    streak().DisplayTime(0);
    EXPECT_EQ(streak().timeLeftTxt->text(), "-- :) --");
}

TEST_F(Streak, OpeningRunsTheCountDownFromTheLastClaim) {
    // 3 h 5 min 9 s is 11109 s, so the claim lies 86400 - 11109 = 75291 s back and the window must
    // show that remainder.
    claimedBefore(1, 24 - (3 + 5 / 60.0 + 9 / 3600.0));
    streak().onOpenRewardsWindow();
    game.frame();
    EXPECT_TRUE(streak().retentionWindow_NOFF->activeSelf());
    EXPECT_EQ(streak().timeLeftTxt->text(), "03:05:09");
}

TEST_F(Streak, WithoutServerTimeFourTapsCatchTimeAndTheFifthGivesUp) {
    game.cloud().setFault("call:getTime", platform::HeadlessCloud::Fault::Silence);
    // The fault has to be set before this request, which then stays unanswered and leaves the
    // window without server time.
    CloudGet::instance->getCloudUnixTime();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        streak().onOpenRewardsWindow();
        EXPECT_EQ(floatingText(), "Catching time :o") << attempt;
        EXPECT_EQ(streak().countCatchingTime, attempt);
    }
    streak().onOpenRewardsWindow();
    EXPECT_EQ(floatingText(), "Something went wrong :(");
    EXPECT_FALSE(streak().retentionWindow_NOFF->activeSelf());
    // The give-up clears the series and the pending reopen: the next tap starts a new one.
    game.advance(0.6);
    EXPECT_EQ(streak().countCatchingTime, 0);
    // A reopen that survived the give-up would count as a new attempt here and lift the counter
    // above 0.
    game.advance(1);
    EXPECT_EQ(streak().countCatchingTime, 0);
}

} // namespace
} // namespace paw::test

namespace paw::test {
namespace {

// The first two stamps are one second apart across New Year in UTC; a local time zone would shift
// the border.
TEST_F(Streak, TheServerDayOfTheYearIsCountedInUtc) {
    EXPECT_EQ(CloudGet::convertUnixToDayOfTheYear(1'767'225'599'000), 365); // 2025-12-31 23:59:59
    EXPECT_EQ(CloudGet::convertUnixToDayOfTheYear(1'767'225'600'000), 1);   // 2026-01-01 00:00:00
    EXPECT_EQ(CloudGet::convertUnixToDayOfTheYear(1'797'760'800'000), 354); // 2026-12-20 10:00
}

TEST_F(Streak, ALevelsRewardCountsAsClaimedOnceAndFromLevelSixteenUpToThreeTimes) {
    ReturnInfo& hub = *ReturnInfo::Instance();
    EXPECT_FALSE(hub.hasClaimedRewardForLevel(5));
    hub.setHasClaimedRewardForLevel(5);
    EXPECT_TRUE(hub.hasClaimedRewardForLevel(5));
    // A second set turns level 5 back to unclaimed, while level 16 stays claimed for counts 1 to 3
    // and turns back at 4.
    hub.setHasClaimedRewardForLevel(5);
    EXPECT_FALSE(hub.hasClaimedRewardForLevel(5));
    for (int claims = 1; claims <= 4; ++claims) {
        hub.setHasClaimedRewardForLevel(16);
        EXPECT_EQ(hub.hasClaimedRewardForLevel(16), claims <= 3) << claims;
    }
}

} // namespace
} // namespace paw::test
