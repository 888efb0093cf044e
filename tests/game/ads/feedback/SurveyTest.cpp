/*
 * Checks the survey window's texts, its request button and the counting of completed surveys. A
 * completion arrives through a static flag that the listener takes up in its frame, and only once
 * the request button has enabled it. Counting clears the flag, raises the shown number and saves
 * it.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/ads/feedback/SurveyListener.hpp"
#include "game/ads/feedback/SurveyLogic.hpp"

namespace paw::test {
namespace {

struct Survey : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
        ASSERT_TRUE(game.tap("SurveysBtn"));
    }
    // The flag is static and outlives the game of one test; left set, it would count as a survey
    // in the next.
    void TearDown() override { SurveyListener::pollCompletedReward = false; }
    SurveyListener& listener() { return *world().findObjectOfType<SurveyListener>(); }
    std::string count() { return game.text("textStatusNumber"); }
};

TEST_F(Survey, ANewGameShowsNoCompletedPollsAndTheInvitation) {
    EXPECT_EQ(game.text("textStatus"), "Completed polls:");
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(game.text("titleText2"), "Win");
    EXPECT_EQ(game.text("textMain1"), "Complete Polls/surveys and win prizes:");
    EXPECT_FALSE(listener().enabled());
}

TEST_F(Survey, TheButtonSendsTheEventAndEachCompletedSurveyCountsOnce) {
    ASSERT_TRUE(game.tap("surveyRequestBtn"));
    EXPECT_EQ(game.analytics().count("SurveyRequested"), 1u);
    ASSERT_EQ(game.analytics().events().back().event.name, "SurveyRequested");
    EXPECT_TRUE(game.analytics().events().back().event.parameters.empty()) << "by name alone";
    EXPECT_TRUE(game.survey().waiting());
    EXPECT_TRUE(listener().enabled());
    game.survey().complete();
    game.frame();
    // Each report needs a frame of its own: the flag holds only yes or no, so two reports before
    // one frame would count as one.
    SurveyListener::pollCompletedReward = true; // a second report, the next frame
    game.frame();
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(game.saveFile().loadInt("survey"), 2);
    game.frame();
    EXPECT_EQ(count(), "2") << "one report counts one survey";
}

TEST_F(Survey, AReportWhileTheListenerIsOffWaitsUntilItIsOn) {
    SurveyListener::pollCompletedReward = true;
    // Half a second of frames passes without the report being counted or lost.
    game.advance(0.5);
    EXPECT_EQ(count(), "0");
    ASSERT_TRUE(game.tap("surveyRequestBtn"));
    game.frame();
    EXPECT_EQ(count(), "1");
    EXPECT_FALSE(SurveyListener::pollCompletedReward);
}

} // namespace
} // namespace paw::test
