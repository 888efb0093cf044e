/*
 * Tests the coin shop where one card handler buys an item, puts it on or takes it off, depending
 * on whether it is owned and worn. The tests go through real taps when the window and input matter
 * and call the handler directly when only the outcome does. Ownership and coins live in the shared
 * game state, the worn hat and glasses in preferences, and the small pets in a list. Item numbers
 * and saved numbers differ, so helpers that take a saved number must not be given an item number.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"
#include "game/shop/apparel/setTextAmount.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>

namespace paw::test {
namespace {

struct ApparelShop : ShopFixture {
    void SetUp() override {
        ShopFixture::SetUp();
        // Set before the shop opens; the purchase tests count down from this balance, for example
        // 1000 - 228 = 772.
        coins(1000);
        openShop();
    }
    void openShop() {
        ASSERT_TRUE(game.tap("ShopB"));
        game.advance(0.5);
    }
    ItemBuyWithCoins& card(int item) {
        // Looked up from the window downwards, which ties the card to this shop rather than to any
        // object of the same name.
        engine::Transform* c =
            shopWindow().transform().find("coinItems")->find("coinItem" + std::to_string(item));
        return *c->gameObject().getComponent<ItemBuyWithCoins>();
    }
    engine::GameObject& shopWindow() {
        return *world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>()->buyStuffWindow;
    }
    void tapCard(int item) {
        // Putting an item on closes the shop, so a later tap has to open it again first.
        if (!shopWindow().activeSelf()) openShop();
        ASSERT_TRUE(game.tap("coinItem" + std::to_string(item)));
    }
    // The number in the key is the slot, 1 for hats and 2 for glasses, and 0 means nothing is worn
    // there.
    int savedHat() { return game.preferences().getInt(std::string("apperalSetItemReturn1") + "bordercolli"); }
    int savedGlasses() {
        return game.preferences().getInt(std::string("apperalSetItemReturn2") + "bordercolli");
    }
    // Takes the saved number: hat 21 is model 11.
    engine::GameObject& hatModel(int saved) {
        return *ItemBuyWithCoins::model(card(1).Apperal1_BorderCollie.get(), false, saved);
    }
    int shownHats() {
        int n = 0;
        // Checks models 1 to 11 by their own flag, so a hat left on beside the new one raises the
        // count above 1.
        for (int saved = 1; saved <= 11; ++saved)
            n += hatModel(saved).activeSelf();
        return n;
    }
    void own(std::initializer_list<int> items) {
        // Unlocks without paying, so the next click on the card is already the one that wears the
        // item.
        for (int item : items)
            info().setItemUnlocked(item);
    }
};

TEST_F(ApparelShop, BuyingHat21LeavesTheHatInTheShopAndTheNextTapWearsIt) {
    EXPECT_EQ(card(21).setItemTextPrice->text(), "228");
    tapCard(21);
    EXPECT_EQ(info().getCoinNumber(), 772);
    EXPECT_TRUE(info().getItemUnlocked(21));
    EXPECT_EQ(savedHat(), 0) << "buying does not put the hat on";
    EXPECT_FALSE(hatModel(11).activeSelf());
    EXPECT_TRUE(shopWindow().activeSelf());
    EXPECT_TRUE(card(21).unlockAnimObject->activeSelf());
    EXPECT_FALSE(card(21).setItemTextPrice->gameObject().activeSelf()) << "a bought card shows no price";

    tapCard(21);
    EXPECT_EQ(info().getCoinNumber(), 772) << "the second tap is free";
    EXPECT_EQ(savedHat(), 11);
    // Stronger than activeSelf: the layer above the hat must be on too, or the hat would not be
    // seen.
    EXPECT_TRUE(hatModel(11).activeInHierarchy());
    EXPECT_TRUE(card(21).WhiteDogTrans->activeSelf());
    game.advance(1);
    EXPECT_FALSE(shopWindow().activeSelf()) << "putting the hat on closes the shop";

    // The third tap in a row on this card: the first bought, the second wore, this one removes.
    tapCard(21);
    EXPECT_EQ(savedHat(), 0) << "tapping a worn hat takes it off";
    EXPECT_FALSE(hatModel(11).activeSelf());
}

TEST_F(ApparelShop, AnotherHatReplacesTheWornOneAndCardsSaveTheirPlace) {
    own({1, 16, 20, 10});
    struct Case {
        // Item 1 saves 1, while 16 and 20 save ten less, 6 and 10. Glasses 10 save 5 in their own
        // slot, so a saved number means nothing without its slot.
        int item, saved;
    } hats[] = {{1, 1}, {16, 6}, {20, 10}};
    for (const Case& c : hats) {
        SCOPED_TRACE(c.item);
        // Called directly, so it does not matter that wearing a hat closes the window.
        card(c.item).onClickItemBuy();
        EXPECT_EQ(savedHat(), c.saved);
        EXPECT_TRUE(hatModel(c.saved).activeSelf());
        EXPECT_EQ(shownHats(), 1) << "one hat at a time";
    }
    card(10).onClickItemBuy();
    EXPECT_EQ(savedGlasses(), 5);
    EXPECT_EQ(savedHat(), 10) << "glasses leave the hat on";
}

TEST_F(ApparelShop, SmallPetsToggleInTheKeptListAndCanBeOutTogether) {
    own({11, 13});
    // Exactly one entry is required, so a pet added twice fails as well. Pets 11 and 13 are kept
    // as 1 and 3.
    auto kept = [&](int saved) { return std::ranges::count(info().itemsSavedForPetList, saved) == 1; };
    card(11).onClickItemBuy();
    card(13).onClickItemBuy();
    EXPECT_TRUE(kept(1));
    EXPECT_TRUE(kept(3));
    EXPECT_TRUE(ItemBuyWithCoins::model(card(11).PetsItems.get(), false, 1)->activeSelf());
    EXPECT_TRUE(ItemBuyWithCoins::model(card(11).PetsItems.get(), false, 3)->activeSelf());
    card(11).onClickItemBuy();
    EXPECT_FALSE(kept(1)) << "the second tap takes it back";
    EXPECT_TRUE(kept(3));
    EXPECT_FALSE(ItemBuyWithCoins::model(card(11).PetsItems.get(), false, 1)->activeSelf());
}

TEST_F(ApparelShop, TooFewCoinsShowTheNoticeAndChangeNothing) {
    // 100 is below the price of 228, so the tap must leave both coins and ownership alone.
    coins(100);
    tapCard(21);
    EXPECT_EQ(info().getCoinNumber(), 100);
    EXPECT_FALSE(info().getItemUnlocked(21));
    EXPECT_EQ(floatingText(), "You don't have enough coins!");
    // The notice shows at once, but the window offering coins is checked only after two more
    // seconds.
    game.advance(2);
    EXPECT_TRUE(world().find("BuyMoreCoins")->transform().getChild(0)->gameObject().activeSelf());
}

TEST_F(ApparelShop, ASalePurchaseShowsTheBalanceAfterTheSalePrice) {
    ItemBuyWithCoins& sale = card(21);
    // The sale price of 100 replaces the card's 228; charging the normal price would leave 772
    // instead of 900.
    sale.setPriceForItemSale(100);
    sale.onClickSalesItemBuy(100, 21);
    EXPECT_EQ(info().getCoinNumber(), 900);
    EXPECT_EQ(sale.setCoinsText->text(), "900");
    EXPECT_TRUE(info().getItemUnlocked(21));
    // Buying on sale only unlocks the item; this separate call is what puts it on.
    sale.activateItemFromSalesDelayed(21);
    EXPECT_EQ(savedHat(), 11) << "the sale offer puts the bought hat on";
}

TEST_F(ApparelShop, APressMovedMoreThanTwoUnitsIsAScroll) {
    engine::Camera& camera = *engine::Camera::main();
    const engine::Vector2 at = engine::UiQuery::screenCenterOf(card(21).gameObject());
    // The limit is in world units while input events carry screen positions, so the offset is
    // added in world space and converted back.
    const engine::Vector3 w = camera.screenToWorldPoint({at.x, at.y, 0});
    using Kind = engine::InputEvent::Kind;
    // Both directions are tried because a signed comparison would miss the move to the left.
    for (float moved : {2.5f, -2.5f}) {
        const engine::Vector3 to = camera.worldToScreenPoint({w.x + moved, w.y, 0});
        world().input().push({Kind::PointerDown, 0, at, {}, true});
        // Press and release each get their own frame, so the card handles them one after the
        // other.
        game.frame();
        world().input().push({Kind::PointerUp, 0, {to.x, to.y}, {}, true});
        game.frame();
    }
    EXPECT_EQ(info().getCoinNumber(), 1000);
    EXPECT_FALSE(info().getItemUnlocked(21));
    // 1.5 units stays under the limit of 2, so this release buys the hat.
    const engine::Vector3 near = camera.worldToScreenPoint({w.x + 1.5f, w.y, 0});
    world().input().push({Kind::PointerDown, 0, at, {}, true});
    game.frame();
    world().input().push({Kind::PointerUp, 0, {near.x, near.y}, {}, true});
    game.frame();
    EXPECT_EQ(info().getCoinNumber(), 772) << "a small wobble is still a tap";
}

TEST_F(ApparelShop, AnOwnedCardShowsItsCheckMarkAndThePriceTextWhicheverStartsFirst) {
    own({5});
    engine::GameObject& c = world().createUIObject("ownedCard");
    // Kept inactive until its components and fields are in place, so that none of them starts half
    // set up.
    c.setActive(false);
    auto& price = c.addComponent<setTextAmount>(); // its hooks run before the card's
    c.addComponent<engine::Text>();
    auto& owned = c.addComponent<ItemBuyWithCoins>();
    owned.itemNumber = 5;
    owned.klukica = &world().createObject("check");
    owned.klukica->setActive(false);
    c.setActive(true);
    game.frame();
    EXPECT_EQ(price.priceItem, 488);
    EXPECT_EQ(c.getComponent<engine::Text>()->text(), "488");
    EXPECT_FALSE(owned.klukica->activeSelf());
    // The check mark comes with a delay: still hidden after the first frame, shown by 2.1 s.
    game.advance(2.1);
    EXPECT_TRUE(owned.klukica->activeSelf());
}

TEST_F(ApparelShop, AnotherBreedIdLeavesHatsAlone) {
    own({21});
    const std::string before = ReturnInfo::getBreed;
    ReturnInfo::getBreed = "poodle";
    card(21).onClickItemBuy();
    // The breed is static, so it is put back right after the click, before any check reads the
    // state.
    ReturnInfo::getBreed = before;
    EXPECT_EQ(savedHat(), 0);
    EXPECT_EQ(shownHats(), 0);
}

} // namespace
} // namespace paw::test
