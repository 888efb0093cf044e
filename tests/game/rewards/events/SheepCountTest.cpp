/*
 * Plays the sheep counting game inside its random event: levels, the time limit, taps, wolves and
 * the ways a round ends. The score counts down from the number of sheep drawn at the start; the
 * last sheep wins, while a tapped wolf or the end of the time loses. Tests usually open the panel
 * with a saved level, start the round, and then force single spawns or set the score to reach the
 * case they need. Waits are placed just before and just after a limit, so both sides of it are
 * checked.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/minigames/sheepWolfLogic.hpp"

#include <array>

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;

struct Sheep : EventsFixture {
    SheepCountSleep& sheep() { return *events().sheepCountSleepS; }
    bool offerShown() { return events().watchAddChance_NOFF->activeSelf(); }
    // Random event 3, its panel open on the start button.
    void open() {
        events().countSheepsON();
        game.advance(4.6);
        ASSERT_TRUE(sheep().gameObject().activeSelf());
    }
    // The level is saved before the panel opens, so the round is set up from it and not from an
    // earlier value.
    void openAndStart(int savedLevel) {
        saveFile().saveInt("gameID1", savedLevel);
        open();
        sheep().onStartGameClick();
    }
    // The next spawn, made now: a sheep whatever the draw, or a wolf.
    sheepWolfLogic& spawn(bool wolf) {
        // The count of spawns since the last wolf decides the draw: at 4 a wolf is certain, and at
        // -100 it is out of reach.
        sheep().spawnCount = wolf ? 4 : -100;
        sheep().generateSheepWolf();
        engine::GameObject* holder = wolf ? sheep().wolfCollect.get() : sheep().sheepsCollect.get();
        // The newest holder child is the spawn just made, and the creature's logic sits on the
        // first child of that.
        return *holder->transform().children().back()->getChild(0)->gameObject().getComponent<sheepWolfLogic>();
    }
    void tap(const sheepWolfLogic& creature) {
        // The place is read once, so press and release land on the same spot even if the creature
        // moves in between.
        const engine::Vector2 at = engine::UiQuery::screenCenterOf(creature.gameObject());
        for (Kind kind : {Kind::PointerDown, Kind::PointerUp})
            pointer(kind, at);
    }
    size_t creaturesLeft() {
        return sheep().sheepsCollect->transform().childCount() + sheep().wolfCollect->transform().childCount();
    }
};

TEST_F(Sheep, TheRoundPlaysItsStoredLevel) {
    struct Case {
        int saved;
        float perSheep, speed;
    };
    // The levels do not run in one direction: level 5 allows 3 s a sheep, more than level 0 with 2
    // s or level 14 with 1.5 s.
    for (const Case& c : {Case{0, 2.0f, 1.1f}, Case{14, 1.5f, 1.8f}, Case{5, 3.0f, 1.0f}}) {
        SCOPED_TRACE(c.saved);
        openAndStart(c.saved);
        EXPECT_FLOAT_EQ(sheep().timePerOneSheep, c.perSheep);
        EXPECT_FLOAT_EQ(sheep().animationSpeedModifyer, c.speed);
        EXPECT_FLOAT_EQ(sheep().calcTimeForEndGame, c.perSheep * (8 + sheep().CountThisMuchSheeps));
        // The speed times the limit is always 3.5, so a longer limit gives a slower clock. At 99 s
        // the speed is about 0.035.
        EXPECT_FLOAT_EQ(sheep().animatorClock->speed(), 3.5f / sheep().calcTimeForEndGame) << "empty at the limit";
        const sheepWolfLogic& made = spawn(false);
        EXPECT_FLOAT_EQ(made.animator->speed(), c.speed);
        // Closes the round and gives the panel time to go, so the next case opens from the start.
        sheep().cancelGame();
        game.advance(1);
    }
}

TEST_F(Sheep, TwentyFiveSheepAtLevelFiveAllowNinetyNineSeconds) {
    std::uint64_t seed = 1;
    // Looks for a seed whose first draw between 20 and 30 is 25, so the number of sheep is known
    // without setting it.
    for (;; ++seed) {
        engine::Random::seed(seed);
        if (engine::Random::range(20, 30) == 25) break;
    }
    saveFile().saveInt("gameID1", 5);
    open();
    // Seeded again right before the start, since the search and the opening may have used up
    // draws. The time is then 3 × (8 + 25) = 99 s.
    engine::Random::seed(seed);
    sheep().onStartGameClick();
    ASSERT_EQ(sheep().CountThisMuchSheeps, 25);
    EXPECT_FLOAT_EQ(sheep().calcTimeForEndGame, 99);
}

TEST_F(Sheep, ATappedWolfLosesAtOnce) {
    openAndStart(0);
    // A sheep is out as well, so the loss has to clear both kinds of creature.
    spawn(false);
    tap(spawn(true));
    EXPECT_EQ(saveFile().loadInt(keys::sheepFail), 1);
    EXPECT_EQ(sheep().timesFailed, 1);
    EXPECT_TRUE(offerShown()) << "the retry offer";
    EXPECT_FALSE(sheep().isInvoking("GameOver"));
    game.advance(2);
    EXPECT_EQ(creaturesLeft(), 0u);
}

TEST_F(Sheep, TheLastSheepBeforeTheLimitWinsAtOnceAndASheepCountsOnce) {
    openAndStart(0);
    // Two sheep to go. Three taps on one sheep take off just one, and the next sheep brings the
    // score to 0.
    sheep().score = 2;
    sheepWolfLogic& first = spawn(false);
    for (int i = 0; i < 3; ++i)
        tap(first);
    EXPECT_EQ(sheep().score, 1) << "however often it is tapped";
    EXPECT_TRUE(first.countOnce);
    tap(spawn(false));
    EXPECT_FALSE(sheep().isInvoking("GameOver")) << "the end timer is cancelled";
    EXPECT_EQ(saveFile().loadInt(keys::sheepFail), 0);
    EXPECT_TRUE(rewardShown());
}

TEST_F(Sheep, TwentyFiveSheepInThirtySecondsStoreEighteen) {
    openAndStart(0);
    sheep().CountThisMuchSheeps = 25;
    // One sheep left, so a single tap wins, while the level is still worked out from all 25.
    sheep().score = 1;
    game.advance(29.95);
    tap(spawn(false));
    // 30 s for 25 sheep is 1.2 s each; 20 / 1.2 is 16.67, plus one is 17.67, which is stored as
    // 18.
    EXPECT_EQ(saveFile().loadInt("gameID1"), 18);
}

TEST_F(Sheep, AWinInNoTimeStoresAFiniteLevel) {
    openAndStart(0);
    sheep().score = 1;
    // No frame has run since the start, so the time played is zero and dividing by it would give
    // no finite level.
    sheep().countSheep(false);
    // One frame a sheep at the least: 20 over a sixtieth of a second, plus one.
    EXPECT_EQ(saveFile().loadInt("gameID1"), 1201);
}

TEST_F(Sheep, AnUntappedSheepDropsOutAndTheClockLosesTheRound) {
    openAndStart(0);
    sheepWolfLogic& falling = spawn(false);
    // Clear of the floor, so no bounce shortens its time.
    falling.transform().setPosition({50, 0, 0});
    auto* early = falling.getComponent<engine::PolygonCollider2D>();
    // The waits end at 3.4 s and 3.6 s, either side of the 3.5 s.
    game.advance(3.4);
    EXPECT_TRUE(early->enabled());
    game.advance(0.2);
    EXPECT_FALSE(early->enabled()) << "3.5 s untapped";
    EXPECT_EQ(sheep().score, sheep().CountThisMuchSheeps) << "uncounted";
    // 3.6 s have gone by, so this wait ends 0.1 s past the limit.
    game.advance(sheep().calcTimeForEndGame - 3.5);
    EXPECT_TRUE(offerShown()) << "the time limit with sheep left loses";
}

TEST_F(Sheep, ASheepDropsOutOneAndAHalfSecondsAfterItsThirdBounce) {
    openAndStart(0);
    sheepWolfLogic& bouncing = spawn(false);
    engine::Transform& floor = *world().find("SheepCountWorld")->transform().find("Floor");
    auto& floorCollider = *floor.gameObject().getComponent<engine::Collider2D>();
    // The contact is made by hand with the floor's own collider, so the three bounces come at one
    // known moment.
    const engine::Collision2D contact{floorCollider, floor.gameObject(), {}, {}};
    game.advance(0.5);
    for (int i = 0; i < 3; ++i)
        bouncing.onCollisionEnter2D(contact);
    auto* collider = bouncing.getComponent<engine::PolygonCollider2D>();
    // The bounces come at 0.5 s, so the drop is due at 2 s. The checks at 1.9 s and 2.1 s are well
    // short of the 3.5 s for an untapped sheep, which cannot be the cause.
    game.advance(1.4);
    EXPECT_TRUE(collider->enabled());
    game.advance(0.2);
    EXPECT_FALSE(collider->enabled());
}

TEST_F(Sheep, SeededAWolfFollowsAWolfTwoTimesInFiveAndAlwaysByTheFourth) {
    openAndStart(0);
    sheep().endGameFromSwitch();
    engine::Random::seed(11);
    sheep().spawnCount = 4;
    sheep().generateSheepWolf(); // a wolf, to count from
    // Entry n counts the wolves that came n spawns after the one before; entry 0 stays empty.
    std::array<int, 6> wolfAt{};
    int since = 0;
    for (int i = 0; i < 1500; ++i) {
        sheep().generateSheepWolf();
        ++since;
        // The count is back at 0 only after a wolf, so any other value means a sheep was made.
        if (sheep().spawnCount != 0) continue;
        // Checked before the count is used as an index, which keeps it inside the array.
        ASSERT_LE(since, 4);
        ++wolfAt[static_cast<size_t>(since)];
        since = 0;
        if (i % 50 == 0) {
            sheep().endGameFromSwitch();
            game.frame();
        }
    }
    const int wolves = wolfAt[1] + wolfAt[2] + wolfAt[3] + wolfAt[4];
    // The shares are of the wolves and not of all 1500 spawns, so 0.4 means that two wolves in
    // five came straight after another wolf.
    EXPECT_NEAR(static_cast<double>(wolfAt[1]) / wolves, 0.4, 0.05);
    EXPECT_NEAR(static_cast<double>(wolfAt[4]) / wolves, 0.048, 0.03);
}

TEST_F(Sheep, CancellingSavesAFailAndLeavesNoSheep) {
    openAndStart(0);
    spawn(false);
    spawn(true);
    // Cancelling saves the same fail mark as a loss but goes without the retry offer and the
    // reward.
    sheep().cancelGame();
    game.advance(0.5);
    EXPECT_EQ(saveFile().loadInt(keys::sheepFail), 1);
    EXPECT_EQ(creaturesLeft(), 0u);
    EXPECT_FALSE(sheep().gameObject().activeSelf());
    EXPECT_FALSE(offerShown());
    EXPECT_FALSE(rewardShown());
}

} // namespace
} // namespace paw::test
