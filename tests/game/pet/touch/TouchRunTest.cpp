/*
 * Plays a timed script of taps through the app and checks dumps of the object tree at rising
 * moments, each set just before or after a scripted step.
 */
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr const char* kHead = "/Video_LOGIC/touchDisable/BorderCollie/Head";

// Searches depth first and returns the first match, or -1 if there is none, so a frame of 0 still
// counts as found. Objects need "name" and "children", since operator[] on a const json cannot add
// a missing key.
int petFrame(const nlohmann::ordered_json& objects) {
    for (const auto& o : objects) {
        if (o["name"] == "Background_NOFF" && o.contains("videoFrame")) return o["videoFrame"];
        if (int f = petFrame(o["children"]); f >= 0) return f;
    }
    return -1;
}

// Past the first-run gate, three head taps with the pet idle again between them, two right
// arrows into the bedroom and the light switch.
std::string script() {
    std::string s = firstRunGateScript();
    for (double at : {26.0, 29.0, 32.0})
        s += "at " + std::to_string(at) + " tap " + kHead + "\n";
    return s + "at 34 tap right\nat 35.5 tap right\nat 38 tap lightSwitchBtn\nat 46 quit\n";
}

TEST(TouchRun, ThreeHeadTapsShowTheBulbAndTheLightPutsThePetToSleepOnItsPose) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    ASSERT_EQ(run.runUntil(ScriptedRun::homeIdleAt - 0.1)["scene"], "MainActivity");
    // Taps fall at 26, 29 and 32, so 31.9 sees two of them and 33.9 all three, still ahead of the
    // first arrow at 34.
    EXPECT_FALSE(shownInDump(run.runUntil(31.9)["objects"], "lightBulb"));
    EXPECT_TRUE(shownInDump(run.runUntil(33.9)["objects"], "lightBulb"));
    const auto bedroom = run.runUntil(37.9);
    EXPECT_EQ(shownText(bedroom["objects"], "HouseText"), "Bedroom");
    EXPECT_FALSE(shownInDump(bedroom["objects"], "lightBulb")) << "the room change puts the bulb away";

    const auto asleep = run.runUntil(41);
    EXPECT_FALSE(shownInDump(asleep["objects"], "sleepGeneral")) << "no poking in the dark";
    EXPECT_FALSE(shownInDump(asleep["objects"], "BorderCollie"));
    EXPECT_FALSE(shownInDump(asleep["objects"], "ShibaInu"));
    EXPECT_FALSE(shownInDump(asleep["objects"], "bodyTouchGeneral"));
    EXPECT_EQ(petFrame(asleep["objects"]), 1368);
    // The same frame three seconds later shows that the video stands still.
    EXPECT_EQ(petFrame(run.runUntil(44)["objects"]), 1368) << "paused on the pose";
}

} // namespace
} // namespace paw::test
