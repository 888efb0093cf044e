#include "tests/support/ScriptedRun.hpp"

#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// A need bar's value in a dump of the scene's objects.
double barValue(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["name"] == name && o.contains("value")) return o["value"];
        if (double v = barValue(o["children"], name); v >= 0) return v;
    }
    return -1;
}

// Two right arrows into the bedroom and the light switch; the app away for three hours, then the
// clock on by the rest of the sleep.
std::string sleepScript() {
    return firstRunGateScript() +
           "at 26 tap right\nat 27.5 tap right\nat 30 tap lightSwitchBtn\n"
           "at 36 pause\nat 36 clock +3h\nat 36.2 resume\nat 40 clock +1h\nat 46 quit\n";
}

TEST(CareCleanUpRun, LightsOutTheSleepFollowsTheClockAndThePetWakesRefreshed) {
    ScriptedRun run(sleepScript());
    run.pastTheTutorial();
    const double before = barValue(run.runUntil(29.9)["objects"], "energy_S");
    const auto away = run.runUntil(39);
    EXPECT_EQ(shownText(away["objects"], "textTime").substr(0, 5), "00:59");
    EXPECT_TRUE(shownInDump(away["objects"], "blanketSleep"));
    const auto awake = run.runUntil(45);
    EXPECT_FALSE(shownInDump(awake["objects"], "showTimeWind"));
    EXPECT_GT(barValue(awake["objects"], "energy_S"), before);
}

// The player comes back to an accident: each poop dragged left out of its strip drops into the bin.
std::string poopScript() {
    std::string s;
    for (int i = 1; i <= 10; ++i)
        s += "at " + std::to_string(24 + 3 * i) + " drag /AccidentPlayArea/poop" + std::to_string(i) +
             "/poopy 0.4 -250,0\n";
    return s + "at 62 quit\n";
}

TEST(CareCleanUpRun, TenPoopsDraggedIntoTheBinGiveElevenCoins) {
    ScriptedRun run(firstRunGateScript() + "at 30 quit\n");
    run.pastTheTutorial();
    run.runUntil(30);
    run.relaunch(poopScript(), std::nullopt);
    run.saveFile().saveInt("poopGame", 1);
    const auto dirty = run.runUntil(26);
    ASSERT_TRUE(shownInDump(dirty["objects"], "trashbin"));
    const int coinsBefore = std::stoi(shownText(dirty["objects"], "coinsTxt"));
    const auto clean = run.runUntil(61);
    EXPECT_FALSE(shownInDump(clean["objects"], "trashbin"));
    EXPECT_EQ(std::stoi(shownText(clean["objects"], "coinsTxt")), coinsBefore + 11);
}

// The mop taken from its rest right of the puddle, then rubbed to and fro over it; the seed draws the
// loo, not the poops, as the home opens.
constexpr std::uint64_t kLooSeed = 6;
std::string mopScript() {
    std::string s = "at 27 drag /looGame_NOFF/broomA/broomGrip 10 -367,101";
    for (int stroke = 0; stroke < 24; ++stroke)
        s += stroke % 2 ? " -324,101" : " -410,101";
    return s + "\nat 42 quit\n";
}

TEST(CareCleanUpRun, TheLooMoppedUpGivesElevenCoins) {
    ScriptedRun run(firstRunGateScript() + "at 30 quit\n");
    run.pastTheTutorial();
    run.runUntil(30);
    run.seed = kLooSeed;
    run.relaunch(mopScript(), std::nullopt);
    run.saveFile().saveInt("poopGame", 1);
    const auto dirty = run.runUntil(26);
    ASSERT_TRUE(shownInDump(dirty["objects"], "broomA"));
    EXPECT_FALSE(shownInDump(dirty["objects"], "trashbin"));
    const int coinsBefore = std::stoi(shownText(dirty["objects"], "coinsTxt"));
    const auto clean = run.runUntil(41);
    EXPECT_FALSE(shownInDump(clean["objects"], "looGame_NOFF"));
    EXPECT_EQ(std::stoi(shownText(clean["objects"], "coinsTxt")), coinsBefore + 11);
    EXPECT_EQ(run.saveFile().loadInt("looMopDoneOnce"), 1);
    EXPECT_EQ(run.saveFile().loadInt("poopGame"), 0);
}

} // namespace
} // namespace paw::test
