/*
 * Checks the `TestGame` harness itself: tapping by name or path, moving time by hand, and
 * restarting on the same data folder. Each test builds its own game, so no state passes between
 * them.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/Time.hpp"
#include "tests/app/UiProbe.hpp"
#include "tests/support/CapturedLog.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

TEST(TestGameTest, TapsButtonsByNameAndPathAndReadsTexts) {
    TestGame game;
    int clicks = 0;
    game.world().registerScene("Probe", [&clicks](engine::World& world) {
        engine::Button& play = addButtonCanvas(world, "Play");
        play.onClick().addListener(play, [&clicks] { ++clicks; });
    });
    game.loadScene("Probe");
    EXPECT_TRUE(game.tap("Play"));
    EXPECT_TRUE(game.tap("/Canvas/Play"));
    // One click for each way of naming the button, so both taps reached the same listener.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(game.text("/Canvas/Play/Label"), "Play");

    CapturedLog log;
    EXPECT_FALSE(game.tap("Nowhere"));
    EXPECT_TRUE(log.contains("HeadlessGame.tap: no active object 'Nowhere'"));
}

TEST(TestGameTest, AdvanceMovesGameTimeAndTheDeviceClockTogether) {
    // 23:59 UTC plus 60 minutes is 00:59 on 1 January, so the local date is already in the next
    // year.
    TestGame game({.clock = "2026-12-31T23:59:00Z", .utcOffsetMinutes = 60});
    game.loadScene("SplashyFirstAsyncB");
    EXPECT_EQ(game.clock().localDateText(), "2027-01-01");
    game.advance(2);
    EXPECT_NEAR(engine::Time::time(), 2 + 1.0 / 60, 1e-4) << "the loading frame and two seconds";
    EXPECT_EQ(game.clock().utcSeconds() % 60, 2);
}

TEST(TestGameTest, RestartKeepsWhatWasSavedAndTheClock) {
    std::filesystem::path folder;
    {
        // The inner scope destroys the game, which lets the folder's removal be checked
        // afterwards.
        TestGame game;
        folder = game.dataDir();
        game.saveFile().saveInt("Coins", 30);
        game.preferences().setInt("Saved", 1);
        game.preferences().save();
        // Set after `save()`, so it exists only in memory when the restart comes.
        game.preferences().setInt("Unsaved", 1);
        game.advance(90);
        const auto before = game.clock().utcMilliseconds();

        game.restart();
        EXPECT_EQ(game.dataDir(), folder);
        EXPECT_EQ(game.saveFile().loadInt("Coins"), 30);
        EXPECT_EQ(game.preferences().getInt("Saved"), 1);
        EXPECT_FALSE(game.preferences().hasKey("Unsaved")) << "restart is a stop, not a quit";
        EXPECT_EQ(game.clock().utcMilliseconds(), before);
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the data folder goes with the game";
}

} // namespace
} // namespace paw::test
