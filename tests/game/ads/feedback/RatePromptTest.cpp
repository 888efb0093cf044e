/*
 * Checks when the home decides to ask for a rating and what the window does with the button, the
 * in-app review and the store page. The first tests replay home loads under a clock moved by whole
 * days, reading the saved day and day count. The others open the window directly and vary the
 * review's outcome and the moment of the press, then look at the opened links.
 */
#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/support/LayoutFindings.hpp"

#include "app/StateDump.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/feedback/plsRateUsLogic.hpp"
#include "game/ads/device/setPlatform.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;

struct RatePrompt : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
    }
    setPlatform& platform() { return *world().findObjectOfType<setPlatform>(); }
    DogPlayLogic& pet() { return *world().findObjectOfType<DogPlayLogic>(); }
    // Goes through the reference that setPlatform holds, which also works before the window has
    // been opened.
    plsRateUsLogic& window() {
        return *world().find("setPlatform")->getComponent<setPlatform>()->scriptRateUs;
    }
    int saved(std::string_view key) { return game.saveFile().loadInt(key); }
    // A further load of the home: the decision runs again, the pet's mark starting clear.
    bool loadAsks() {
        // The mark has to be cleared first, or a yes from an earlier load would be read as the
        // answer of this one.
        pet().plsRateUs = false;
        platform().shouldShowRateUs();
        return pet().getRateBool();
    }
    void nextDay() { game.clock().setUtcMilliseconds(game.clock().utcMilliseconds() + kDay); }
    void openWindow() {
        // Switches the window on without the decision, so these tests need no days of use; the
        // frame lets its scripts start.
        pet().plsRateUsObject->setActive(true);
        game.frame();
    }
    const std::vector<std::string>& links() { return game.deviceInfo().openedLinks(); }
    bool loading() { return window().loadingWait->activeSelf(); }
};

TEST_F(RatePrompt, TheSecondLoadOnTheSecondDayAsksUntilTheWindowWasShown) {
    // 15 January: the first home load ever counted the day.
    EXPECT_EQ(saved(setPlatform::day1Key), 15);
    EXPECT_EQ(saved(setPlatform::daysKey), 1);
    EXPECT_FALSE(pet().getRateBool());
    EXPECT_FALSE(loadAsks()) << "one day of use only";
    nextDay();
    // Day 15 is stored and today is 16, so this load stores 16, raises the count from 1 to 2 and
    // does not ask. The next load finds the day already counted and asks.
    EXPECT_FALSE(loadAsks()) << "the day's first load only counts it";
    EXPECT_EQ(saved(setPlatform::day1Key), 16);
    EXPECT_EQ(saved(setPlatform::daysKey), 2);
    EXPECT_TRUE(loadAsks());
    openWindow();
    EXPECT_EQ(game.preferences().getInt(setPlatform::openedYesKey), 1);
    nextDay();
    EXPECT_FALSE(loadAsks());
    EXPECT_FALSE(loadAsks()) << "never again once the window was shown";
    // Days are still counted after the window was shown; only the asking stops.
    EXPECT_EQ(saved(setPlatform::daysKey), 3);
}

TEST_F(RatePrompt, NewYearsDayAfterTheLastOfDecemberCountsAsANewDay) {
    // The stored number is the day of the year. Going from 365 to 1 it falls, so a new day must be
    // recognised by being different, not by being larger.
    game.saveFile().saveInt(setPlatform::day1Key, 365);
    game.saveFile().saveInt(setPlatform::daysKey, 4);
    game.clock().setUtcMilliseconds(game.clock().utcMilliseconds() - 14 * kDay); // 1 January
    EXPECT_FALSE(loadAsks());
    EXPECT_EQ(saved(setPlatform::day1Key), 1);
    EXPECT_EQ(saved(setPlatform::daysKey), 5);
}

TEST_F(RatePrompt, APressWithinThreeSecondsRunsTheReviewAndLaterOpensTheStorePage) {
    game.review().setAnswer("");
    openWindow();
    // Stays short of reviewDelay, so the press comes before the automatic try.
    game.advance(1);
    ASSERT_TRUE(game.tap("rateUsBtn"));
    EXPECT_EQ(game.review().launches(), 1);
    EXPECT_TRUE(links().empty());
    EXPECT_FALSE(loading());
    game.advance(plsRateUsLogic::reviewDelay);
    EXPECT_EQ(game.review().requests(), 1) << "the press took the place of the automatic try";
    // The review has already run once, so this second press goes to the store page instead.
    ASSERT_TRUE(game.tap("rateUsBtn"));
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links()[0], webLinks::storePage);
    EXPECT_FALSE(loading());
}

TEST_F(RatePrompt, AReviewErrorOpensTheStorePageOnlyAfterAPress) {
    openWindow(); // the desktop's review ends with an error
    game.advance(plsRateUsLogic::reviewDelay + 0.1);
    EXPECT_EQ(game.review().requests(), 1);
    EXPECT_TRUE(links().empty()) << "the automatic try fails quietly";
    EXPECT_EQ(game.text("inAppTxt"), "In App Review :)");
    EXPECT_EQ(window().buttonText->text(), "-Click here-");
}

TEST_F(RatePrompt, AReviewErrorAfterAnEarlyPressOpensTheStorePage) {
    openWindow();
    // The same error as in the test before, but here the player asked for something, so the store
    // page opens as the answer.
    ASSERT_TRUE(game.tap("rateUsBtn"));
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links()[0], webLinks::storePage);
    EXPECT_FALSE(loading());
}

TEST_F(RatePrompt, ARequestThatCannotBeMadeLeavesTheWindowAndThePressOpensTheStore) {
    game.review().setRequestFails(true);
    openWindow();
    // Lets the automatic try fail first; the window must survive that for the press to be
    // possible.
    game.advance(plsRateUsLogic::reviewDelay + 0.1);
    EXPECT_TRUE(pet().plsRateUsObject->activeSelf());
    ASSERT_TRUE(game.tap("rateUsBtn"));
    EXPECT_EQ(links().size(), 1u);
}

TEST_F(RatePrompt, TheJigsawButtonWaitsHiddenWhileTheWindowIsUp) {
    engine::GameObject& jigsaw = *window().puzzleGameBtn_NOFF;
    // Switched on by hand, so that hiding it and bringing it back can both be seen.
    jigsaw.setActive(true);
    openWindow();
    EXPECT_FALSE(jigsaw.activeSelf());
    ASSERT_TRUE(game.tap("rateCloseBtn"));
    EXPECT_TRUE(jigsaw.activeSelf());
}

// The request's two lines stood over the button, white on the window's paper.
TEST_F(RatePrompt, TheWindowsWordsReadAboveItsButton) {
    openWindow();
    EXPECT_EQ(layoutFindings(app::dumpState(world())), "");
}

} // namespace
} // namespace paw::test
