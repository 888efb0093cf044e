/*
 * Checks two things about showing coins: the earn-coins window reads the balance anew at each
 * opening, and a counter on a tablet-shaped screen has its animator off and is moved aside. The
 * first part works on the scene's own window, the second on a throwaway counter built for each
 * screen size. The screen size is shared beyond a single test, so the fixture records it and puts
 * it back.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/shop/coins/coinTabletHack.hpp"
#include "game/shop/coins/setCoinsAmountOnstart.hpp"

namespace paw::test {
namespace {

struct CoinBalance : ShopFixture {
    void TearDown() override {
        // Restored before the base teardown, or later tests would run at the last size of the
        // table.
        engine::Screen::setSize(width, height);
        ShopFixture::TearDown();
    }
    engine::GameObject& earnWindow() {
        return world().find("BuyMoreCoins")->transform().getChild(0)->gameObject();
    }
    // Read when the fixture is constructed, thus before a test body can change the size.
    const int width = engine::Screen::width(), height = engine::Screen::height();
};

TEST_F(CoinBalance, TheEarnCoinsWindowShowsTheBalanceEachTimeItOpens) {
    coins(42);
    info().showWindowBuyMoreCoins();
    game.advance(0.1);
    EXPECT_EQ(game.text("coinsAmountTxt"), "42");
    // Closed first, so the second show is a real reopening: the text must go from 42 to 7.
    earnWindow().setActive(false);
    coins(7);
    info().showWindowBuyMoreCoins();
    game.advance(0.1);
    EXPECT_EQ(game.text("coinsAmountTxt"), "7");
    // And when asked, as after a secret is bought.
    coins(15);
    world().find("coinsAmount")->getComponent<setCoinsAmountOnstart>()->seCoinsText();
    EXPECT_EQ(game.text("coinsAmountTxt"), "15");
}

TEST_F(CoinBalance, OnATabletTheCounterStandsStillAtTheSide) {
    const struct {
        int width, height;
        bool tablet;
    } screens[] = {{2048, 1536, true}, {1400, 1000, true}, {1920, 1200, false}, {1280, 720, false}};
    // The width to height ratios are 1.33, 1.4, 1.6 and 1.78, so the tablet limit is pinned
    // between 1.4 and 1.6.
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        engine::Screen::setSize(s.width, s.height);
        engine::GameObject& counter = world().createUIObject("counter");
        counter.rectTransform()->setAnchoredPosition({380, 318});
        auto& animator = counter.addComponent<engine::Animator>(
            engine::AnimatorController::Builder().state("idle", 1, true).build());
        counter.addComponent<coinTabletHack>();
        game.frame();
        EXPECT_EQ(animator.enabled(), !s.tablet);
        const engine::Vector2 at = counter.rectTransform()->anchoredPosition();
        EXPECT_EQ(at.x, s.tablet ? -300 : 380);
        EXPECT_EQ(at.y, s.tablet ? -90 : 318);
        world().destroy(counter);
        // One more frame after the destroy, so the old counter is gone before the next size is
        // set.
        game.frame();
    }
}

} // namespace
} // namespace paw::test
