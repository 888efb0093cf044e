/*
 * Checks what the round drops into the level: food up to a cap, mega rocks from either side, and
 * coins that pause while the user is idle. Chances and intervals are public fields of the round,
 * so the tests narrow them until a draw has one possible outcome, then call the generators or
 * advance the clock. Expected sizes and positions are worked out from the walls and the scores on
 * the board, which the generators share.
 */
#include "tests/game/arena/ArenaFixture.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "game/arena/RockMoveFab.hpp"

#include <string>

namespace paw::test {
namespace {

struct Spawners : ArenaFixture {
    size_t tagged(const char* tag) { return world().findAllWithTag(tag).size(); }
    // All food hangs under one holder, so its child count is the amount the cap applies to.
    size_t food() { return round().foodHolder->transform().childCount(); }
};

TEST_F(Spawners, FoodFallsUpToTheCapAtSizeOneAtLeastAndNoneWithTheWallsAtZero) {
    openArena();
    playAndLand();
    GameLogicMultiplayer& r = round();
    // The cap is half the distance between walls on either side of 0, cut to a whole number: walls
    // at -40 and 61 would give 50.
    const int cap = static_cast<int>((std::abs(r.levelWallLeftX) + std::abs(r.levelWallRightX)) / 2);
    ASSERT_GT(cap, 0) << "the level's wall markers are read";
    EXPECT_EQ(r.maxAmountOfFoodCalc, cap);
    ASSERT_GT(food(), 0u);
    for (size_t i = 0; i < food(); ++i) {
        engine::GameObject& item = r.foodHolder->transform().getChild(i)->gameObject();
        EXPECT_EQ(item.transform().localScale().x, 1) << "a board at 1 makes food of 0.54, raised to 1";
        const std::string picture = item.getComponent<engine::SpriteRenderer>()->sprite();
        EXPECT_EQ(picture.rfind("Items/", 0), 0u) << picture;
        EXPECT_NE(picture, "Items/noItemHere");
    }
    const size_t fallen = food();
    // Leaves room for exactly two more, so of the ten calls below eight must do nothing.
    r.maxAmountOfFoodCalc = static_cast<int>(fallen) + 2;
    for (int i = 0; i < 10; ++i)
        r.generateRandomFood();
    EXPECT_EQ(food(), fallen + 2) << "never beyond the cap";

    // A level whose wall markers both stand at 0.
    engine::Prefab narrow = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& level = w.createObject("Narrow", parent);
        w.createObject("PointsHolder", &level.transform());
        w.createObject("Floor", &level.transform());
        engine::GameObject& markers = w.createObject("WallMarkers", &level.transform());
        w.createObject("Left", &markers.transform());
        w.createObject("Right", &markers.transform());
        return level;
    };
    // The room counter cycles through three levels, so all of them are replaced and it does not
    // matter which one comes next.
    r.level1 = r.level2 = r.level3 = narrow;
    r.startLevelNewRoom();
    EXPECT_EQ(r.maxAmountOfFoodCalc, 0);
    game.advance(5);
    EXPECT_EQ(food(), 0u);
}

TEST_F(Spawners, AMegaRockFallsOnlyOnADrawOfOneAndFromTheLeftItSpinsTheOtherWay) {
    openArena();
    playAndLand();
    GameLogicMultiplayer& r = round();
    struct Case {
        int min, max;
        bool mega;
    };
    for (Case c : {Case{1, 2, true}, Case{2, 3, false}, Case{3, 4, false}}) {
        SCOPED_TRACE(c.min);
        // Removes rocks of the previous case, since a mega rock left over from the first would be
        // found in the next two.
        for (engine::GameObject* o : world().findAllWithTag("Gas"))
            world().destroy(*o);
        game.frame();
        // The upper limit is exclusive, so the range 1 to 2 can only draw 1, and the others only 2
        // or 3. This makes each case certain.
        r.megaRockChanceMin = c.min;
        r.megaRockChanceMax = c.max;
        r.generateRandomNonEdibleWave();
        EXPECT_EQ(world().find("RockMega(Clone)") != nullptr, c.mega);
    }

    // A fixed seed makes the sides drawn below the same on each run, so both are sure to appear
    // among the twelve rocks.
    engine::Random::seed(7);
    engine::GameObject& sample = r.rockMegaFab(world(), nullptr);
    // Read from a fresh rock before any frame, as the reference for the torque that a fall from
    // the left turns negative.
    const float torque = sample.getComponent<RockMoveFab>()->rockTorque;
    sample.getComponent<RockMoveFab>()->destroyRock();
    game.frame();
    ASSERT_GT(torque, 0);
    for (engine::GameObject* o : world().findAllWithTag("Gas"))
        world().destroy(*o);
    game.frame();
    for (int i = 0; i < 12; ++i)
        r.generateMegaRock();
    const float offset = r.addToFabScoreOfRealPlayerDiff;
    // The average of the highest and lowest score, each without the offset, times the rock factor.
    const float size = r.rockMegaSizeMulty * ((r.highestScore - offset) + (r.lowestScore - offset)) * 0.5f;
    // Rocks start inside the walls by 20 plus five times their size: a size of 3 would put them 35
    // from the wall.
    const float leftX = r.levelWallLeftX + size * 5 + 20, rightX = r.levelWallRightX - 20 - size * 5;
    int left = 0, right = 0;
    for (engine::GameObject* o : world().findAllWithTag("Gas")) {
        auto* rock = o->getComponent<RockMoveFab>();
        // Other objects may carry the same tag, so those without RockMoveFab are passed over.
        if (!rock) continue;
        EXPECT_FLOAT_EQ(o->transform().localScale().x, size);
        const float x = o->transform().position().x;
        const bool fromLeft = x == leftX;
        // Exact equality works because no frame has run since the rocks were made, so they still
        // stand where they were placed.
        EXPECT_TRUE(fromLeft || x == rightX) << x;
        (fromLeft ? left : right)++;
        EXPECT_EQ(rock->rockTorque, fromLeft ? -torque : torque);
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(Spawners, AnIdleUserGetsNoCoinsWhileWhatABotAteIsStillReplaced) {
    openArena();
    playAndLand();
    GameLogicMultiplayer& r = round();
    r.randomCoinGenMin = 1;
    r.randomCoinGenMax = 2;
    r.XpFrequency = 1;
    // Started again after the fields are set, so that the spawners run with the short intervals.
    r.startSpawners(r.foodFrequency, r.rockFrequency);
    // Counts as a movement of the user and so lets the coins begin; the idle time is measured from
    // here.
    r.onMovementSetCoins();
    game.advance(3.1);
    EXPECT_GE(tagged("coins"), 2u) << "a coin a second, and orbs after them";
    EXPECT_FALSE(r.stopCoinGen);

    game.advance(13);
    // The clock stands at 3.1 + 13 = 16.1 seconds, just past the limit.
    ASSERT_TRUE(r.stopCoinGen) << "15 s without a roll step";
    const size_t idle = tagged("coins");
    game.advance(4);
    EXPECT_EQ(tagged("coins"), idle);

    // The replacement has its own delay of one to three seconds and comes although stopCoinGen is
    // still set.
    r.onCoinEatenByFabPlayer();
    game.advance(0.9);
    EXPECT_EQ(tagged("coins"), idle) << "a replacement takes a second at least";
    game.advance(2.2);
    // 0.9 + 2.2 = 3.1 seconds cover the longest delay, and exactly one more proves that the
    // regular coins are still paused.
    EXPECT_EQ(tagged("coins"), idle + 1) << "and three at most";

    player().btnDoRollRigth();
    EXPECT_FALSE(r.stopCoinGen);
    game.advance(1.1);
    EXPECT_GT(tagged("coins"), idle + 1) << "a roll step lets them fall again";
}

} // namespace
} // namespace paw::test
