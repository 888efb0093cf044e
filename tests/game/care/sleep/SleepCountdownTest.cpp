/*
 * Checks the pet's sleep against the device clock: the start time is saved, and the time left and
 * the gains follow from it. Tests put the pet to sleep, move the clock by hours, let the countdown
 * tick and then read needs, light and state. Because only the start is stored, pauses and restarts
 * count as sleep, and both waking by poke and waking at the end reset it to 0.
 */
#include "tests/game/care/sleep/SleepFixture.hpp"

#include "game/care/sleep/showTimeLeft.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/device/Clock.hpp"

namespace paw::test {
namespace {

constexpr int kEnergy = 3, kFun = 4, kHygiene = 6;
constexpr double kHour = 3600;

using Sleep = SleepFixture;

TEST_F(Sleep, LightsOutDarkensTheRoomAndThePoseStartsTheCountdown) {
    toBedroom();
    EXPECT_TRUE(lampLit());
    ASSERT_TRUE(pressLight());
    EXPECT_EQ(hub().isLightOn(), 0);
    EXPECT_FALSE(asleep()) << "still lying down";
    EXPECT_TRUE(light().isGoingToSleepJustNow());
    EXPECT_GT(darkness(), 0.5f);
    EXPECT_FALSE(lampLit());
    const std::int64_t pressed = game.clock().utcSeconds();
    runUntil([this] { return asleep(); }, 4);
    const std::int64_t start = hub().getUnixTimeSleep();
    // The start is stamped when the pet reaches its pose, so it may be later than the press but
    // not later than now.
    EXPECT_GE(start, pressed);
    EXPECT_LE(start, game.clock().utcSeconds());
    EXPECT_EQ(game.saveFile().typeOf("sleepStartedAtbordercolli"), platform::SaveType::Long);
    game.advance(1.05);
    EXPECT_TRUE(world().find("/Canvas/showTimeWind")->activeInHierarchy());
    // Only hours and minutes are compared: after one tick 04:00:00 has become 03:59 and some
    // seconds, which vary with the frames.
    EXPECT_EQ(countdown().substr(0, 5), "03:59");
    EXPECT_GT(darkness(), 0.5f) << "still dark asleep";
    // In the dark the pet cannot be poked.
    EXPECT_FALSE(pet->activateBreedTouchS->sleepGeneral->activeSelf());
}

TEST_F(Sleep, AnOlderSavesThirtyTwoBitStartReadsAsBefore) {
    // This value is saved as a 32-bit integer, while the game now writes a long, so the reader has
    // to accept both types.
    game.saveFile().saveInt("sleepStartedAtbordercolli", 1768478400);
    EXPECT_EQ(hub().getUnixTimeSleep(), 1768478400);
    hub().saveUnixTimeSleep();
    EXPECT_EQ(hub().getUnixTimeSleep(), game.clock().utcSeconds());
}

TEST_F(Sleep, ClosedForThreeHoursAboutAnHourIsLeftWhenTheHomeOpensAgain) {
    fallAsleep();
    world().quit();
    game.restart();
    // The clock moves while the game is closed. Three of the four hours are gone, and the seconds
    // spent reaching home bring the rest just under one hour.
    game.clock().advance(3 * kHour);
    reachHome();
    pet = world().findObjectOfType<DogPlayLogic>();
    runUntil([this] { return world().find("/Canvas/showTimeWind") != nullptr; }, 5);
    game.advance(1.05);
    EXPECT_EQ(countdown().substr(0, 5), "00:59");
    EXPECT_EQ(hub().isLightOn(), 0);
    EXPECT_TRUE(world().find("/SleepItems/blanketSleep")->activeSelf());
}

TEST_F(Sleep, TwoPausesOfAnHourStillWakeThePetFourHoursAfterTheStart) {
    fallAsleep();
    const std::int64_t start = hub().getUnixTimeSleep();
    for (int i = 0; i < 2; ++i) {
        game.pause();
        game.clock().advance(kHour);
        game.resume();
        game.advance(1.05);
    }
    EXPECT_EQ(countdown().substr(0, 5), "01:59");
    // Jumps to two seconds before the end, measured from the saved start. After one tick the pet
    // must still sleep; the next 3.2 seconds cover the remaining second and the delayed wake-up.
    game.clock().advance(static_cast<double>(start + 4 * 3600 - game.clock().utcSeconds()) - 2);
    game.advance(1.05);
    EXPECT_TRUE(asleep());
    game.advance(3.2);
    EXPECT_FALSE(asleep());
}

TEST_F(Sleep, TheEndWakesThePetASecondLaterAndGivesTheFullGainsHalfASecondAfter) {
    chooseItems(22, 3);
    fallAsleep();
    needsAt(20);
    game.clock().advance(4 * kHour);
    // The pending call marks the moment the countdown has ended, so the one-second delay is timed
    // from there.
    runUntil([this] { return sleep().isInvoking("giveEnergySleptEnoughTime"); }, 1.1);
    game.advance(0.95);
    EXPECT_TRUE(asleep()) << "the wake-up follows the end a second later";
    game.advance(0.1);
    EXPECT_FALSE(asleep());
    EXPECT_EQ(hub().isLightOn(), 1);
    EXPECT_LT(darkness(), 0.01f);
    EXPECT_TRUE(lampLit());
    EXPECT_EQ(need(kEnergy), 20) << "the gains wait half a second";
    game.advance(0.5);
    EXPECT_EQ(need(kEnergy), 75);
    EXPECT_EQ(need(kHygiene), 25);
    EXPECT_EQ(need(kFun), 22);
    EXPECT_EQ(hub().getUnixTimeSleep(), 0);
}

TEST_F(Sleep, PokedAwakeAfterAnHourGivesAQuarterOfEachItem) {
    fallAsleep();
    needsAt(20);
    later(kHour);
    ASSERT_TRUE(pressLight());
    EXPECT_TRUE(asleep()) << "the light alone does not wake the pet";
    ASSERT_TRUE(pet->activateBreedTouchS->sleepGeneral->activeSelf());
    // Waking is random, but four pokes are enough, so the loop is bounded and stops as soon as the
    // pet is up.
    for (int i = 0; i < 4 && asleep(); ++i)
        poke().wakeUp();
    EXPECT_FALSE(asleep());
    // Blanket 20: 20 x 0.25 = 5; mask 1: 11 x 0.25 = 2.75, rounded to 3.
    EXPECT_EQ(need(kEnergy), 28);
    EXPECT_EQ(hub().getUnixTimeSleep(), 0);
}

TEST_F(Sleep, AClockSetBackBeforeTheStartGivesNoFreeGains) {
    fallAsleep();
    needsAt(20);
    later(-2 * kHour);
    // Elapsed time would be negative here. It is held at zero, so the countdown shows the full
    // four hours, the slept share is 0 and energy stays at 20.
    EXPECT_EQ(countdown(), "04:00:00");
    EXPECT_EQ(sleep().getPercentageSleep(), 0);
    ASSERT_TRUE(pressLight());
    for (int i = 0; i < 4 && asleep(); ++i)
        poke().wakeUp();
    EXPECT_FALSE(asleep());
    EXPECT_EQ(need(kEnergy), 20);
}

TEST_F(Sleep, ANothingLongSleepCountsAsDone) {
    // Set before the pet falls asleep, so the countdown starts with nothing left and the pet wakes
    // after the usual second.
    sleep().secondsToCountFrom = 0;
    fallAsleep();
    game.advance(1.6);
    EXPECT_FALSE(asleep());
}

// 9000 seconds is 2 x 3600 + 30 x 60, shown as 02:30:00. Hours keep two digits even when they are
// zero.
TEST(ShowTimeLeft, ReadsHoursMinutesAndSecondsWithTwoDigits) {
    for (auto [seconds, shown] : {std::pair{9000, "02:30:00"}, std::pair{65, "00:01:05"},
                                  std::pair{14400, "04:00:00"}, std::pair{0, "00:00:00"}})
        EXPECT_EQ(showTimeLeft::formatHms(seconds), shown) << seconds;
}

} // namespace
} // namespace paw::test
