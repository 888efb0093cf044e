#include "tests/support/ScriptedRun.hpp"

#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// The first-run gate past the tutorial, after the welcome, then the home's menu, its breed button and the
// button under the carousel.
std::string script() {
    return firstRunGateScript() + "at 26 tap trippleButton\nat 27 tap DogChoiceBtnT\nat 31 tap buttonPlay\n";
}

TEST(BreedChoiceRun, TheNewlyUnlockedSecondBreedAsksToSignInBeforeItsDownload) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    run.saveFile().saveInt("currentxpbordercolli", 33750); // level 20
    run.saveFile().saveInt("bramzoGet", 1);
    const auto opened = run.runUntil(30.9);
    ASSERT_EQ(opened["scene"], "BreedChoice");
    EXPECT_EQ(shownText(opened["objects"], "caption"), "Download");
    EXPECT_EQ(shownText(opened["objects"], "ZaruSayText"),
              "Congratulations! Press the download button to adopt a Shiba Inu :)");
    EXPECT_FALSE(shownInDump(opened["objects"], "pleaseSignInDownload"));

    const auto pressed = run.runUntil(31.5);
    EXPECT_TRUE(shownInDump(pressed["objects"], "pleaseSignInDownload"));
    EXPECT_FALSE(shownInDump(pressed["objects"], "downloadWindow"));
    EXPECT_EQ(pressed["scene"], "BreedChoice");
}

} // namespace
} // namespace paw::test
