/*
 * Plays the tutorial's tour of the memories map against the game clock and checks the tutorial
 * step, the locks, the prize picture and the map's place at set times. The checks build on one
 * another: secondsUntilStep and advance both move time on, so a later figure counts from where the
 * earlier call stopped. A second test takes the prize away and expects the tutorial to end.
 */
#include "tests/game/memories/MemoriesTutorialFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Screen.hpp"
#include "game/memories/newLevelCheck.hpp"
#include "platform/cloud/HeadlessAnalytics.hpp"

namespace paw::test {
namespace {

struct MemoriesTutorialTest : MemoriesTutorialFixture {
    // Only the horizontal place counts, as the map scrolls sideways; an object exactly on an edge
    // counts as off.
    bool onScreen(std::string_view name) {
        const engine::Vector3 at = game.find(name)->transform().position();
        return at.x > 0 && at.x < static_cast<float>(engine::Screen::width());
    }
    std::string prizePicture() { return game.find("finalPrize")->getComponent<engine::Image>()->sprite(); }
};

TEST_F(MemoriesTutorialTest, TheShowOpensEveryNodeShowsThePrizesAndClosesThemAgain) {
    setLevel(1);
    openInTheTutorial();
    ASSERT_EQ(step(), 69) << "at the start";
    // The show's times, from its start.
    EXPECT_NEAR(secondsUntilStep(70, 4), 3.5, 0.06);
    // Node n belongs to level n + 1, so lock 7 is the one of level 8.
    EXPECT_TRUE(lockShown(7));
    EXPECT_NEAR(secondsUntilStep(71, 3), 2, 0.06) << "at the level-8 node";
    EXPECT_FALSE(lockShown(7)) << "the node of level 8 opened";
    EXPECT_TRUE(lockShown(18));
    EXPECT_NEAR(secondsUntilStep(72, 4), 3, 0.06) << "5 s into the show";
    EXPECT_FALSE(lockShown(19)) << "every node opened";
    for (const char* name : {"level1", "level10", "finalPrize"})
        EXPECT_TRUE(onScreen(name)) << name << ": the show looks at the whole map";

    // From 8.5 s: the prize pictures 5.5, 8.5 and 12 s into the show, each 0.3 s after its poof.
    const std::string first = prizePicture();
    // Step 72 came 5 s into the show, so this stops at 5.75 s, just short of the first change at
    // 5.5 + 0.3 = 5.8 s.
    game.advance(0.75);
    EXPECT_EQ(prizePicture(), first);
    game.advance(0.1);
    EXPECT_EQ(prizePicture(), "pCassy");
    EXPECT_TRUE(shown("confettiSfx"));
    game.advance(3);
    EXPECT_EQ(prizePicture(), "puppybordercolli");
    game.advance(3.5);
    EXPECT_EQ(prizePicture(), "pshibainu");
    // The clock now stands at 5 + 0.75 + 0.1 + 3 + 3.5 = 12.35 s of the show, which puts step 73
    // at 15.5 s.
    EXPECT_EQ(step(), 72);

    // Back at 12.5 s: the nodes close from the last, 73 at level 8's, 74 at level 4's.
    EXPECT_NEAR(secondsUntilStep(73, 4), 3.15, 0.06);
    EXPECT_TRUE(lockShown(19));
    EXPECT_FALSE(lockShown(2));
    EXPECT_NEAR(secondsUntilStep(74, 2), 1, 0.06);
    game.advance(0.5);
    EXPECT_FALSE(shown("confettiSfx"));
    EXPECT_TRUE(lockShown(2)) << "the node of level 3 closed last";
    EXPECT_FALSE(lockShown(1)) << "the first node stays open for the tap";
    EXPECT_EQ(game.find("Canvas")->getComponent<engine::Animator>()->currentStateName(), "normal");
    EXPECT_TRUE(onScreen("level1"));
    EXPECT_FALSE(onScreen("finalPrize")) << "the map is back at its left end";

    // Only the first node moves the tutorial on.
    ASSERT_TRUE(game.tap("level5"));
    EXPECT_EQ(step(), 74);
    EXPECT_FALSE(shown("choicePopOut"));
    ASSERT_TRUE(game.tap("level1"));
    EXPECT_EQ(step(), 75);
    EXPECT_TRUE(shown("choicePopOut"));
    EXPECT_EQ(nodeLogic::nodeclicked, 1);
}

TEST_F(MemoriesTutorialTest, WithoutTheFinalPrizeTheTutorialTakesItsErrorPath) {
    setLevel(1);
    openInTheTutorial();
    ASSERT_EQ(step(), 69);
    game.find("finalPrize")->setActive(false);
    // Just past the 3.5 s at which step 70 would have come, so the error carries the number of
    // step 69.
    game.advance(3.6);
    EXPECT_EQ(game.analytics().count("TutorialError69_Android"), 1u);
    EXPECT_FALSE(DogPlayLogic::tutorialRunning);
    landIn(sceneNames::MainActivity);
}

} // namespace
} // namespace paw::test
