/*
 * Tests the drink half of the kitchen, from grabbing the jug to the last drop in the bowl, and
 * what a stopped or finished game leaves behind. A drink must be dropped in and a frame run before
 * the jug can be held; holding it makes drops under `ParentWater`, and the bowl's counter ends the
 * drink. Some tests land drops on the counter directly for exact counts, while others pour and let
 * the drops fall. The last ones alternate meals and drinks to catch state carried from one into
 * the next.
 */
#include "tests/game/care/kitchen/KitchenFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/care/kitchen/waterDropLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/touch/PlayAreaBody.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw::test {

namespace {
constexpr int kDrinks = 2;
} // namespace

using KitchenWaterTest = KitchenFixture;

TEST_F(KitchenWaterTest, TheJugPoursOnlyOnceADrinkIsIn) {
    openWater();
    const engine::Vector3 home = jug().transform().position();
    down(home);
    EXPECT_FALSE(jug().isBeingHeld) << "no grab before a drink is in";
    // Ends the refused press, so the later `down` is a new grab and not the same one going on.
    up(home);

    drops().dropThisItem(40, kitchenLogic::drinkStore);
    game.frame();
    ASSERT_TRUE(jug().startWaterGame);
    down(home);
    ASSERT_TRUE(jug().isBeingHeld);
    // 0.25 s is just short of the first drop, and the next 0.07 s brings the hold to 0.32 s,
    // before a second drop is due at 0.35 s.
    game.advance(0.25);
    EXPECT_EQ(childrenOf(jug().ParentWater), 0u);
    game.advance(0.07);
    EXPECT_EQ(childrenOf(jug().ParentWater), 1u) << "the first drop 0.3 s after the grab";
    // Held for 0.82 s in total: one drop at 0.3 s and ten more up to 0.8 s make 11. The tolerance
    // of one allows for where the frames fall.
    game.advance(0.5);
    EXPECT_NEAR(static_cast<double>(childrenOf(jug().ParentWater)), 11, 1) << "then one every 0.05 s";
}

TEST_F(KitchenWaterTest, InTheTutorialTheThirdDrinkAfterTheMealStartsTheDrink) {
    // A static flag that outlives the fixture, so it is set back at the end for the tests that
    // follow.
    DogPlayLogic::tutorialRunning = true;
    openFood();
    // Three items here on purpose: if the count ran on from the meal, the first or second drink
    // would already start the pouring.
    for (int item = 0; item < 3; ++item)
        drops().dropThisItem(61, kitchenLogic::foodStore);
    game.frame();
    kitchen->stopFoodGameFromFoodLogic();
    game.advance(2);
    openWater();
    for (int drink = 0; drink < 2; ++drink)
        drops().dropThisItem(40, kitchenLogic::drinkStore);
    game.frame();
    EXPECT_FALSE(jug().startWaterGame) << "the tutorial pours after three drinks";
    drops().dropThisItem(40, kitchenLogic::drinkStore);
    game.frame();
    EXPECT_TRUE(jug().startWaterGame) << "the meal's items are not counted again";
    DogPlayLogic::tutorialRunning = false;
}

TEST_F(KitchenWaterTest, AJugLetGoOffThePlayAreaGoesHome) {
    openWater();
    drops().dropThisItem(40, kitchenLogic::drinkStore);
    game.frame();
    const engine::Vector3 home = jug().cupPosition;
    // The jug is let go on two spots and `maxX` decides: left of it the jug stays, at or beyond it
    // the jug returns to `cupPosition`. The second round grabs the jug wherever the first one left
    // it.
    for (float x : {-3.f, -5.f}) {
        down(jug().transform().position());
        ASSERT_TRUE(jug().isBeingHeld);
        // A held jug sits `OffsetX` to the left of the finger, so this finger position puts the
        // jug itself at x.
        const engine::Vector3 to{x + jug().OffsetX, 6, 0};
        move(to);
        up(to);
        const float left = jug().transform().position().x;
        if (x < waterDrinkLogic::maxX)
            EXPECT_NEAR(left, x, 0.01) << "kept where let go";
        else
            EXPECT_NEAR(left, home.x, 0.01) << "back home from x " << x;
    }
}

TEST_F(KitchenWaterTest, The57thDropEndsTheDrinkAndAppliesTheGains) {
    setNeeds({50, 20, 50, 50, 50, 50});
    openWater();
    drops().dropThisItem(40, kitchenLogic::drinkStore);
    game.frame();
    // Read while the gain is still pending, for use in the sums below. It must be above 0, or an
    // unchanged need would pass as a filled one.
    const int gain = carried().statsValueHolder[kDrinks];
    ASSERT_GT(gain, 0);
    engine::Collider2D& drop = tagged("waterDropBowl");
    land(waterCounter(), drop, 56);
    EXPECT_FALSE(kitchen->gameStopWater);
    EXPECT_EQ(stored(kDrinks), 20);
    EXPECT_TRUE(ghostWallUp());
    // Drop 57 is the one that ends the drink. The 56 before it left the stored need at 20.
    land(waterCounter(), drop, 1);
    EXPECT_TRUE(kitchen->gameStopWater);
    EXPECT_FALSE(ghostWallUp()) << "the small pets make room at the drink's end";
    EXPECT_FALSE(jug().startWaterGame);
    EXPECT_EQ(stored(kDrinks), std::min(100, 20 + gain));
    // Another full count after the end, which would add the gain again if the counter were still
    // ending games.
    land(waterCounter(), drop, 57);
    EXPECT_EQ(stored(kDrinks), std::min(100, 20 + gain)) << "ends once";
}

TEST_F(KitchenWaterTest, ADropOnThePetFallsOn) {
    engine::GameObject& o = game.world().createObject("drop");
    auto& body = o.addComponent<engine::Rigidbody2D>();
    auto& solid = o.addComponent<engine::CircleCollider2D>();
    auto& logic = o.addComponent<waterDropLogic>();
    logic.dropRigidBody = &body;
    logic.disableThis = &solid;
    game.frame();
    // A collider with another tag must leave the drop falling at normal gravity; the change below
    // is caused by the "Body" tag alone.
    logic.onTriggerEnter2D(tagged("Other"));
    game.advance(0.1);
    EXPECT_EQ(body.gravityScale(), 1.f);
    logic.onTriggerEnter2D(tagged("Body"));
    game.advance(0.1);
    EXPECT_FLOAT_EQ(body.gravityScale(), waterDropLogic::slideGravity);
    // With its collider off, the drop can go on down past the pet instead of resting on it.
    EXPECT_FALSE(solid.enabled());
    EXPECT_TRUE(engine::hasConstraint(body.constraints(), engine::RigidbodyConstraints2D::FreezeRotation));
}

// The jug held for a second so its drops start at `from`, then the drops given time to fall; the
// pet waits at the bowl meanwhile.
TEST_F(KitchenWaterTest, DropsPouredOverThePetSlideOffItsBodyAndStillCount) {
    struct Case {
        const char* name;
        float x, above; // play-area x; how far above the pet's body the drops start
        bool slide, counted;
    };
    const float bowlX = waterCounter().transform().position().x;
    for (const Case c : {Case{"over the pet's middle", 0, 1, true, false},
                         Case{"over the bowl, through the pet", bowlX, 1, true, true},
                         Case{"beside the pet", -20, 1, false, false}}) {
        SCOPED_TRACE(c.name);
        openWater();
        drops().dropThisItem(40, kitchenLogic::drinkStore);
        game.frame();
        auto* body = game.world().findObjectOfType<PlayAreaBody>();
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(body->area->enabled());
        const engine::Collider2D* onRig = body->activateBreedTouchS->bodyColiderGet();
        ASSERT_NE(onRig, nullptr);
        // The pet and the play area are seen by different cameras, so their world positions can't
        // be compared. Both are turned into screen points, which must agree to within 1.
        const engine::Vector3 seen = engine::Camera::main()->worldToScreenPoint(onRig->transform().position());
        const engine::Vector3 mirrored = cam().worldToScreenPoint(body->transform().position());
        EXPECT_NEAR(mirrored.x, seen.x, 1) << "where the screen shows the pet's body";
        EXPECT_NEAR(mirrored.y, seen.y, 1);

        const engine::Vector3 middle = body->transform().position();
        // An x of 0 in the table stands for the middle of the pet's body, wherever that is. The
        // height is the body's top plus `above`: a middle at 2 and a height of 4 with 1 above give
        // 5.
        const engine::Vector3 from{c.x == 0 ? middle.x : c.x, middle.y + body->area->size().y / 2 + c.above, 0};
        // Works back from where the drops should start to where the finger must be, by adding the
        // offsets between finger, jug and drop.
        const engine::Vector3 finger{from.x + 2 * jug().OffsetX + jug().moveXdrop, from.y + jug().moveYdrop, 0};
        down(jug().transform().position());
        ASSERT_TRUE(jug().isBeingHeld);
        move(finger);
        // With the first drop at 0.3 s and one each 0.05 s after, a second gives about 15 drops,
        // enough for the check on more than 10.
        game.advance(1);
        up(finger);
        game.advance(1.5);
        const size_t poured = childrenOf(jug().ParentWater);
        size_t slid = 0;
        // Sliding drops are recognised by their gravity, which is set to exactly this constant
        // when they touch the body, so comparing floats with == is sound here.
        for (size_t i = 0; i < poured; ++i)
            if (jug().ParentWater->getChild(i)->gameObject().getComponent<engine::Rigidbody2D>()->gravityScale() ==
                waterDropLogic::slideGravity)
                ++slid;
        ASSERT_GT(poured, 10u);
        if (c.slide)
            EXPECT_GT(slid, poured / 2) << "of " << poured;
        else
            EXPECT_EQ(slid, 0u);
        if (c.counted) {
            EXPECT_GT(waterCounter().countWater, 0);
            EXPECT_LE(waterCounter().countWater, static_cast<int>(poured)) << "a drop counts once";
        } else {
            EXPECT_EQ(waterCounter().countWater, 0);
        }
        // Stops the drink before the next case, which needs an empty `ParentWater` and a bowl
        // counting from 0.
        game.world().findObjectOfType<CancelMiniGames>()->stopWaterGame();
        game.advance(1);
    }
}

// A meal or a drink stopped half way (a room change, another activity) counts the next from 0.
TEST_F(KitchenWaterTest, AStoppedGameLeavesTheBowlCountingFromNothing) {
    struct Case {
        const char* name;
        void (KitchenFixture::*open)();
        void (CancelMiniGames::*stop)();
        const char* tag;
        int store;
        bool water;
    };
    for (const Case c : {Case{"meal", &KitchenFixture::openFood, &CancelMiniGames::stopFoodGame, "foodDrop",
                              kitchenLogic::foodStore, false},
                         Case{"drink", &KitchenFixture::openWater, &CancelMiniGames::stopWaterGame,
                              "waterDropBowl", kitchenLogic::drinkStore, true}}) {
        SCOPED_TRACE(c.name);
        auto count = [&] { return c.water ? waterCounter().countWater : foodCounter().countFoodInt; };
        (this->*c.open)();
        drops().dropThisItem(c.water ? 40 : 60, c.store);
        game.frame();
        // The two counters are different classes. The cast to the shared base gives the
        // conditional one type and keeps it a reference to the real counter.
        engine::Component& counter = c.water ? static_cast<engine::Component&>(waterCounter()) : foodCounter();
        // Ten is well below the 50 pieces or 57 drops that end a game, so the stop below really
        // comes half way.
        land(counter, tagged(c.tag), 10);
        ASSERT_EQ(count(), 10);
        (game.world().findObjectOfType<CancelMiniGames>()->*c.stop)();
        game.advance(1);
        (this->*c.open)();
        EXPECT_EQ(count(), 0);
        (game.world().findObjectOfType<CancelMiniGames>()->*c.stop)();
        game.advance(1);
    }
}

TEST_F(KitchenWaterTest, TwentyMealsAndDrinksLeaveNoBodyBehind) {
    engine::Collider2D& piece = tagged("foodDrop");
    engine::Collider2D& drop = tagged("waterDropBowl");
    for (int round = 0; round < 20; ++round) {
        // Needs are lowered each round; otherwise the gains would build up until the pet was too
        // full and the meal button refused.
        setNeeds({10, 10, 50, 50, 50, 50});
        openFood();
        drops().dropThisItem(60, kitchenLogic::foodStore);
        game.advance(0.1);
        down(bag().matchTransform->position());
        for (int i = 0; i < 6; ++i) {
            move(bag().matchTransform->position() + engine::Vector3{(i % 2) ? 1.f : -1.f, 0, 0});
            game.advance(0.1);
        }
        // The meal is ended while the bag is still held, and the release comes after it, so that
        // order is covered in each round too.
        land(foodCounter(), piece, countFood::mealPieces);
        up(bag().matchTransform->position());
        game.advance(1.1);
        openWater();
        drops().dropThisItem(40, kitchenLogic::drinkStore);
        game.frame();
        down(jug().transform().position());
        game.advance(0.5);
        land(waterCounter(), drop, CountDropsBowl::drinkDrops);
        up(jug().transform().position());
        game.advance(3.1);
    }
    // Checked once after the last round, so even a single body left per round would show up as 20.
    EXPECT_EQ(childrenOf(bag().ParentFood), 0u);
    EXPECT_EQ(childrenOf(jug().ParentWater), 0u);
    EXPECT_EQ(childrenOf(drops().itemsParent), 0u);
}

} // namespace paw::test
