#include "tests/game/talk/TalkFixture.hpp"
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// A machine without a recogniser: the talk button opens the typed box, and a hello typed after
// closing the how-to-talk notice gets the pet's greeting in the cloud; while the box is open the pet
// takes no touches.
TEST(TypedTalkRun, TheTalkButtonOpensTheBoxAndATypedHelloIsGreeted) {
    ScriptedRun run(firstRunGateScript() + "at 26 tap SpeakButton\nat 26.6 tap CloseBtnHtoS\nat 27 text "
                                           "hello\nat 27.5 key return\nat 30 quit\n");
    run.pastTheTutorial();
    EXPECT_TRUE(shownInDump(run.runUntil(25.5)["objects"], "touchDisable"));
    const auto open = run.runUntil(26.5);
    EXPECT_TRUE(shownInDump(open["objects"], "writeStuff"));
    EXPECT_FALSE(shownInDump(open["objects"], "touchDisable"));
    EXPECT_TRUE(shownInDump(open["objects"], "howToTalk_NOFF"));
    const auto replied = run.runUntil(29);
    const std::string cloud = shownText(replied["objects"], "DogSayText");
    EXPECT_TRUE(isLineOf("hellohi", cloud)) << cloud;
}

// Bytes that are no UTF-8 typed into the box: the box and the pet's answer show them as U+FFFD,
// and the dump the runner prints stays JSON.
TEST(TypedTalkRun, BytesThatAreNoUtf8AreTypedAsReplacementCharacters) {
    ScriptedRun run(firstRunGateScript() + "at 26 tap SpeakButton\nat 26.6 tap CloseBtnHtoS\nat 27 text "
                                           "hel\xFFlo \xC3\nat 29 quit\n");
    run.pastTheTutorial();
    const auto typed = run.runUntil(28);
    std::string dump;
    ASSERT_NO_THROW(dump = typed.dump());
    EXPECT_NE(dump.find("hel\xEF\xBF\xBDlo \xEF\xBF\xBD"), std::string::npos);
}

} // namespace
} // namespace paw::test
