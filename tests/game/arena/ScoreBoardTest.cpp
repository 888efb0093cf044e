/*
 * Checks the list of the heaviest players, the weight texts and the praise for quick eating.
 * Entries go in through the update calls, whose result tells whether the entry leads, while
 * lowestScore and highestScore follow the list and decide what gets in. The tests that need known
 * contents call resetBoard after opening the arena. The praise tests never touch real food: they
 * call motivationCount and move the clock, since only the count and the gaps matter.
 */
#include "tests/game/arena/ArenaFixture.hpp"

#include "engine/math/Mathf.hpp"

#include <vector>

namespace paw::test {
namespace {

struct ScoreBoard : ArenaFixture {
    using Entry = GameLogicMultiplayer::playerScoreHolder;
    // Rows count from 1 as on the screen, while topPlayers counts from 0.
    std::string row(int n) { return round().topPlayers[n - 1]->text(); }
    // Shown copies of a floating text, so a praise shown twice counts twice.
    int shownTimes(const std::string& wanted) {
        int n = 0;
        // Held in a std::function so that the lambda can call itself for the children. Inactive
        // texts are passed over without being counted.
        std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
            if (auto* text = t.gameObject().getComponent<engine::Text>();
                text && t.gameObject().activeInHierarchy() && text->text() == wanted)
                ++n;
            for (size_t i = 0; i < t.childCount(); ++i)
                walk(*t.getChild(i));
        };
        walk(world().find("CanvasUI")->transform());
        return n;
    }
    // The id 2 counts a bite of food; creatures use 1.
    void eatFood(int times) {
        for (int i = 0; i < times; ++i)
            round().motivationCount(2);
    }
};

TEST_F(ScoreBoard, KeepsTheFiveHeaviestAboveTheLowestValue) {
    openArena();
    GameLogicMultiplayer& board = round();
    // Empties the list, so that only the names entered below take part and the lowest value is
    // back at 1.
    board.resetBoard();
    EXPECT_TRUE(board.updateScoreBoardPlayerOnStart("Ann", 5));
    EXPECT_EQ(board.lowestScore, 1) << "one entry leaves the lowest value alone";
    EXPECT_EQ(board.highestScore, 5);
    EXPECT_FALSE(board.updateScoreBoardPlayerOnStart("Bo", 1)) << "equal to the lowest: not entered";
    EXPECT_EQ(board.playerScoreHolderList.size(), 1u);
    board.updateScoreBoardPlayerOnStart("Bo", 2);
    // From two entries on the lowest value follows the list: 5 and 2 make it 2, and a newcomer
    // must be above that.
    EXPECT_EQ(board.lowestScore, 2);
    EXPECT_FALSE(board.updateScoreBoardPlayerOnStart("Cy", 2)) << "fewer than five, still not entered";
    EXPECT_EQ(board.playerScoreHolderList.size(), 2u);

    for (auto [name, value] : {std::pair{"Cy", 3.0f}, {"Di", 4.0f}, {"Ed", 6.0004f}, {"Flo", 7.5f}})
        board.updateScoreBoardPlayerOnStart(name, value);
    // Bo's 2 is the value that drops out when Flo makes six, and the lowest value rises to 3. Ed's
    // 6.0004 is stored as 6.
    const std::vector<Entry> kept{{7.5f, "Flo"}, {6.0f, "Ed"}, {5, "Ann"}, {4, "Di"}, {3, "Cy"}};
    EXPECT_EQ(board.playerScoreHolderList, kept) << "the sixth, lowest, dropped; values to 3 decimals";
    EXPECT_EQ(board.lowestScore, 3);
    EXPECT_EQ(row(1), "1. Flo=7.5g");
    EXPECT_EQ(row(5), "5. Cy=3g");
    EXPECT_EQ(row(6), "") << "rows past the fifth are never written";
    EXPECT_EQ(board.playersAmountTxt->text(), "1x");

    board.removeScoreFromDictionary("Ann", 5);
    EXPECT_EQ(row(3), "3. Di=4g");
    // Four entries fill rows 1 to 4 only. Cy moves up to row 4 and also stays readable in row 5,
    // which is not rewritten.
    EXPECT_EQ(row(5), "5. Cy=3g") << "the old last row keeps its text";
    EXPECT_EQ(board.playerScoreHolderList.size(), 4u);
}

TEST_F(ScoreBoard, TwoEqualTopValuesBothLead) {
    openArena();
    round().resetBoard();
    EXPECT_TRUE(round().updateScoreBoardPlayerOnStart("Ann", 3));
    EXPECT_TRUE(round().updateScoreBoardPlayerOnStart("Bo", 3));
    // The value 2 lies below both entries of 3, so it cannot lead.
    EXPECT_FALSE(round().updateScoreBoardPlayerOnStart("Cy", 2));
}

TEST_F(ScoreBoard, WeightsReadInGramsKilogramsAndTonnes) {
    struct Case {
        float value;
        const char* shown;
    };
    // Kilograms begin at exactly 1000, but one million still reads as 1000kg; tonnes start only
    // above it.
    for (Case c : {Case{1.00002f, "1.00002g"}, Case{999, "999g"}, Case{1000, "1kg"}, Case{1500, "1.5kg"},
                   Case{1000000, "1000kg"}, Case{2000000, "2t"}})
        EXPECT_EQ(GameLogicMultiplayer::convertToUnit(c.value), c.shown) << c.value;
}

TEST_F(ScoreBoard, TheLeaderRaisesTheSpawnHeightAndTheUserSeesItsWeight) {
    openArena();
    playAndLand();
    GameLogicMultiplayer& board = round();
    board.addToFabScoreOfRealPlayerDiff = 0.5f;
    EXPECT_TRUE(board.updateScoreBoardEatenFood("Ann", 2));
    // The passed 2 is raised by the offset of 0.5, which the height takes off again. With d = 2
    // the height is (2 + 13.2) * 2.3 = 34.96.
    const float d = 2.5f - 0.5f;
    EXPECT_FLOAT_EQ(board.yPosSpawn, (d + d * 6.6f) * 2.3f);
    EXPECT_FLOAT_EQ(board.currentGameLevel->transform().getChild(0)->position().y, board.yPosSpawn);
    EXPECT_FALSE(board.updateScoreBoardEatenFood("Bo", 1)) << "not the leader: the height stays";
    EXPECT_FLOAT_EQ(board.yPosSpawn, (d + d * 6.6f) * 2.3f);

    const float weight = board.playerScore;
    player().btnOpenMouth();
    touch(piece("foodDrop"));
    EXPECT_FLOAT_EQ(board.playerScore, weight + GameLogicMultiplayer::growthValueFoodEat);
    // Five places are needed to show a bite of food, which adds only 0.00002.
    EXPECT_EQ(board.yourWeight->text(),
              GameLogicMultiplayer::convertToUnit(engine::Mathf::round(board.playerScore, 5)));
    EXPECT_EQ(board.passGameData.playerScore, board.playerScore);
}

TEST_F(ScoreBoard, TwentyQuickBitesOfFoodEarnThePraiseOnce) {
    openArena();
    eatFood(19);
    EXPECT_EQ(shownTimes("Mega Chomper!"), 0);
    eatFood(1);
    EXPECT_EQ(shownTimes("Mega Chomper!"), 1);
    // If the praise did not reset the count, the very next bite would bring it up again.
    eatFood(19);
    EXPECT_EQ(shownTimes("Mega Chomper!"), 1) << "the count starts again";
    eatFood(1);
    // No time passes in this test, so the first praise is still on the screen and both copies are
    // counted.
    EXPECT_EQ(shownTimes("Mega Chomper!"), 2);
}

TEST_F(ScoreBoard, AGapOfThreeSecondsStartsTheFoodCountAgain) {
    openArena();
    // The bites stretch over 19 * 2.9 = 55.1 seconds, which shows that the limit applies to each
    // gap and not to the whole series.
    for (int i = 0; i < 19; ++i) {
        eatFood(1);
        game.advance(2.9);
    }
    eatFood(1);
    EXPECT_EQ(shownTimes("Mega Chomper!"), 1) << "gaps under 3 s keep counting";
    eatFood(10);
    game.advance(3.1);
    eatFood(10);
    EXPECT_EQ(round().motivationEatenFood, 10) << "the gap started the count again: no praise at twenty";
}

TEST_F(ScoreBoard, ThreeCreaturesWithinFiveSecondsEachAreADomination) {
    openArena();
    round().motivationCount(1);
    // The three creatures span 9.8 seconds together, so the five seconds run from one creature to
    // the next.
    game.advance(4.9);
    round().motivationCount(1);
    game.advance(4.9);
    EXPECT_EQ(shownTimes("Domination!"), 0);
    round().motivationCount(1);
    EXPECT_EQ(shownTimes("Domination!"), 1);
    round().motivationCount(7);
    // The domination has just reset the creature count, so a sum of 0 shows both that reset and
    // that id 7 added nothing.
    EXPECT_EQ(round().motivationEatenFood + round().motivationEatenPlayers, 0) << "other ids count nothing";
}

} // namespace
} // namespace paw::test
