/*
 * Checks how the memories map answers a new level: which node belongs to a level, and when that
 * node opens its box by itself. The tests set the level first and then open the scene, where
 * open(level) stands for arriving after a level-up and open() for coming from the menu.
 */
#include "tests/game/memories/MemoriesFixture.hpp"

#include "game/memories/newLevelCheck.hpp"

namespace paw::test {
namespace {

using NewLevelCheckTest = MemoriesFixture;

TEST_F(NewLevelCheckTest, NodesOfReachedLevelsAndTheLastForAnyOther) {
    setLevel(3);
    open();
    auto& check = *game.world().findObjectOfType<newLevelCheck>();
    EXPECT_EQ(check.getNodeLogic(2), &node(1));
    EXPECT_EQ(check.getNodeLogic(19), &node(18));
    EXPECT_EQ(check.getNodeLogic(1), &node(19));
    EXPECT_EQ(check.getNodeLogic(20), &node(19));
}

TEST_F(NewLevelCheckTest, AfterALevelUpToFiveItsNodeOpensItsBoxASecondLater) {
    setLevel(5);
    open(5);
    game.advance(0.8);
    EXPECT_FALSE(shown("choicePopOut"));
    game.advance(0.4);
    EXPECT_TRUE(shown("choicePopOut"));
    EXPECT_EQ(nodeLogic::nodeclicked, 4);
    EXPECT_TRUE(shown("handShowClick"));
}

TEST_F(NewLevelCheckTest, AtLevelTwentyTheLastNodeIsTappedTwoSecondsAfterTheNewPet) {
    setLevel(20);
    open(20);
    // The wait here is about 3 s, between 2.8 and 3.2, against about 1 s at level 5.
    game.advance(2.8);
    EXPECT_FALSE(shown("choicePopOut"));
    game.advance(0.4);
    EXPECT_TRUE(shown("choicePopOut"));
    EXPECT_EQ(nodeLogic::nodeclicked, 19);
}

TEST_F(NewLevelCheckTest, OpenedFromTheMenuNoNodeOpensByItself) {
    setLevel(5);
    open();
    game.advance(3);
    EXPECT_FALSE(shown("choicePopOut"));
    EXPECT_FALSE(shown("handShowClick"));
}

} // namespace
} // namespace paw::test
