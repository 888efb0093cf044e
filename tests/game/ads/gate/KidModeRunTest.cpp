#include "tests/support/ScriptedRun.hpp"

#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>
#include <string>

namespace paw::test {
namespace {

// Past the first-run gate, four right arrows into the player's own room, whose menu opens by
// itself, the kid-mode button, then five quick taps on the exit button.
std::string script() {
    std::string s = firstRunGateScript();
    for (int i = 0; i < 4; ++i)
        s += fmt::format("at {:.1f} tap right\n", ScriptedRun::homeIdleAt + 1.5 * i);
    s += "at 32.5 tap kidMode_Btn\n";
    for (int i = 0; i < 5; ++i)
        s += fmt::format("at {:.1f} tap KidModeBackBtn\n", 34 + 0.5 * i);
    return s + "at 40 quit\n";
}

TEST(KidModeRun, AReturningPlayerEntersKidModeAndFiveTapsBringTheHomeBack) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    // The day's picture is on the device, so the home shows the puzzle button.
    std::ofstream(run.dataDir() / "pot.jpg") << "picture";
    run.saveFile().saveString("puzzleImage", (run.dataDir() / "pot.jpg").string());
    run.saveFile().saveInt("puzzleVersion", 1);
    run.saveFile().saveInt("puzzleDownload1", 1);
    const auto yourRoom = run.runUntil(32.4);
    ASSERT_EQ(yourRoom["scene"], "MainActivity");
    ASSERT_TRUE(shownInDump(yourRoom["objects"], "kidMode_Btn"));
    ASSERT_TRUE(shownInDump(yourRoom["objects"], "puzzleBtn"));

    const auto kid = run.runUntil(33.5);
    EXPECT_TRUE(shownInDump(kid["objects"], "enableKidModeCanvas"));
    EXPECT_TRUE(shownInDump(kid["objects"], "TopWallKIDZ_NOFF"));
    EXPECT_EQ(shownText(kid["objects"], "noticePro"), "Child mode running :)");
    for (const char* hidden : {"ActionButton", "SpeakButton", "cameraBtn", "dailyRewardBtn", "puzzleBtn"})
        EXPECT_FALSE(shownInDump(kid["objects"], hidden)) << hidden;

    const auto counting = run.runUntil(35.8);
    EXPECT_EQ(shownText(counting["objects"], "textToasty"), "Click 1 more times to exit Child mode");

    const auto back = run.runUntil(36.5);
    EXPECT_FALSE(shownInDump(back["objects"], "enableKidModeCanvas"));
    for (const char* button : {"ActionButton", "SpeakButton", "cameraBtn", "dailyRewardBtn"})
        EXPECT_TRUE(shownInDump(back["objects"], button)) << button;
    EXPECT_TRUE(shownInDump(run.runUntil(39)["objects"], "puzzleBtn"));
}

} // namespace
} // namespace paw::test
