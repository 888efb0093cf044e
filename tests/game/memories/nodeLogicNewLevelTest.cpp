/*
 * Checks where the memories map stands at a given level and what its final prize shows and does
 * when clicked. Two plain tests call the static functions for the scroll place and the prize
 * picture without a scene; the others set the level, and for one case the breed, then open the
 * scene and click the prize. The outcome of a click depends on both: below 20 a count of levels
 * left, at 20 the breed choice, at 25 a hint or nothing but the rainbow going away.
 */
#include "tests/game/memories/MemoriesFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/objects/Screen.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"

#include <optional>
#include <utility>

namespace paw::test {
namespace {

TEST(NodeLogicNewLevelScroll, TheBackgroundMovesSidewaysByLevel) {
    const std::pair<int, std::optional<float>> cases[] = {
        {1, std::nullopt}, {10, std::nullopt}, {11, 3.0f},  {12, 2.0f},  {13, 0.0f},  {14, -1.0f},
        {15, -1.0f},       {16, -3.0f},        {17, -3.0f}, {18, -4.7f}, {20, -4.7f}, {40, -4.7f}};
    for (const auto& [level, expected] : cases) {
        // No row expects 99, so a place that was reported but not written would fail the
        // comparison below.
        float x = 99;
        EXPECT_EQ(nodeLogicNewLevel::scrollXAt(level, x), expected.has_value()) << level;
        if (expected) {
            EXPECT_FLOAT_EQ(x, *expected) << level;
        }
    }
}

TEST(NodeLogicNewLevelPrize, TheNextPetsPictureFollowsTheBreed) {
    EXPECT_EQ(nodeLogicNewLevel::finalPrizePictureFor("bordercolli"), "pshibainu");
    EXPECT_EQ(nodeLogicNewLevel::finalPrizePictureFor("shibainu"), "pCassy");
    EXPECT_EQ(nodeLogicNewLevel::finalPrizePictureFor("puppy"), "finalprizebramzo");
}

using NodeLogicNewLevelTest = MemoriesFixture;

TEST_F(NodeLogicNewLevelTest, AtLevelFourteenTheMapIsScrolledAndThePrizeShowsTheNextPet) {
    setLevel(14);
    open();
    EXPECT_FLOAT_EQ(game.find("backMem")->transform().localPosition().x, -1);
    EXPECT_EQ(game.find("finalPrize")->getComponent<engine::Image>()->sprite(), "pshibainu");
    // The marker shows the current breed, its name after a \"p\", while the prize already shows
    // the breed that follows it.
    EXPECT_EQ(game.find("dogPosition")->getComponent<engine::Image>()->sprite(), "pbordercolli");
    EXPECT_EQ(nodeLogic::nodeclicked, 14);
}

TEST_F(NodeLogicNewLevelTest, TheMapsPlaceByLevelShowsThatLevelsNodeOnTheScreen) {
    setLevel(1);
    open();
    engine::Transform& map = game.find("backMem")->transform();
    const float leftEnd = map.localPosition().x;
    auto onScreen = [](const engine::GameObject& object) {
        const float x = object.transform().position().x;
        return x > 0 && x < static_cast<float>(engine::Screen::width());
    };
    for (int level = 2; level <= nodeLogicNewLevel::finalLevel; ++level) {
        // Levels up to 10 report no place of their own, so x starts at the left end for them and
        // the return value is not needed here.
        float x = leftEnd;
        nodeLogicNewLevel::scrollXAt(level, x);
        map.setLocalPosition({x, 0, 0});
        // A level's node has the number one below it: at level 14 the map stands at -1 and node 13
        // has to be in view.
        EXPECT_TRUE(onScreen(node(level - 1).gameObject())) << level;
    }
    EXPECT_TRUE(onScreen(*game.find("finalPrize"))) << "at the far end";
    map.setLocalPosition({leftEnd, 0, 0});
    EXPECT_FALSE(onScreen(*game.find("finalPrize"))) << "the map is wider than the screen";
}

TEST_F(NodeLogicNewLevelTest, BelowLevelTwentyThePrizeTellsHowManyLevelsAreLeft) {
    setLevel(7);
    open();
    ASSERT_TRUE(game.tap("finalPrize"));
    EXPECT_TRUE(shown("infoAboutPrize"));
    // The count is what is missing to level 20: 20 - 7 = 13.
    EXPECT_EQ(caption("infoAboutPrize"), "You are 13 levels away from adopting a new pet! Finishing daily "
                                         "activities and playing games are the "
                                         "best way to get there faster!");
    EXPECT_EQ(game.saveFile().loadInt("bramzoGet", 0), 0);
    EXPECT_FALSE(shown("stampReachedLevel20"));
}

TEST_F(NodeLogicNewLevelTest, AtExactlyLevelTwentyThePrizeLeadsOnceToTheBreedChoice) {
    setLevel(20);
    open();
    EXPECT_TRUE(shown("stampReachedLevel20"));
    settle();
    auto& prize = *game.find("finalPrize")->getComponent<nodeLogicNewLevel>();
    // Called directly and twice in a row, before the scene can change, so the second click meets a
    // prize that is already taken.
    prize.OnFinalPrizeClickTuk();
    prize.OnFinalPrizeClickTuk();
    EXPECT_EQ(game.saveFile().loadInt("bramzoGet", 0), 1);
    landIn(sceneNames::BreedChoice);
    // Leaves time for a second load to arrive, which the count would then show as 2.
    game.advance(2);
    EXPECT_EQ(loadsOf(sceneNames::BreedChoice), 1);
}

TEST_F(NodeLogicNewLevelTest, AtLevelTwentyFiveTheFirstBreedIsOnlyAskedToBringTheSecondOn) {
    setLevel(25);
    open();
    ASSERT_TRUE(game.tap("finalPrize"));
    EXPECT_EQ(caption("infoAboutPrize"), "Get your Shiba Inu to Level 20 to unlock your next pet!");
    // Long enough for a scene change to have happened if the click had started one.
    game.advance(3);
    EXPECT_EQ(game.world().activeSceneName(), sceneNames::Memories);
    EXPECT_EQ(game.saveFile().loadInt("bramzoGet", 0), 0);
}

TEST_F(NodeLogicNewLevelTest, AtLevelTwentyFiveTheSecondBreedHidesTheRainbowOnly) {
    // The breed is static state shared with the game, set before open() so that the scene starts
    // with it.
    ReturnInfo::getBreed = std::string(breeds::shibaInu);
    setLevel(25);
    open();
    ASSERT_TRUE(shown("RainbowAnimation"));
    ASSERT_TRUE(game.tap("finalPrize"));
    EXPECT_FALSE(shown("RainbowAnimation"));
    EXPECT_FALSE(shown("infoAboutPrize"));
}

} // namespace
} // namespace paw::test
