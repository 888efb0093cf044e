/*
 * Opens the daily routine window, works its three time slots through their click handlers and
 * confirms. The results are read from the slot texts, the stored times and switches, the
 * "missedDisc" marks and the scheduled notifications. What a confirm does depends on the clock, so
 * tests about missed routines set the time just before it. Storage outlives the window, which lets
 * a test reopen it and see what came back.
 */
#include "tests/game/rewards/timed/TimedRewardsFixture.hpp"

#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/reminders/SelectorLogicSchedule.hpp"
#include "game/rewards/reminders/selectHourLerp.hpp"
#include "platform/notifications/HeadlessNotifications.hpp"

namespace paw::test {
namespace {

constexpr std::int64_t kHour = 3'600'000;
// Thursday 15 January 2026 at midnight, UTC.
constexpr std::int64_t kThursday = 1'768'435'200'000;

struct Schedule : TimedRewardsFixture {
    engine::GameObject& window() { return under("Schedule_NOFF"); }
    SelectorLogicSchedule& logic() { return *window().getComponent<SelectorLogicSchedule>(); }
    // 1 is the morning and 2 the midday slot; any other number gives the evening.
    selectHourLerp& slot(int n) {
        return n == 1 ? *logic().morningGet : n == 2 ? *logic().middayGet : *logic().eveningGet;
    }
    void open() {
        window().setActive(true);
        game.frame();
    }
    void at(int hour, int minute) {
        game.clock().setUtcMilliseconds(kThursday + hour * kHour + minute * 60'000);
    }
    int missed(int n) { return game.preferences().getInt("missedDisc" + std::to_string(n), 0); }
    void clearMissed() {
        for (int n = 1; n <= 3; ++n)
            game.preferences().setInt("missedDisc" + std::to_string(n), 0);
    }
};

TEST_F(Schedule, AFreshInstallShowsEightAndSixOClockAllOn) {
    ASSERT_TRUE(world().find("disciplineBtn"));
    game.tap("disciplineBtn");
    ASSERT_TRUE(window().activeSelf());
    EXPECT_EQ(slot(1).A0->text(), "8:00");
    EXPECT_EQ(slot(2).A0->text(), "18:00");
    EXPECT_EQ(slot(3).A0->text(), "18:00");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(slot(n).onOffTxt->text(), "On") << n;
    EXPECT_EQ(logic().titleText->text(), "*Daily Routine*");
}

// At 19:00 the default times of 8:00, 18:00 and 18:00 all count as missed. At 18:30 the evening
// slot is half an hour past and not yet marked, while the morning is.
TEST_F(Schedule, ConfirmingLateMarksTheMissedRoutines) {
    open();
    at(19, 0);
    logic().onClickSetLogic();
    EXPECT_EQ(missed(1) + missed(2) + missed(3), 3);

    // Without this the marks of the first confirm would still stand and hide what the second one
    // does.
    clearMissed();
    open();
    at(18, 30);
    logic().onClickSetLogic();
    EXPECT_EQ(missed(3), 0);
    EXPECT_EQ(missed(1), 1);
}

TEST_F(Schedule, TheSavedTimesAndSwitchesComeBackAndAConfirmKeepsThem) {
    // Half past midnight, so hour 0 has to survive as a real time and not be replaced by the
    // default 8:00.
    ReturnInfo::saveScheduleTime(1, 0, 30);
    open();
    EXPECT_EQ(slot(1).A0->text(), "0:30");
    slot(3).onClickScheduleOnOff();
    EXPECT_EQ(slot(3).onOffTxt->text(), "Off");
    logic().onClickSetLogic();
    game.advance(1);
    open();
    EXPECT_EQ(slot(1).A0->text(), "0:30");
    EXPECT_EQ(slot(3).isScheduleOn, 0);
    // Confirms without touching a slot: what the window loaded must be written back unchanged, the
    // switched-off evening included.
    logic().onClickSetLogic();
    EXPECT_EQ(ReturnInfo::getScheduleOnOf(3), 0);
    EXPECT_EQ(ReturnInfo::getScheduleTimeHours(1), 0);
    EXPECT_EQ(ReturnInfo::getScheduleTimeMinutes(1), 30);
    for (const auto& e : game.notifications().scheduled())
        EXPECT_NE(e.notification.title, "Evening routine!");
}

TEST_F(Schedule, AHeldArrowStopsAtTheTopOfTheRange) {
    open();
    selectHourLerp& evening = slot(3);
    // Far more clicks than the range has steps, so the time has to stop at 23:00 instead of
    // wrapping round.
    for (int i = 0; i < 2000; ++i)
        evening.onClickRight();
    EXPECT_EQ(evening.A0->text(), "23:00");
    evening.onPointerDownLeft();
    game.advance(0.5);
    evening.onPointerUpCancelRepeat();
    // A copy of the text at release; half a second later it must be the same, or the repeat was
    // not cancelled.
    const std::string held = evening.A0->text();
    EXPECT_NE(held, "23:00");
    game.advance(0.5);
    EXPECT_EQ(evening.A0->text(), held);
}

TEST_F(Schedule, TheConfirmIsIgnoredInTheTutorialButAtItsOwnStep) {
    open();
    StartTutorial& tutorial = lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet();
    DogPlayLogic::tutorialRunning = true;
    tutorial.tutorialPositions(105);
    // Moves the time off 8:00 first. If the confirm went through, the stored minutes would no
    // longer be 0.
    slot(1).onClickRight();
    // Goes through the button's own handler, where the tutorial is taken into account; the other
    // tests call onClickSetLogic() directly.
    logic().onClickButtonSet();
    EXPECT_EQ(ReturnInfo::getScheduleTimeMinutes(1), 0);
    // The flag is static and would stay on for the tests that follow.
    DogPlayLogic::tutorialRunning = false;
}

TEST_F(Schedule, TheFirstConfirmAddsTheMissingYouNote) {
    at(10, 0);
    open();
    logic().onClickSetLogic();
    int notes = 0;
    for (const auto& e : game.notifications().scheduled())
        notes += e.notification.title == "!-🐕-!";
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(game.preferences().getInt("hasSetSchedBefore"), 1);
}

} // namespace
} // namespace paw::test
