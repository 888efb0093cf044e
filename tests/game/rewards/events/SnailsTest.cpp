/*
 * Drives the snail round inside the running game: a saved level goes in, the event is started, and
 * the tests then either play by pointer events over simulated time or call the round's own methods
 * directly. The save entry "gameID2" is both ends of the path, since it sets the difficulty when
 * the round starts and receives a new level when the round is won. Results are read from the
 * round's counters and from which window is up, the reward or the watch offer. A test that plays
 * several rounds has to cancel the event and let time pass before it opens the next one.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/minigames/AdaptiveLevel.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/minigames/snailMoveLogic.hpp"
#include "game/minigames/snailOnTouch.hpp"

#include <vector>

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;

struct Snails : EventsFixture {
    SnailsLogic& snails() { return *events().snailsLogicS; }
    bool offerShown() { return events().watchAddChance_NOFF->activeSelf(); }
    // Random event 6 as the events start it, the game's round just begun.
    void open(int savedLevel) {
        // Saved before the event starts, because the round takes its difficulty from this entry at
        // its start.
        saveFile().saveInt("gameID2", savedLevel);
        events().snailGardenON();
        runUntil([this] { return snails().gameObject().activeSelf(); }, 10);
    }
    // A snail's logic sits on the first child of its spawn root, and the last root is the latest
    // spawn. There must be a snail outside the basket when this is called: back() on an empty list
    // is undefined.
    snailMoveLogic& newest() {
        engine::Transform& root = *snails().parentSet->children().back();
        return *root.getChild(0)->gameObject().getComponent<snailMoveLogic>();
    }
    snailMoveLogic& firstSnail() {
        runUntil([this] { return snails().generatedSnails > 0; }, 3);
        game.advance(0.4); // its ground line is taken
        return newest();
    }
    engine::Vector2 screenOf(const engine::GameObject& o) { return engine::UiQuery::screenCenterOf(o); }
    // Pressed, carried there in a few steps, and let go.
    void carry(const snailMoveLogic& snail, engine::Vector2 to) {
        const engine::Vector2 from = screenOf(snail.gameObject());
        pointer(Kind::PointerDown, from);
        // Moves at 20, 40, 60, 80 and 100 percent of the way, so the last one is already at the
        // target when the pointer goes up there.
        for (int step = 1; step <= 5; ++step)
            pointer(Kind::PointerMove, from + (to - from) * (static_cast<float>(step) / 5));
        pointer(Kind::PointerUp, to);
    }
    engine::Vector2 basket() { return screenOf(snails().pickedParentSet->gameObject()); }
    engine::Collider2D& leafy() {
        return *world().find("SnailsWorld")->transform().find("basketLeafy")->gameObject().getComponent<engine::Collider2D>();
    }
};

TEST_F(Snails, TheRoundFollowsTheStoredLevel) {
    struct Case {
        int saved;
        int level;
        float perSnail, allowed, leastGap, mostGap;
    };
    // The seconds per snail fit 20 / level, and the time allowed is ten times that: level 8 gives
    // 2.5 and 25, level 20 gives 1 and 10, level 5 gives 4 and 40. A stored 0 plays as level 8,
    // and a stored 25 is held down to 20.
    for (const Case& c : {Case{0, 8, 2.5f, 25, 0.5f, 1.2f}, Case{25, 20, 1, 10, 1.0f / 3, 2.0f / 3},
                          Case{5, 5, 4, 40, 0.5f, 1.2f}}) {
        SCOPED_TRACE(c.saved);
        open(c.saved);
        EXPECT_EQ(snails().adaptiveDifficulty, c.level);
        EXPECT_FLOAT_EQ(snails().timeForOneSnailToPickUp, c.perSnail);
        EXPECT_FLOAT_EQ(snails().timeToFinishGame, c.allowed);
        // The gaps between spawns, measured frame by frame.
        std::vector<double> at;
        double t = 0;
        // Eight spawns give seven gaps and stay under the ten a round makes, so the loop can end.
        // The wait before the first spawn is not judged.
        while (at.size() < 8) {
            const int before = snails().generatedSnails;
            game.frame();
            t += 1.0 / 60;
            if (snails().generatedSnails > before) at.push_back(t);
        }
        // A spawn is noticed at the end of its frame, so a gap can be off by a frame, about 0.017
        // s; the 0.02 slack covers that.
        for (size_t i = 1; i < at.size(); ++i) {
            EXPECT_GE(at[i] - at[i - 1], c.leastGap - 0.02);
            EXPECT_LE(at[i] - at[i - 1], c.mostGap + 0.02);
        }
        events().onCancelRandomEvent();
        game.advance(2);
    }
}

// Level 8 allows 25 s, and the end check follows 2 s later. The two looks at 26.8 and 27.2 s
// bracket that moment, and with no snail picked the round ends in the offer.
TEST_F(Snails, TheEndCheckComesAtTwentySevenSecondsWithNoSavedLevel) {
    open(0);
    game.advance(26.8);
    EXPECT_FALSE(snails().onceDo);
    game.advance(0.4);
    EXPECT_TRUE(snails().onceDo);
    EXPECT_TRUE(offerShown()) << "exactly ten snails appear: none left to win with";
    EXPECT_EQ(snails().generatedSnails, 10);
}

// Ten snails in 12.5 s are 1.25 s a snail; 20 / 1.25 is 16, and the win stores one more, 17.
TEST_F(Snails, TenSnailsInTwelveAndAHalfSecondsStoreSeventeen) {
    open(0);
    game.advance(12.5);
    for (int i = 0; i < 10; ++i)
        snails().countSnailPicked();
    EXPECT_EQ(saveFile().loadInt("gameID2"), 17);
    EXPECT_TRUE(rewardShown());
}

// The restart and the ten picks share one frame, so no time is measured and a plain division would
// be by zero. With one frame a snail as the least, 20 / (1/60) is 1200, and one more is stored.
TEST_F(Snails, AWinInNoTimeStoresAFiniteLevel) {
    open(0);
    snails().restartGame();
    for (int i = 0; i < 10; ++i)
        snails().countSnailPicked();
    EXPECT_EQ(saveFile().loadInt("gameID2"), 1201) << "one frame a snail at the least";
}

TEST_F(Snails, ASnailLetGoAboveItsLineFallsBackOntoIt) {
    open(0);
    snailMoveLogic& snail = firstSnail();
    // Read before the drag, which changes the height that the snail has to come back to.
    const float line = snail.transform().localPosition().y;
    carry(snail, screenOf(snail.gameObject()) + engine::Vector2{0, 150});
    EXPECT_TRUE(snail.ChangedY) << "falling";
    runUntil([&] { return !snail.ChangedY; }, 3);
    EXPECT_FLOAT_EQ(snail.transform().localPosition().y, line);
    EXPECT_FALSE(snail.hasBeenTouched);
    EXPECT_EQ(snails().countSnail, 0);
}

TEST_F(Snails, OnlyATouchedSnailCountsInTheBasketAndOnlyOnce) {
    open(0);
    snailMoveLogic& untouched = firstSnail();
    // The trigger is called by hand, without a drag before it. The snail still moves under the
    // basket's parent, as the child count at the end shows, but does not score.
    untouched.getComponent<snailOnTouch>()->onTriggerEnter2D(leafy());
    EXPECT_EQ(snails().countSnail, 0) << "never touched";
    runUntil([this] { return snails().generatedSnails > 1; }, 3);
    game.advance(0.4);
    snailMoveLogic& carried = newest();
    carry(carried, basket());
    runUntil([this] { return snails().countSnail > 0; }, 2);
    EXPECT_EQ(snails().countSnail, 1);
    // A second entry and a second drop of a snail already in the basket must both leave the count
    // at 1.
    carried.getComponent<snailOnTouch>()->onTriggerEnter2D(leafy());
    carried.dropSnail();
    EXPECT_EQ(snails().countSnail, 1);
    EXPECT_EQ(snails().pickedParentSet->childCount(), 2u) << "both lie in the basket, one counted";
}

TEST_F(Snails, SpawnsNeverGoBelowTheLowestLine) {
    open(0);
    // Stops the timed spawner, so the snails come from the direct calls below. The limit then has
    // to go above 300, or spawning would end at the round's usual ten.
    snails().cancelInvoke();
    snails().generateThisMuchSnails = 400;
    for (int i = 0; i < 300; ++i)
        snails().generateSnail();
    for (engine::Transform* root : snails().parentSet->children())
        ASSERT_GE(root->getChild(0)->localPosition().y, SnailsLogic::lowestSpawn);
}

// Win and timeout are both called before a frame can pass, in either order; the first call decides
// the result and the second must change nothing.
TEST_F(Snails, TenSnailsAndTheTimeLimitInOneFrameEndTheRoundOnce) {
    for (bool tenFirst : {true, false}) {
        SCOPED_TRACE(tenFirst);
        open(3);
        for (int i = 0; i < 9; ++i)
            snails().countSnailPicked();
        if (tenFirst) snails().countSnailPicked();
        snails().GameOverTIME();
        if (!tenFirst) snails().countSnailPicked();
        EXPECT_EQ(rewardShown(), tenFirst);
        EXPECT_EQ(offerShown(), !tenFirst);
        // Ten picks in no time would store a level far above 3, so an unchanged 3 means that no
        // win was recorded.
        EXPECT_EQ(saveFile().loadInt("gameID2") != 3, tenFirst) << "a level is stored only for the win";
        // Both windows are put away before the next pass, otherwise rewardShown() or offerShown()
        // could report the previous round.
        if (!tenFirst) events().onCancelWatchAdd();
        events().onCancelRandomEvent();
        game.advance(2);
        rewards().gameObject().setActive(false);
    }
}

TEST_F(Snails, TenSnailsCarriedToTheBasketWinTheEvent) {
    saveFile().saveInt("gameID2", 0);
    events().snailGardenON();
    runUntil([this] { return snails().gameObject().activeSelf(); }, 10);
    for (int carried = 0; carried < 10; ++carried) {
        // Carried snails leave parentSet, so it can be empty between spawns and newest() has to
        // wait for the next one.
        runUntil([&] { return snails().parentSet->childCount() > 0; }, 3);
        game.advance(0.4);
        carry(newest(), basket());
        runUntil([&] { return snails().countSnail > carried; }, 2);
    }
    EXPECT_TRUE(rewardShown());
    const int level = snails().adaptiveDifficulty;
    EXPECT_GT(saveFile().loadInt("gameID2"), level) << "a quick round raises the level";
    // The expected level is worked out from the round's own clock values, because the length of
    // the ten drags is not fixed in advance.
    EXPECT_EQ(saveFile().loadInt("gameID2"), measuredLevel(20, snails().countTime - snails().timeOnStart, 10) + 1);
}

} // namespace
} // namespace paw::test
