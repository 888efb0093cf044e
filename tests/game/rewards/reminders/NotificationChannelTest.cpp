/*
 * Sets the clock to a chosen moment, starts the home, and checks which reminders are scheduled and
 * which gifts a returning player gets. The order matters throughout: the clock and the data of the
 * previous visit have to be in place before the home starts, so the usual SetUp is held back and
 * run from homeAt(). The schedule is rebuilt on a resume, once a day, and resumeWithNewDay()
 * clears the day's mark to get another rebuild. Gifts come from a delayed call, so those tests
 * also advance past its four seconds.
 */
#include "tests/game/rewards/timed/TimedRewardsFixture.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/rewards/reminders/NotificationChannel.hpp"
#include "platform/device/Clock.hpp"
#include "platform/notifications/HeadlessNotifications.hpp"

#include <algorithm>
#include <vector>

namespace paw::test {
namespace {

constexpr std::int64_t kHour = 3'600'000, kDay = 24 * kHour;
// Monday 12 January 2026 at midnight, UTC (the tests' zone).
constexpr std::int64_t kMonday = 1'768'176'000'000;

struct Reminders : TimedRewardsFixture {
    // Left empty so that the framework does not start the home before a test has chosen its time;
    // homeAt() runs the real set-up instead.
    void SetUp() override {}
    void homeAt(std::int64_t utc) {
        game.clock().setUtcMilliseconds(utc);
        TimedRewardsFixture::SetUp();
    }
    NotificationChannel& channel() {
        return *world().find("NotificationChannel")->getComponent<NotificationChannel>();
    }
    // Keeps the order of the schedule, and the daily set is compared with that order included.
    std::vector<std::int64_t> fireTimes() {
        std::vector<std::int64_t> out;
        for (const auto& e : game.notifications().scheduled())
            out.push_back(e.notification.fireUtcMilliseconds);
        return out;
    }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const auto& e : game.notifications().scheduled())
            out.push_back(e.notification.title);
        return out;
    }
    void resumeWithNewDay() {
        // An empty entry counts as a day not yet scheduled, so the resume builds the list anew. A
        // frame after each step lets the game handle the pause before the resume arrives.
        game.saveFile().saveString("SDnotifications", "");
        game.pause();
        game.frame();
        game.resume();
        game.frame();
    }
    static int flowers() { return static_cast<int>(ReturnInfo::getFlowersList().size()); }
    static int butterflies() { return static_cast<int>(ReturnInfo::getButsList().size()); }
};

// At 7:50 the routine at 8:00 is still ahead, so it appears today and tomorrow. The gifts follow
// at 16:00 on the next two days and the warnings at 11:11 on days six and seven. The third routine
// is switched off and must not appear.
TEST_F(Reminders, TheDailySetHasTheRoutinesAtTheirTimesTheGiftsAndTheWarnings) {
    homeAt(kMonday + 7 * kHour + 50 * 60'000);
    game.preferences().setInt("scheduleON3", 0);
    resumeWithNewDay();
    const std::int64_t midnight = kMonday;
    EXPECT_EQ(fireTimes(),
              (std::vector<std::int64_t>{midnight + 8 * kHour, midnight + kDay + 8 * kHour,
                                         midnight + kDay + 16 * kHour, midnight + 2 * kDay + 16 * kHour,
                                         midnight + 6 * kDay + 11 * kHour + 11 * 60'000,
                                         midnight + 7 * kDay + 11 * kHour + 11 * 60'000}));
    const auto entries = game.notifications().scheduled();
    EXPECT_EQ(entries[0].notification.title, "Morning routine!");
    EXPECT_EQ(entries[0].notification.largeIcon, "icon_large");
    EXPECT_EQ(entries[0].notification.channel, "Paw Ville");
    EXPECT_EQ(entries[2].notification.title, "Claim your 🎁gift: 1 x 🌻Flower");
    ASSERT_TRUE(game.notifications().channel("Paw Ville"));
    EXPECT_EQ(game.notifications().channel("Paw Ville")->name, "Quibbo");

    // At 8:10 today's routine has passed, so the list now begins with tomorrow's.
    game.clock().setUtcMilliseconds(kMonday + 8 * kHour + 10 * 60'000);
    resumeWithNewDay();
    EXPECT_EQ(fireTimes().front(), midnight + kDay + 8 * kHour);
}

TEST_F(Reminders, NothingIsScheduledBeforeTheTutorialsEnd) {
    homeAt(kMonday + 10 * kHour);
    game.preferences().setInt("tutDoneN", 0);
    resumeWithNewDay();
    EXPECT_TRUE(game.notifications().scheduled().empty());
}

TEST_F(Reminders, TwoResumesADayRebuildOnceAndAFinishedToiletWalkAllowsASecond) {
    homeAt(kMonday + 10 * kHour);
    resumeWithNewDay();
    const auto first = game.notifications().scheduled();
    ASSERT_FALSE(first.empty());
    game.pause();
    game.frame();
    game.resume();
    game.frame();
    // The same id means that the list was left alone; a rebuild gives its entries new ids.
    EXPECT_EQ(game.notifications().scheduled().front().id, first.front().id);

    // The finished walk permits one more rebuild on the same day and is used up by it, which is
    // why the flag is back at 0.
    BetweenScenesSave::Instance()->hasDoneToilet = 1;
    game.pause();
    game.frame();
    game.resume();
    game.frame();
    EXPECT_NE(game.notifications().scheduled().front().id, first.front().id);
    EXPECT_EQ(BetweenScenesSave::Instance()->hasDoneToilet, 0);
}

TEST_F(Reminders, ADueReminderIsShownWhileTheGameRuns) {
    homeAt(kMonday + 7 * kHour + 59 * 60'000);
    resumeWithNewDay();
    // 7:59 plus 61 s is 8:00:01, just past the reminder's time.
    game.advance(61);
    ASSERT_EQ(game.notifications().shown().size(), 1u);
    EXPECT_EQ(game.notifications().shown().front().notification.title, "Morning routine!");
    EXPECT_EQ(game.notifications().displayed().size(), 1u);
}

struct Retention : Reminders {
    // The previous start was Monday at 20:00.
    void returnAt(std::int64_t utc) {
        // Saved before the home starts, because the start compares it with the present time and
        // later replaces it.
        game.saveFile().saveLong("unixTimeRewardRetention", kMonday + 20 * kHour);
        homeAt(utc);
        // Past the four-second delay of the gift, and short of the extra second after which the
        // new start is saved.
        game.advance(4.5);
    }
};

TEST_F(Retention, TuesdayBeforeFourGivesNothing) {
    returnAt(kMonday + kDay + 15 * kHour);
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 0);
}

TEST_F(Retention, TuesdayAtFourGivesAFlowerFourSecondsLater) {
    game.saveFile().saveLong("unixTimeRewardRetention", kMonday + 20 * kHour);
    // Does not go through returnAt(), whose advance would already have given the gift; here the
    // state before the delay is checked as well.
    homeAt(kMonday + kDay + 16 * kHour);
    const int before = flowers();
    // Given by the reward window four seconds after the home's first frame.
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 0);
    EXPECT_TRUE(channel().isInvoking("giveRewardDelay"));
    game.advance(4);
    EXPECT_FALSE(channel().isInvoking("giveRewardDelay"));
    EXPECT_EQ(flowers(), before + 1);
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 1);
    // The start is kept a second after it, for the next visit.
    EXPECT_EQ(game.saveFile().loadLong("unixTimeRewardRetention", 0) / 60'000, nowMs() / 60'000);
}

// The gift follows the day and not the number claimed: this is the first claim, yet it is a
// butterfly and not the flower of Tuesday.
TEST_F(Retention, WednesdayAtFourGivesAButterfly) {
    returnAt(kMonday + 2 * kDay + 16 * kHour);
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 1);
    EXPECT_EQ(butterflies(), 1);
}

TEST_F(Retention, NeverAFourthGiftNorTwoADayNorOneOnAFirstStart) {
    // The same return that gives a butterfly above; the count of three already claimed is what
    // stops it.
    game.saveFile().saveInt(keys::retentionRewardClaimedInt, 3);
    returnAt(kMonday + 2 * kDay + 16 * kHour);
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 3);
}

TEST_F(Retention, NoTwoGiftsOnOneDay) {
    // 14 is the day of the month of this return, Wednesday 14 January, so today's gift counts as
    // given.
    game.saveFile().saveInt(keys::dayRewardSaved, 14);
    returnAt(kMonday + 2 * kDay + 16 * kHour);
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 0);
}

TEST_F(Retention, AFirstStartGivesNone) {
    homeAt(kMonday + 2 * kDay + 16 * kHour);
    game.advance(4.5);
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 0);
    // 12 is the fallback for a missing entry, so any other value shows that the first start was
    // recorded.
    EXPECT_NE(game.saveFile().loadLong("unixTimeRewardRetention", 12), 12);
}

} // namespace
} // namespace paw::test
