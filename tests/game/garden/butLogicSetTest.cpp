/*
 * Releases butterflies into a garden and checks what a trigger contact does to their stock, saved
 * records and flight. Contacts are made by calling onTriggerEnter2D directly with a tagged probe
 * collider, so no physics overlap has to be arranged. The records sit in the static
 * ReturnInfo::butsHave, which the tests fill before or after entering the garden. Each test
 * switches to the garden before it releases or looks up a butterfly.
 */
#include "tests/game/garden/GardenFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/garden/butLogicSet.hpp"

#include <cmath>

namespace paw::test {
namespace {

struct ButterflyFixture : GardenFixture {
    // The new record's id is the list size before the call, so ids match positions: 0 in an empty
    // list, then 1.
    butLogicSet& release(int type) {
        ReturnInfo::addButToList(static_cast<int>(ReturnInfo::butsHave->size()), type, 0, true);
        garden().activateBoughtBut(type);
        return *garden().newBut->getComponent<butLogicSet>();
    }
    engine::Collider2D& tagged(const char* tag) {
        engine::GameObject& o = world().createObject(std::string(tag) + "Probe");
        o.setTag(tag);
        return o.addComponent<engine::BoxCollider2D>();
    }
};

TEST_F(ButterflyFixture, TheNetCatchesAButterflyOnceAndItCanFlyAgain) {
    harvested();
    switchTo(kGarden);
    butLogicSet& caught = release(403);
    EXPECT_EQ(info().itemStockGet(403), 0);
    engine::Collider2D& net = tagged("Player");
    caught.onTriggerEnter2D(net);
    caught.onTriggerEnter2D(net);
    EXPECT_EQ(info().itemStockGet(403), 1) << "two touches of the net, one butterfly back in stock";
    EXPECT_FALSE(caught.gameObject().activeSelf());
    // The last number of the record falls to 0 on a catch; the record itself stays.
    EXPECT_EQ(saveFile().loadFloatArrayList("butsList"), (ReturnInfo::FloatArrayList{{0, 403, 0}}));

    // Released again, it takes its own record: catching and releasing never adds records.
    garden().activateBoughtBut(403);
    EXPECT_EQ(garden().newBut->getComponent<butLogicSet>()->butIDpass, 0);
    EXPECT_EQ(ReturnInfo::butsHave->size(), 1u);
}

TEST_F(ButterflyFixture, TheLargeButterflyIsTwoAndAHalfTimesTheOthers) {
    harvested();
    switchTo(kGarden);
    EXPECT_EQ(release(411).transform().localScale().x, 40);
    EXPECT_EQ(release(410).transform().localScale().x, 16);
}

TEST_F(ButterflyFixture, TheBoundsStopAButterflyAndPushItBackIn) {
    harvested();
    switchTo(kGarden);
    butLogicSet& flying = release(400);
    flying.transform().setRotationZ(90);
    flying.body->setVelocity({30, 30});
    game.frame();
    flying.onTriggerEnter2D(tagged("Floor"));
    game.advance(0.05);
    // Its own up, turned a quarter to the left, points to the left of the screen.
    const engine::Vector2 v = flying.body->velocity();
    EXPECT_LT(v.x, -1);
    // The allowance scales with the speed: at 20 to the left, y may be off by 1. The old upward 30
    // must be gone.
    EXPECT_NEAR(v.y, 0, std::abs(v.x) * 0.05f);

    flying.onTriggerEnter2D(tagged("extra3"));
    game.advance(0.05);
    EXPECT_LT(flying.body->velocity().y, -1) << "the top pushes straight down";
    EXPECT_NEAR(flying.body->velocity().x, 0, 1e-3f);
}

TEST_F(ButterflyFixture, ButterfliesFlyInsideTheGardensBounds) {
    harvested();
    *ReturnInfo::butsHave = {{0, 400, 1}, {1, 404, 1}, {2, 411, 1}};
    switchTo(kGarden);
    // Three records give four children, because child 0 is not a butterfly; the loop below
    // therefore starts at 1.
    ASSERT_EQ(butterflies().childCount(), 4u);
    game.advance(20);
    for (size_t i = 1; i < butterflies().childCount(); ++i) {
        const engine::Vector3 at = butterflies().getChild(i)->localPosition();
        EXPECT_LT(std::abs(at.x), 1000) << i;
        EXPECT_LT(std::abs(at.y), 700) << i;
    }
}

} // namespace
} // namespace paw::test
