/*
 * Checks what pausing, resuming, quitting and restarting leave in the save file and the
 * preferences, by moving the clock before a step and reading the stored values back.
 */
#include "tests/game/top/lifecycle/NewDayFixture.hpp"

#include "game/core/lifecycle/SingletonClassLifecycle.hpp"

namespace paw::test {
namespace {

TEST_F(NewDayFixture, PauseAndResumeEachStampTheTime) {
    reachHome();
    setClock("2026-01-15T13:00:00Z");
    game.pause();
    game.frame();
    // parseUtc gives milliseconds and the stored stamp is in seconds, hence the division by 1000.
    EXPECT_EQ(save().loadLong("pauseUnixTime"), *platform::Clock::parseUtc("2026-01-15T13:00:00Z") / 1000);
    setClock("2026-01-15T14:00:00Z");
    game.resume();
    game.frame();
    EXPECT_EQ(save().loadLong("pauseUnixTime"), *platform::Clock::parseUtc("2026-01-15T14:00:00Z") / 1000);
}

TEST_F(NewDayFixture, QuitStoresTheExitDayAndTeardownCountsTheRun) {
    reachHome();
    game.preferences().setInt("opened", 4);
    setClock("2026-02-03T12:00:00Z");
    world().quit();
    game.frame();
    // 3 February is day 34 of the year: 31 days of January plus 3.
    EXPECT_EQ(game.preferences().getInt("dayOnExit"), 34);
    EXPECT_EQ(game.preferences().getInt("welcome"), 1);
    game.restart();
    EXPECT_EQ(game.preferences().getInt("opened"), 5);
    EXPECT_EQ(game.saveFile().loadInt("fortuneQ", -1), 0);
}

} // namespace
} // namespace paw::test
