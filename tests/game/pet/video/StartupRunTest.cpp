/*
 * Plays whole sessions from a timed script and judges them by JSON dumps of the game's state. Each
 * runUntil gives the state at a script time; petFrame then searches its object tree for the pet's
 * video frame, and played looks up a clip among the sounds so far. Frame ranges tell which segment
 * the pet is showing.
 */
#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace paw::test {
namespace {

constexpr const char* kBox = "NewPetGiftBox(Clone)";

// The frame the pet's video surface shows, -1 while it is hidden.
int petFrame(const nlohmann::ordered_json& objects) {
    for (const auto& o : objects) {
        if (o["name"] == "Background_NOFF" && o.contains("videoFrame"))
            return o["active"] == true ? o["videoFrame"].get<int>() : -1;
        // A subtree without a visible pet yields -1, so the search goes on with the next sibling.
        if (int f = petFrame(o["children"]); f >= 0) return f;
    }
    return -1;
}

bool played(const nlohmann::ordered_json& state, std::string_view clip) {
    const auto& sounds = state["soundsPlayed"];
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// A new player through the gate: the intro, then the gift box, tapped open once it has landed.
TEST(StartupRun, ANewPlayerTapsTheGiftBoxOpenAndThePetIdles) {
    std::string script = firstRunGateScript();
    // Four taps, half a second apart, begin just after the 39.9 dump that must show the box.
    for (double at : {40.0, 40.5, 41.0, 41.5})
        script += "at " + std::to_string(at) + " tap " + kBox + "\n";
    ScriptedRun run(script + "at 52 quit\n");
    const auto intro = run.runUntil(30);
    ASSERT_EQ(intro["scene"], "MainActivity");
    EXPECT_TRUE(played(intro, "carintro"));
    EXPECT_EQ(petFrame(intro["objects"]), -1) << "the pet waits in its box";
    const auto landed = run.runUntil(39.9);
    ASSERT_TRUE(shownInDump(landed["objects"], kBox));
    EXPECT_FALSE(played(landed, "ftimebravo"));

    const auto opened = run.runUntil(51);
    EXPECT_TRUE(played(opened, "ftimebravo"));
    EXPECT_FALSE(shownInDump(opened["objects"], "look")) << "the opened box is gone";
    const int frame = petFrame(opened["objects"]);
    EXPECT_GE(frame, 6);
    constexpr int headTouchFrom = 1285, headTouchTo = 1311;
    // The numbers from 1074 to 1284 belong to neither accepted range, so a pet in another reaction
    // fails here.
    EXPECT_TRUE(frame <= 1073 || (frame >= headTouchFrom && frame <= headTouchTo))
        << "the pet welcomes its new owner, idles or shows the tutorial's head touch: " << frame;
}

// A returning player: the home opens with the welcome, which is then marked said.
TEST(StartupRun, AReturningPlayerIsWelcomed) {
    ScriptedRun run(firstRunGateScript() + "at 30 quit\n");
    run.pastTheTutorial();
    bool welcomed = false;
    // The welcome runs from frame 940 to 1073, over five seconds at about 24 frames a second, so
    // looks half a second apart cannot step over it.
    for (double at = 19; at < ScriptedRun::homeIdleAt && !welcomed; at += 0.5) {
        const int frame = petFrame(run.runUntil(at)["objects"]);
        welcomed = frame >= 940 && frame <= 1073;
    }
    EXPECT_TRUE(welcomed);
    // The default of 1 makes a missing key fail: the game must have stored the 0 itself.
    EXPECT_EQ(run.preferences().getInt(keys::welcome, 1), 0);
    const int idle = petFrame(run.runUntil(29)["objects"]);
    EXPECT_GE(idle, 6);
    EXPECT_LE(idle, 626);
}

} // namespace
} // namespace paw::test
