#include "tests/game/shop/ShopFixture.hpp"

#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/store/EarnOrBuyCoins.hpp"

namespace paw::test {
namespace {

struct EarnCoins : ShopFixture {
    EarnOrBuyCoins& window() {
        info().showWindowBuyMoreCoins();
        return *world().find("BuyMoreCoins")->child(0).getComponent<EarnOrBuyCoins>();
    }
};

TEST_F(EarnCoins, WithTheLightOffThePetIsSleeping) {
    info().setLight(0);
    const size_t farts = playsOf("farty");
    window().onEarnCoinsClick();
    EXPECT_EQ(floatingText(), "Your pet is sleeping!");
    EXPECT_EQ(playsOf("farty"), farts + 1);
    EXPECT_TRUE(world().find("BuyMoreCoins")->child(0).activeSelf()) << "the window stays open";
}

TEST_F(EarnCoins, OtherwiseItOpensTheMiniGameChoice) {
    info().setLight(1);
    EarnOrBuyCoins& earn = window();
    ASSERT_TRUE(earn.canOpenMiniGameAndChangeRoom());
    earn.onEarnCoinsClick();
    game.advance(0.6);
    auto& hub = *world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>();
    EXPECT_TRUE(hub.miniGames->activeSelf());
}

} // namespace
} // namespace paw::test
