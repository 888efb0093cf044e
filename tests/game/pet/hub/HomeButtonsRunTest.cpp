#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// The first-run gate (age 6, terms accepted), then the living room's menu and its locked parrot.
std::string script() {
    return firstRunGateScript() +
           "at 20 tap ActionButton\nat 21 tap parrotGameB_7\nat 22 tap ActionButton\nat 23 quit\n";
}

TEST(HomeButtonsRun, TheActionButtonOpensTheLivingRoomMenuAndTheParrotIsLocked) {
    ScriptedRun run(script());
    const auto beforeMenu = run.runUntil(19.9);
    ASSERT_EQ(beforeMenu["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(beforeMenu["objects"], "ActionButton"));
    EXPECT_FALSE(shownInDump(beforeMenu["objects"], "parrotGameB_7"));

    const auto open = run.runUntil(20.5);
    for (const char* button : {"secretsShowBtn", "FortuneB_5", "parrotGameB_7", "BoneB_4", "CatB_4",
                               "WriteTalkB", "achivementsBtn"})
        EXPECT_TRUE(shownInDump(open["objects"], button)) << button;
    EXPECT_FALSE(shownInDump(open["objects"], "FoodB_2")) << "the kitchen's stay hidden";

    const auto locked = run.runUntil(21.5);
    EXPECT_TRUE(shownInDump(locked["objects"], "LockedFeature_NOFF"));

    const auto closing = run.runUntil(22.1);
    EXPECT_TRUE(shownInDump(closing["objects"], "parrotGameB_7")) << "shown while the menu closes";
    const auto closed = run.runUntil(22.6);
    EXPECT_FALSE(shownInDump(closed["objects"], "parrotGameB_7")) << "hidden after the closing length";
    EXPECT_FALSE(shownInDump(closed["objects"], "secretsShowBtn"));
}

} // namespace
} // namespace paw::test
