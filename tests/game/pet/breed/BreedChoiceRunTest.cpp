#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <sstream>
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

// The layout check's findings but those of the carousel, whose neighbours' names reach past the
// screen's edges as it scrolls.
std::string outsideTheCarousel(const nlohmann::ordered_json& dump) {
    std::istringstream lines(layoutFindings(dump));
    std::string kept, line;
    while (std::getline(lines, line))
        if (line.find("/carouselView/") == std::string::npos) kept += line + "\n";
    return kept;
}

// From the sign-in hint through the sign-in window, each screen passing the layout check; once
// signed in the hint goes and the download button starts the download.
TEST(BreedChoiceRun, SigningInFromTheHintLetsTheDownloadStart) {
    ScriptedRun run(script() +
                    "at 32 tap signInOpenBtn\nat 33 tap SignInFindSingInBtn\nat 36 tap buttonPlay\n");
    run.pastTheTutorial();
    run.saveFile().saveInt("currentxpbordercolli", 33750); // level 20
    run.saveFile().saveInt("bramzoGet", 1);
    const auto hint = run.runUntil(31.5);
    ASSERT_TRUE(shownInDump(hint["objects"], "signInOpenBtn"));
    EXPECT_EQ(outsideTheCarousel(hint), "");
    const auto window = run.runUntil(32.5);
    ASSERT_TRUE(shownInDump(window["objects"], "SignInWindow_NOFF"));
    EXPECT_EQ(outsideTheCarousel(window), "");
    const auto success = run.runUntil(33.6);
    EXPECT_EQ(shownText(success["objects"], "transText"), "Successful :)");
    EXPECT_EQ(outsideTheCarousel(success), "");
    const auto download = run.runUntil(36.5);
    EXPECT_FALSE(shownInDump(download["objects"], "pleaseSignInDownload"));
    EXPECT_FALSE(shownInDump(download["objects"], "SignInWindow_NOFF"));
    EXPECT_TRUE(shownInDump(download["objects"], "downloadWindow"));
}

} // namespace
} // namespace paw::test
