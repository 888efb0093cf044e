/*
 * Follows the coin counter as it animates rewards: it waits a second, counts up for 2.25 s and
 * ends on the real balance. The balance changes first and the animation is told the amount
 * afterwards, so the number shown lags behind the true one in between. Clock steps in the tests
 * mirror these phases and need adjusting together with them.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"

namespace paw::test {
namespace {

struct Counter : ShopFixture {
    std::string shownNumber() { return counter().textToSetCoins->text(); }
    engine::Vector3 at() { return counter().transform().localPosition(); }
    // The counter shown again, as the home does on its return from a minigame.
    void returnFromMiniGame(int before, int balance) {
        // Balance and hand-over values must be in place before the counter is switched on again,
        // since that is when it picks them up.
        coins(balance);
        BetweenScenesSave::Instance()->listenCoins = true;
        BetweenScenesSave::Instance()->coinAmountBeforeGames = before;
        engine::GameObject& object = counter().gameObject();
        // Switched off first because activating an object that is already active would change
        // nothing.
        object.setActive(false);
        object.setActive(true);
    }
};

TEST_F(Counter, AfterAMiniGameItGreetsWithTheCoinsWonAndFliesHome) {
    const engine::Vector3 home = at();
    returnFromMiniGame(120, 150);
    EXPECT_EQ(shownNumber(), "120");
    game.advance(0.5);
    // Finding the text at position 0 means it starts with the gain, 150 - 120 = 30, whatever words
    // follow.
    EXPECT_EQ(worldFloatingText().rfind("+30 ", 0), 0u) << worldFloatingText();
    EXPECT_FALSE(BetweenScenesSave::Instance()->listenCoins);
    game.advance(0.5);
    EXPECT_EQ(at(), (engine::Vector3{0, 0, 0})) << "held at the centre";
    // Brings the total to 0.5 + 0.5 + 2.8 = 3.8 s, when the count is over; the flight home is
    // checked at 5.1 s.
    game.advance(1.0 + 2.25 - 0.5 + 0.05);
    EXPECT_EQ(shownNumber(), "150");
    game.advance(4.1 - 3.3 + 0.5);
    EXPECT_EQ(at(), home);
    EXPECT_TRUE(counter().movedToPositionTransform);
}

TEST_F(Counter, NothingOrLessToCountStartsNoRepetitionAndShowsTheBalance) {
    // The period is 2.25 s divided by n, which has no usable value for zero or a negative amount.
    for (int n : {0, -3}) {
        coins(40);
        counter().updateCoinAmount();
        counter().lerpToPosition(n);
        EXPECT_FALSE(counter().isInvoking("countUp")) << n;
        EXPECT_EQ(shownNumber(), "40") << n;
    }
}

TEST_F(Counter, TwoOverlappingRewardsEndOnTheBalance) {
    coins(10);
    counter().updateCoinAmount();
    info().coinHandler("+", 5);
    counter().lerpToPosition(5);
    // At 1.5 s the first count is still running, so the second reward lands in the middle of it.
    // 10 + 5 + 7 must give 22, with no coin lost or counted twice.
    game.advance(1.5);
    info().coinHandler("+", 7);
    counter().lerpToPosition(7);
    game.advance(6);
    EXPECT_EQ(shownNumber(), "22");
    EXPECT_FALSE(counter().isInvoking("countUp"));
}

// At 60 frames a second a period of 2.25 s / n is shorter than a frame from 135 coins on: every
// reward still counts up within its 2.25 s, about halfway at half time.
TEST_F(Counter, ALargeRewardCountsUpWithinItsTime) {
    for (int n : {300, 1000, 5000}) {
        coins(10);
        counter().updateCoinAmount();
        info().coinHandler("+", n);
        counter().lerpToPosition(n);
        // One second of waiting plus half the count. For 300 coins the number must have risen by
        // more than 120 and less than 180.
        game.advance(1 + 2.25 / 2);
        const int halfway = std::stoi(shownNumber()) - 10;
        EXPECT_GT(halfway, n * 4 / 10) << n;
        EXPECT_LT(halfway, n * 6 / 10) << n;
        // Two extra frames allow for the last step falling on a frame border.
        game.advance(2.25 / 2 + 2.0 / 60);
        EXPECT_EQ(shownNumber(), std::to_string(10 + n)) << n;
        game.advance(0.1);
        EXPECT_FALSE(counter().isInvoking("countUp")) << n;
    }
}

TEST_F(Counter, ItsButtonOpensTheEarnCoinsWindowFirst) {
    ASSERT_TRUE(game.tap("/CanvasCoins/CoinsAnimate"));
    engine::GameObject& holder = *world().find("BuyMoreCoins");
    EXPECT_TRUE(holder.child(0).activeSelf());
    EXPECT_FALSE(holder.child(1).activeSelf());
}

} // namespace
} // namespace paw::test
