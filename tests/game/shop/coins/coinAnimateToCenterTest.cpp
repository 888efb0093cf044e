/*
 * Builds a coin counter by hand and takes it through one reward: it jumps to the origin when
 * shown, moves to a centre object while coins are added, and returns. SetUp wires the component
 * before the object becomes active; the test then steps game time and checks place, text and flags
 * between the steps.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "game/shop/coins/coinAnimateToCenter.hpp"

namespace paw::test {
namespace {

// The jigsaw screen's counter, built by the test.
struct JigsawCounter : ShopFixture {
    coinAnimateToCenter* counter = nullptr;
    engine::GameObject* centre = nullptr;
    void SetUp() override {
        ShopFixture::SetUp();
        centre = &world().createObject("centre");
        centre->transform().setPosition({3, 4, 9});
        engine::GameObject& o = world().createObject("coinsJigsaw");
        // Stays inactive until centerGet and textToSetCoins are set, so that activation finds both
        // in place.
        o.setActive(false);
        o.transform().setPosition({20, 10, 0});
        counter = &o.addComponent<coinAnimateToCenter>();
        counter->centerGet = centre;
        counter->textToSetCoins =
            &world().createUIObject("coinsTxt", &o.transform()).addComponent<engine::Text>();
        o.setActive(true);
    }
};

TEST_F(JigsawCounter, ShownItJumpsToTheOriginThenARewardFliesToTheCentreAndBack) {
    EXPECT_EQ(counter->transform().position(), (engine::Vector3{0, 0, 0}));
    coins(10);
    counter->showCoinsAndSaveCoins(4);
    // The balance is 10 + 4 = 14 at once, before any game time passes; the counter's text is
    // checked later, 3.4 seconds in.
    EXPECT_EQ(info().getCoinNumber(), 14);
    game.advance(1);
    EXPECT_EQ(counter->transform().position(), (engine::Vector3{3, 4, 0})) << "the centre at z 0";
    game.advance(2.4);
    EXPECT_EQ(counter->textToSetCoins->text(), "14");
    game.advance(1.2);
    EXPECT_EQ(counter->transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(counter->movedToPositionTransform);
    counter->lerpToPosition(0);
    EXPECT_FALSE(counter->isInvoking("countUp"));
}

} // namespace
} // namespace paw::test
