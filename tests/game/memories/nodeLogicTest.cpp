/*
 * Checks the nodes of the memories map: which are locked at a level, what a tap on one does, and
 * how the match game's progress is saved. A tap goes one of three ways: an open node shows the
 * choice box, a locked one asks for a higher level, and during the tutorial only node 1 at step 74
 * answers. The last test needs no open scene, as it works on the static functions and the save
 * file.
 */
#include "tests/game/memories/MemoriesFixture.hpp"

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/memories/nodeLogic.hpp"

namespace paw::test {
namespace {

using NodeLogicTest = MemoriesFixture;

TEST_F(NodeLogicTest, AtLevelOneEveryNodeIsLockedAndATapAsksForAHigherLevel) {
    setLevel(1);
    open();
    for (int number = 1; number <= 19; ++number) {
        EXPECT_TRUE(node(number).locked) << number;
        EXPECT_TRUE(lockShown(number)) << number;
    }
    ASSERT_TRUE(game.tap("level4"));
    EXPECT_TRUE(shown("lockedNodeText"));
    EXPECT_EQ(caption("lockedNodeText"), "Reach a higher level to open this memory!");
    EXPECT_FALSE(shown("choicePopOut"));
    // The clicked number is recorded for a locked node too, so it does not prove that a box was
    // opened.
    EXPECT_EQ(nodeLogic::nodeclicked, 4);
}

TEST_F(NodeLogicTest, AtLevelSevenTheNodesOfLevelsTwoToSevenOpenAndTheMarkerStandsOnTheLast) {
    setLevel(7);
    open();
    for (int number = 1; number <= 19; ++number) {
        // Node n opens at level n + 1: at level 7 nodes 1 to 6 are open and node 7, for level 8,
        // is the first locked one.
        EXPECT_EQ(node(number).locked, number > 6) << number;
        EXPECT_EQ(lockShown(number), number > 6) << number;
    }
    const engine::Vector3 marker = game.find("dogPosition")->transform().position();
    const engine::Vector3 seventh = node(6).transform().position();
    EXPECT_FLOAT_EQ(marker.x, seventh.x);
    EXPECT_FLOAT_EQ(marker.y, seventh.y + nodeLogic::markerRaise);

    ASSERT_TRUE(game.tap("level6"));
    EXPECT_TRUE(shown("choicePopOut"));
    EXPECT_FALSE(shown("lockedNodeText"));
    EXPECT_EQ(nodeLogic::nodeclicked, 6);
}

TEST_F(NodeLogicTest, DuringTheTutorialOnlyTheFirstNodeReactsAndOnlyAtItsStep) {
    setLevel(1);
    open();
    StartTutorial& tutorial = lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet();
    DogPlayLogic::tutorialRunning = true;
    tutorial.position = 73;
    // One step too early, so even the right node leaves the tutorial where it is.
    node(1).onNodeClick();
    EXPECT_EQ(tutorial.position, 73);
    tutorial.position = 74;
    node(5).onNodeClick();
    EXPECT_EQ(tutorial.position, 74);
    EXPECT_FALSE(shown("choicePopOut"));
    EXPECT_FALSE(shown("lockedNodeText"));
    // At level 1 this node is locked in normal play, yet at step 74 the click opens the box and
    // moves the tutorial to 75.
    node(1).onNodeClick();
    EXPECT_EQ(tutorial.position, 75);
    EXPECT_EQ(nodeLogic::nodeclicked, 1);
    EXPECT_TRUE(shown("choicePopOut"));
}

TEST_F(NodeLogicTest, TheMatchGameNodeKeepsItsStarsUnderItsLevelKey) {
    EXPECT_EQ(nodeLogic::GetLevelKey(7), "Level.007.StarsCount");
    EXPECT_EQ(nodeLogic::GetLevelKey(123), "Level.123.StarsCount");
    // Without saved stars a level counts as locked; saving 3 stars below is enough to unlock it.
    EXPECT_FALSE(nodeLogic::getIsLevelUnlocked(7));
    nodeLogic::SaveLevelStarsCount(7, 3);
    EXPECT_EQ(game.saveFile().loadInt("Level.007.StarsCount", 0), 3);
    EXPECT_TRUE(nodeLogic::getIsLevelUnlocked(7));
    nodeLogic::unlockNode(8);
    EXPECT_EQ(game.saveFile().loadInt("nodeMatchy", 0), 8);
    game.saveFile().saveInt("maxLevelMatchy", 29);
    EXPECT_EQ(nodeLogic::matchyMaxLevelUnlockedInt(), 3);
}

} // namespace
} // namespace paw::test
