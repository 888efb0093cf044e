/*
 * Runs the tick hunt through its two halves. The magnifier is dragged over eight ticks to find
 * them, then the tweezers it brings carry them one by one to the basket. The helpers turn a point
 * in the scene into the finger position that puts the tool there, because each tool is drawn away
 * from the finger. findAll has to come before pull, and countTickDrop is static, so it is shared
 * by every hunt and outlives the scene.
 */
#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"

#include "game/care/bathroom/returnCanDisableCollider.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"

namespace paw::test {

namespace {
constexpr int kMagnifier = 140;
} // namespace

struct TickHunt : BathroomFixture {
    void start() {
        bath->onTickBtnClicked();
        game.frame();
        pick(kMagnifier);
        game.frame();
    }
    engine::GameObject& tick(size_t i) { return *magnifier().ticks[i]; }
    // The glass sits left of and above the finger: the finger that puts it on a point.
    engine::Vector3 fingerForGlass(engine::Vector3 p) {
        const engine::Vector3 glass = magnifier().MagnifyGlass->transform().localPosition();
        return {p.x + magnifier().drag.OffsetX - glass.x, p.y + magnifier().drag.OffsetY - glass.y, 0};
    }
    engine::Vector3 fingerForTweezers(engine::Vector3 p) {
        return {p.x + tweezers().drag.OffsetX, p.y + tweezers().drag.OffsetY, 0};
    }
    void findAll() {
        down(at(magnifier()));
        for (size_t i = 0; i < moveDragTick::tickCount; ++i) {
            move(fingerForGlass(tick(i).transform().position()));
            // The contact is reported by a physics step, so the glass has to rest on each tick for
            // a moment.
            game.advance(0.1);
        }
        up(fingerForGlass(tick(7).transform().position()));
    }
    // One full trip: grab, touch the tick, carry it to dropCollider and let go there. The finger
    // is released at the point it last moved to, so the tweezers do not shift on the way up.
    void pull(size_t i) {
        down(at(tweezers()));
        move(fingerForTweezers(tick(i).transform().position()));
        game.advance(0.1);
        move(fingerForTweezers(tweezers().dropCollider->transform().position()));
        game.advance(0.1);
        up(fingerForTweezers(tweezers().dropCollider->transform().position()));
    }
};

TEST_F(TickHunt, EightDistinctFindsBringTheTweezersOnce) {
    start();
    down(at(magnifier()));
    move(fingerForGlass(tick(0).transform().position()));
    game.advance(0.1);
    move(fingerForGlass(tick(1).transform().position()));
    game.advance(0.1);
    // Back on a tick already found: three visits, but only two distinct ticks.
    move(fingerForGlass(tick(0).transform().position()));
    game.advance(0.1);
    EXPECT_EQ(magnifier().countfind, 2) << "a tick found again counts once";
    EXPECT_TRUE(tick(0).getComponent<engine::SpriteRenderer>()->enabled()) << "found ticks show";
    EXPECT_FALSE(tick(2).getComponent<engine::SpriteRenderer>()->enabled());
    up(fingerForGlass(tick(0).transform().position()));
    EXPECT_TRUE(shelfShown()) << "a release while hunting reopens the shelf";
    // Goes over ticks 0 and 1 again, so only the other six raise the count from 2 to 8.
    findAll();
    EXPECT_TRUE(magnifier().doOnlyOnce);
    EXPECT_TRUE(tweezers().gameObject().activeSelf());
    EXPECT_TRUE(magnifier().Basket->activeSelf());
    game.advance(1.1);
    EXPECT_FALSE(magnifier().gameObject().activeSelf()) << "the magnifier leaves a second later";
}

TEST_F(TickHunt, TheTweezersCarryOneTickAtATimeAndTheEighthDropEndsOnce) {
    start();
    findAll();
    game.advance(1.2);
    down(at(tweezers()));
    move(fingerForTweezers(tick(0).transform().position()));
    game.advance(0.1);
    engine::GameObject* carried = tweezers().currentTick.get();
    ASSERT_NE(carried, nullptr);
    move(fingerForTweezers(tick(5).transform().position()));
    game.advance(0.1);
    EXPECT_EQ(tweezers().currentTick.get(), carried) << "a second tick is not taken";
    up(fingerForTweezers(tick(5).transform().position()));
    EXPECT_EQ(moveDragTickTool::countTickDrop, 0);
    // The same tick dropped twice in one activation counts once.
    carried->getComponent<returnCanDisableCollider>()->countTickDROP();
    carried->getComponent<returnCanDisableCollider>()->countTickDROP();
    EXPECT_EQ(moveDragTickTool::countTickDrop, 1);
    // Undoes the two drops made by hand, both the shared count and the tick's own flag. With the
    // count left at 1, the end would come on the seventh pull.
    moveDragTickTool::countTickDrop = 0;
    carried->getComponent<returnCanDisableCollider>()->countOnlyOnce = true;

    for (size_t i = 0; i < moveDragTick::tickCount; ++i)
        pull(i);
    EXPECT_TRUE(tweezers().setOnce);
    EXPECT_EQ(moveDragTickTool::countTickDrop, 0) << "the end starts the count again";
    // The end itself saves nothing yet; the mark appears about a second later.
    EXPECT_EQ(game.saveFile().loadInt("tickGameDoneOnce"), 0);
    game.advance(1.05);
    EXPECT_EQ(game.saveFile().loadInt("tickGameDoneOnce"), 1);
    game.advance(0.5);
    EXPECT_GE(tick(0).transform().position().y, magnifier().Basket->transform().position().y)
        << "the ticks lie in the basket";
    // 1.55 s after the end the wall still stands, and at 2.05 s it is down.
    EXPECT_TRUE(ghostWallUp());
    game.advance(0.5);
    EXPECT_FALSE(ghostWallUp()) << "the small pets jump two seconds after the end";
    game.advance(3.5);
    // A second hunt in the same scene has to get back what the first one's end switched off. A
    // press needs this collider to meet the tweezers.
    start();
    EXPECT_TRUE(tweezers().getComponent<engine::BoxCollider2D>()->enabled())
        << "the next hunt's tweezers can be held";
}

TEST_F(TickHunt, AHuntStoppedWhilePullingStartsAgainFromNothing) {
    start();
    findAll();
    game.advance(1.2);
    pull(0);
    ASSERT_EQ(moveDragTickTool::countTickDrop, 1);
    // Stopped with one tick in the basket, so the static count, the find count, the tick positions
    // and their hidden sprites all have something to put back.
    game.world().findObjectOfType<CancelMiniGames>()->StopAllGames();
    game.advance(1);
    start();
    EXPECT_EQ(moveDragTickTool::countTickDrop, 0);
    EXPECT_EQ(magnifier().countfind, 0);
    for (size_t i = 0; i < moveDragTick::tickCount; ++i) {
        EXPECT_EQ(tick(i).transform().position(), magnifier().ticksPos[i]);
        EXPECT_FALSE(tick(i).getComponent<engine::SpriteRenderer>()->enabled());
    }
}

} // namespace paw::test
