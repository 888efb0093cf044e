/*
 * Checks how contacts change the ball: what each kind of bite does to its size and weight, who
 * eats whom depending on the mouths, how long the shield lasts, and what a percentage bonus adds.
 * The tests play a landed round and either call setPlayerSize directly or bring pieces and
 * creatures to the ball with touch. Size, weight, drawn scale and the floating label have to move
 * together, so several checks compare them after the same bite.
 */
#include "tests/game/arena/ArenaFixture.hpp"

namespace paw::test {
namespace {

TEST_F(ArenaFixture, EachBiteGrowsOrShrinksTheBallAndItsWeightByOneStep) {
    openArena();
    playAndLand();
    struct Case {
        const char* what;
        int kind;
        double from, to;
        const char* shown;
    };
    // The label reads the step as grams, so 0.0003 shows as 0.3mg. The last row shows that size 1
    // is the floor: the size stays, yet the label still tells of a loss.
    const Case cases[] = {
        {"food", PlayerActual::kFood, 1, 1.00002, "+0.02mg"},
        {"creature, capped", PlayerActual::kCreature, 1, 1.0003, "+0.3mg"},
        {"rock", PlayerActual::kRock, 1.001, 1.0007, "-0.3mg"},
        {"rock at the smallest size", PlayerActual::kRock, 1, 1, "-0.3mg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from its own size and scale, so the steps of earlier rows do not add
        // up.
        player().definePlayerSize(c.from);
        player().transform().setLocalScale({static_cast<float>(c.from), static_cast<float>(c.from), 1});
        const float weight = round().playerScore;
        player().setPlayerSize(0, c.kind);
        EXPECT_NEAR(player().getPlayerSizeAuto(), c.to, 1e-9);
        // Compared as a difference, because the weight runs on from case to case while the size is
        // reset.
        EXPECT_NEAR(round().playerScore - weight, c.to - c.from, 1e-6) << "the weight moves with the size";
        EXPECT_FLOAT_EQ(player().transform().localScale().x, static_cast<float>(c.to));
        EXPECT_EQ(player().sizeIndicatorText->text(), c.shown);
    }
}

TEST_F(ArenaFixture, OnlyTheOpenMouthEatsAndABiggerCreatureEatsIntoItWhateverItsOwnMouth) {
    openArena();
    playAndLand();
    touch(creature(1, true));
    EXPECT_EQ(player().getPlayerSizeAuto(), 1) << "equal sizes, mouths shut on the ball's side";
    player().btnOpenMouth();
    engine::GameObject& twin = creature(1, true);
    touch(twin);
    EXPECT_EQ(player().getPlayerSizeAuto(), 1) << "equal sizes with open mouths";
    EXPECT_TRUE(player().gameObject().activeSelf());

    player().btnCloseMouth();
    engine::GameObject& rock = piece("Rock");
    // The creature is three times the ball's size with its mouth open, yet the ball's shut mouth
    // alone prevents the meal in either direction.
    touch(creature(3, true));
    touch(rock);
    // An eaten rock would vanish only with a frame, so its survival means something only after
    // this one.
    game.frame();
    EXPECT_TRUE(player().gameObject().activeSelf()) << "a shut mouth only bumps";
    EXPECT_NE(world().find("RockPiece"), nullptr);
    EXPECT_EQ(player().getPlayerSizeAuto(), 1);

    player().btnOpenMouth();
    engine::GameObject& bigger = creature(3, false);
    touch(bigger);
    EXPECT_FALSE(player().gameObject().activeSelf()) << "eaten by a creature with its mouth shut";
    EXPECT_FALSE(round().mainPlayerPresent);
    EXPECT_EQ(camera().playerTransform.get(), &bigger.transform()) << "the camera follows the eater";
}

TEST_F(ArenaFixture, TheShieldTakesFourHitsARockAmongThemStaysAndTheFifthContactEats) {
    openArena();
    playAndLand();
    player().enableBoostA();
    game.frame();
    ASSERT_NE(player().transform().find("boostID1"), nullptr);
    // A full bar of 3 holds four hits of 0.75: the rock leaves 2.25, and the creature's touches
    // leave 1.5, 0.75 and then nothing.
    EXPECT_FLOAT_EQ(player().BarMove->transform().localScale().x, 3);
    player().btnOpenMouth();
    touch(piece("Rock"));
    game.frame();
    EXPECT_NE(world().find("RockPiece"), nullptr) << "the rock stays";
    EXPECT_EQ(player().getPlayerSizeAuto(), 1);
    engine::GameObject& bigger = creature(3, true);
    // The values are the bar after each touch. The first pass expects 2.25 beforehand, which
    // proves that the rock used up one hit.
    for (float bar : {1.5f, 0.75f}) {
        EXPECT_FLOAT_EQ(player().BarMove->transform().localScale().x, bar + 0.75f);
        touch(bigger);
        ASSERT_TRUE(player().gameObject().activeSelf());
        EXPECT_FLOAT_EQ(player().BarMove->transform().localScale().x, bar);
    }
    touch(bigger);
    EXPECT_TRUE(player().gameObject().activeSelf()) << "the fourth hit breaks the shield";
    EXPECT_EQ(player().boostID, 0);
    EXPECT_FALSE(player().boostInfo_NOFF->activeSelf());
    // The boost id is cleared at the hit itself, but the shield's child object is gone only after
    // a frame.
    game.frame();
    EXPECT_EQ(player().transform().find("boostID1"), nullptr);
    touch(bigger);
    EXPECT_FALSE(player().gameObject().activeSelf()) << "the fifth eats the ball";
}

TEST_F(ArenaFixture, AFiftyPercentBonusAfterAHundredthGainedAddsHalfOfIt) {
    openArena();
    playAndLand();
    // Writes the gain into the weight alone and leaves the size as it is. Half of the 0.01 gained
    // is 0.005, which the reward must then add to the size.
    round().playerScore = round().playerScoreStart + 0.01f;
    const double size = player().getPlayerSizeAuto();
    round().onAdsReward(6);
    EXPECT_NEAR(player().getPlayerSizeAuto(), size + 0.005, 1e-9);
    EXPECT_EQ(player().sizeIndicatorText->text(), "+50%");
    EXPECT_TRUE(player().gameObject().activeSelf()) << "a ball still playing stays in its round";
}

} // namespace
} // namespace paw::test
