/*
 * Moves the clock through the day and checks when the morning routine (1) and the evening routine
 * (3) open, start or count as missed. isInTimeRange does more than answer: it also starts the
 * polling and books the misses, so the tests call it first and read the marks afterwards.
 * shouldStartDisciplineGame and setForDisciplineChoice add the conditions on the player and the
 * pet. Marks are kept in the preferences and the save, and the running routine in static fields of
 * SingletonClassLifecycle.
 */
#include "tests/game/care/HomePanelFixture.hpp"

#include "engine/math/Random.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/minigames/timedTaskLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/sponsorshipLogic.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

constexpr std::int64_t kDay = 1768435200; // 2026-01-15 00:00 UTC, the fixture's zone
constexpr int kLevelTwoXp = 250;

// The home on a clock set to the minute; the routines read the local hour and minute.
struct Routines : HomePanelFixture {
    disciplineTimeGames& routines() { return *game.world().findObjectOfType<disciplineTimeGames>(); }
    void at(int hour, int minute) {
        // Seconds since the epoch, then milliseconds: 8:45 is 31,500 s past midnight. kDay is 64
        // bits wide, so the product does not overflow.
        game.clock().setUtcMilliseconds((kDay + hour * 3600 + minute * 60) * 1000);
    }
    int missed(int routine) { return game.preferences().getInt("missedDisc" + std::to_string(routine)); }
    int accident() { return game.saveFile().loadInt("poopGame"); }
    // A booked miss stays stored, so without this one case would show up in the next.
    void clearMarks() {
        for (int n : {1, 3})
            game.preferences().setInt("missedDisc" + std::to_string(n), 0);
        game.saveFile().saveInt("poopGame", 0);
    }
    void readyToStart() {
        game.saveFile().saveInt("currentxpbordercolli", kLevelTwoXp);
        game.saveFile().saveInt("firstHarvest", 1);
    }
    bool timerShown() { return routines().timerBtnShow->activeSelf(); }
};

TEST_F(Routines, TheMorningWindowRunsFromEightForFortyFiveMinutesThenIsMissed) {
    struct Case {
        int hour, minute;
        bool inWindow, polled, missed;
    };
    // Polling begins ten minutes ahead, at 7:50. 8:45 is already out of the window but not yet
    // missed; the miss is booked from 8:46.
    for (const Case& c : {Case{7, 49, false, false, false}, Case{7, 50, false, true, false},
                          Case{8, 0, true, false, false}, Case{8, 44, true, false, false},
                          Case{8, 45, false, false, false}, Case{8, 46, false, false, true}}) {
        clearMarks();
        at(c.hour, c.minute);
        EXPECT_EQ(routines().isInTimeRange(), c.inWindow) << c.hour << ":" << c.minute;
        EXPECT_EQ(routines().isInvoking("checkIfAlreadyStarted"), c.polled) << c.hour << ":" << c.minute;
        EXPECT_EQ(missed(1), c.missed ? 1 : 0) << c.hour << ":" << c.minute;
        EXPECT_EQ(accident(), c.missed ? 1 : 0) << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(missed(3), 0);
}

TEST_F(Routines, AStoredMidnightIsMidnightAndOnlyAMissingHourIsTheDefault) {
    EXPECT_EQ(ReturnInfo::getScheduleTimeHours(1), 8);
    EXPECT_EQ(ReturnInfo::getScheduleTimeHours(3), 18);
    // Zero is a real hour here, so the lookup has to tell a stored 0 from a missing key and not
    // fall back to 8.
    game.preferences().setInt("scheduleTimeHours1", 0);
    EXPECT_EQ(ReturnInfo::getScheduleTimeHours(1), 0);
    // The window moves with the stored hour, so ten past midnight is now inside it.
    at(0, 10);
    clearMarks();
    EXPECT_TRUE(routines().isInTimeRange());
    EXPECT_EQ(routines().timeFrameMiniGame, 1);
}

TEST_F(Routines, TheEveningWindowAsksForALongerWalk) {
    // The length of the walk is drawn at random. Twenty fixed seeds try the range of 4 to 6 and
    // give the same draws on every run.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        clearMarks();
        game.saveFile().saveInt("RoutineDone1", 1);
        at(18, 5);
        ASSERT_TRUE(routines().isInTimeRange());
        EXPECT_EQ(SingletonClassLifecycle::timedTaskRunning, 3);
        EXPECT_GE(SingletonClassLifecycle::disciplineTimeTo, 4);
        EXPECT_LE(SingletonClassLifecycle::disciplineTimeTo, 6);
    }
}

TEST_F(Routines, AtLevelOneMissesAreBookedButNoRoutineStarts) {
    // The flower is there but the experience is not set, so the level is all that holds the
    // routine back.
    game.saveFile().saveInt("firstHarvest", 1);
    at(8, 10);
    EXPECT_FALSE(routines().shouldStartDisciplineGame());
    // An hour later the window has passed: the refusal is the same, but the miss is booked.
    at(9, 0);
    EXPECT_FALSE(routines().shouldStartDisciplineGame());
    EXPECT_EQ(missed(1), 1);
}

TEST_F(Routines, NoRoutineStartsWhileASponsorVisits) {
    readyToStart();
    at(8, 10);
    ASSERT_TRUE(routines().shouldStartDisciplineGame());
    sponsorshipLogic& visit = *routines().dogPlayLogicS->randomEventsLogicS->sponsorshipLogicS;
    visit.testSponsorhip();
    EXPECT_FALSE(routines().shouldStartDisciplineGame());
    // Only the plane changes between the checks, so it alone decides whether the routine may
    // start.
    visit.plane_NOFF->setActive(false);
    EXPECT_TRUE(routines().shouldStartDisciplineGame());
}

TEST_F(Routines, ASleepingPetNoFlowerOrAPendingLevelUpHoldARoutineBack) {
    readyToStart();
    at(8, 10);
    // Shows that nothing else stands in the way. Each hindrance below is lifted before the next is
    // set; left in place, it would hide whether the next one works.
    ASSERT_TRUE(routines().shouldStartDisciplineGame());
    hub().saveStatesPet(1, 1);
    // The button keeps its last state, so the choice has to be made again after each change.
    routines().setForDisciplineChoice();
    EXPECT_FALSE(timerShown()) << "asleep";
    hub().saveStatesPet(1, 0);
    GameManager::Instance()->newLevel = 2;
    routines().setForDisciplineChoice();
    EXPECT_FALSE(timerShown()) << "a level-up waits";
    GameManager::Instance()->newLevel = 0;
    game.saveFile().remove("firstHarvest");
    routines().setForDisciplineChoice();
    EXPECT_FALSE(timerShown()) << "no flower yet";
    game.saveFile().saveInt("firstHarvest", 1);
    routines().setForDisciplineChoice();
    EXPECT_TRUE(timerShown());
    game.frame();
    // The timer starts from the full 45 minutes, not from the 35 left of the window at 8:10.
    EXPECT_EQ(game.text("timerText"), "45");
    game.advance(60);
    EXPECT_EQ(game.text("timerText"), "44");
}

TEST_F(Routines, CancellingTheEveningAlsoMarksTheMorningAndReloadsTheHome) {
    at(18, 10);
    ASSERT_TRUE(routines().isInTimeRange());
    routines().timedTaskLogicS->onCancelTaskDo();
    EXPECT_EQ(missed(1), 1);
    EXPECT_EQ(missed(3), 1);
    EXPECT_EQ(accident(), 1);
    EXPECT_EQ(SingletonClassLifecycle::timeToCountDiscInt, 0);
    // The reference turns empty when its object is destroyed, which is how the reload shows below.
    // It has to be taken before the clock moves on.
    const engine::Ref<disciplineTimeGames> before = &routines();
    game.advance(2);
    EXPECT_FALSE(before) << "the home was loaded again";
    EXPECT_EQ(game.world().activeSceneName(), sceneNames::MainActivity);
}

} // namespace
} // namespace paw::test
