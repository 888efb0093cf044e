#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// The first-run gate (age 6, terms accepted), then the living room's menu and its locked parrot.
std::string script() {
    return firstRunGateScript() +
           "at 26 tap ActionButton\nat 27 tap parrotGameB_7\nat 28 tap ActionButton\nat 29 quit\n";
}

TEST(HomeButtonsRun, TheActionButtonOpensTheLivingRoomMenuAndTheParrotIsLocked) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    const auto beforeMenu = run.runUntil(ScriptedRun::homeIdleAt - 0.1);
    ASSERT_EQ(beforeMenu["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(beforeMenu["objects"], "ActionButton"));
    // The welcome's end shows the hub's own buttons again; those in a closed menu stay in it.
    for (const char* button : {"parrotGameB_7", "WriteTalkB", "PlayGamesB", "InviteWalkBtn", "SendGiftBtn"})
        EXPECT_FALSE(shownInDump(beforeMenu["objects"], button)) << button;

    const auto open = run.runUntil(26.5);
    for (const char* button : {"secretsShowBtn", "FortuneB_5", "parrotGameB_7", "BoneB_4", "CatB_4",
                               "WriteTalkB", "achivementsBtn"})
        EXPECT_TRUE(shownInDump(open["objects"], button)) << button;
    EXPECT_FALSE(shownInDump(open["objects"], "FoodB_2")) << "the kitchen's stay hidden";

    const auto locked = run.runUntil(27.5);
    EXPECT_TRUE(shownInDump(locked["objects"], "LockedFeature_NOFF"));

    const auto closing = run.runUntil(28.1);
    EXPECT_TRUE(shownInDump(closing["objects"], "parrotGameB_7")) << "shown while the menu closes";
    const auto closed = run.runUntil(28.6);
    EXPECT_FALSE(shownInDump(closed["objects"], "parrotGameB_7")) << "hidden after the closing length";
    EXPECT_FALSE(shownInDump(closed["objects"], "secretsShowBtn"));
}

} // namespace
} // namespace paw::test
