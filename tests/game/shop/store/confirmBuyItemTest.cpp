/*
 * Checks the window that confirms buying a cosmetic: enough coins pay for it and mark it as
 * bought, too few open the earn-coins window instead. The window and the grid it reports to are
 * built by hand in SetUp, and showItemToBuy must run before onItemBuyDo, as it supplies the item
 * and the price.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "game/arena/itemGridSelect.hpp"
#include "game/shop/store/confirmBuyItem.hpp"

namespace paw::test {
namespace {

struct ConfirmCosmetic : ShopFixture {
    confirmBuyItem* window = nullptr;
    itemGridSelect* grid = nullptr;
    void SetUp() override {
        ShopFixture::SetUp();
        engine::GameObject& w = world().createUIObject("confirmBuyItem");
        window = &w.addComponent<confirmBuyItem>();
        grid = &world().createObject("grid").addComponent<itemGridSelect>();
        window->itemGridSelectS = grid;
        window->itemPriceTxt = &world().createUIObject("price", &w.transform()).addComponent<engine::Text>();
        window->coinsHaveImgBack =
            &world().createUIObject("back", &w.transform()).addComponent<engine::Image>();
        // Stands in for a prefab: each call makes a new object under the given parent.
        window->magicPoofSfx = [](engine::World& wd, engine::Transform* parent) -> engine::GameObject& {
            return wd.createObject("poof", parent);
        };
        // Left inactive, so the test can see that showItemToBuy opens it.
        w.setActive(false);
    }
};

TEST_F(ConfirmCosmetic, PaysAndMarksTheCosmeticBought) {
    coins(100);
    window->showItemToBuy(4, 60, "hat", "hat_4", "Arena/hat4");
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_EQ(window->itemPriceTxt->text(), "60x");
    // Green since 100 covers the price of 60; with 50 coins in the next test it is red.
    EXPECT_EQ(window->coinsHaveImgBack->color(), (engine::Color{0, 1, 0, 1}));
    window->onItemBuyDo();
    EXPECT_EQ(info().getCoinNumber(), 40);
    EXPECT_TRUE(info().GameItemBoughtGet("hat", "hat_4"));
    EXPECT_EQ(grid->boughtCount, 1);
    // The factory names it "poof"; the suffix is added when the window creates its copy.
    ASSERT_TRUE(world().find("poof(Clone)"));
    EXPECT_FLOAT_EQ(world().find("poof(Clone)")->transform().localScale().x, 5);
}

TEST_F(ConfirmCosmetic, TooFewCoinsOpenTheEarnCoinsWindowInstead) {
    coins(50);
    window->showItemToBuy(4, 60, "hat", "hat_4", "Arena/hat4");
    EXPECT_EQ(window->coinsHaveImgBack->color(), (engine::Color{1, 0, 0, 1}));
    window->onItemBuyDo();
    EXPECT_EQ(info().getCoinNumber(), 50);
    EXPECT_FALSE(info().GameItemBoughtGet("hat", "hat_4"));
    EXPECT_EQ(grid->boughtCount, 0);
    EXPECT_TRUE(world().find("BuyMoreCoins")->transform().getChild(0)->gameObject().activeSelf());
}

} // namespace
} // namespace paw::test
