/*
 * Checks the two automatic ways into the memories map: a level-up that opens it after a delay, and
 * an arrival from the daily list that scrolls it. Both pass their request through
 * BetweenScenesSave, which outlives the scene change.
 */
#include "tests/game/memories/MemoriesFixture.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/rewards/goToMemoriesOnNewLevel.hpp"

namespace paw::test {
namespace {

using MemoriesEntranceTest = MemoriesFixture;

TEST_F(MemoriesEntranceTest, ALevelUpToTwentyOpensTheMemoriesFiveSecondsLaterAndHigherOnlyMarksIt) {
    // Level 21 goes first because it leaves the home in place; level 20 replaces the scene. The
    // load is looked for at 4.9 s and again at 5.2 s.
    for (const int level : {21, 20}) {
        setLevel(level);
        engine::GameObject& jump = game.world().createObject("levelUpJump");
        jump.addComponent<goToMemoriesOnNewLevel>();
        EXPECT_EQ(BetweenScenesSave::Instance()->getNewMemoryLevel(), level);
        game.advance(4.9);
        EXPECT_EQ(loadsOf(sceneNames::Memories), 0) << level;
        game.advance(0.3);
        settle();
        EXPECT_EQ(loadsOf(sceneNames::Memories), level == 20 ? 1 : 0) << level;
        // The scene change took the level 20 jump with the home.
        if (level == 21) game.world().destroy(jump);
        game.frame();
    }
}

TEST_F(MemoriesEntranceTest, FromTheDailyListTheMapSlidesToItsEndAndTheRainbowFollows) {
    setLevel(5);
    // The intent must be set before the map opens. The map puts it back to 0, so a later visit
    // doesn't slide again.
    BetweenScenesSave::Instance()->sceneIntentInt = 1;
    open();
    auto& scroll = *game.find("container")->getComponent<engine::ScrollRect>();
    const float start = scroll.normalizedPosition().x;
    game.advance(0.4);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, start);
    EXPECT_EQ(BetweenScenesSave::Instance()->sceneIntentInt, 0);
    game.advance(0.5);
    const float midway = scroll.normalizedPosition().x;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    EXPECT_FALSE(shown("infoAboutPrize"));
    game.advance(0.55);
    EXPECT_TRUE(shown("infoAboutPrize")) << "at 1.4 s";
    EXPECT_NEAR(scroll.normalizedPosition().x, 1, 1e-4);
}

TEST_F(MemoriesEntranceTest, OpenedAnyOtherWayTheMapStaysWhereItStarts) {
    setLevel(5);
    open();
    auto& scroll = *game.find("container")->getComponent<engine::ScrollRect>();
    const float start = scroll.normalizedPosition().x;
    // Longer than the 1.45 s in which the slide and the prize window finish in the test above.
    game.advance(2);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, start);
    EXPECT_FALSE(shown("infoAboutPrize"));
}

} // namespace
} // namespace paw::test
