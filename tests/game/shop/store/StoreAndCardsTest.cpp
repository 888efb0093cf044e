/*
 * Walks through the store: which page opens for a kind and sub-kind, where back leads, and what a
 * tap on an item card does to coins, stock, save file and analytics. A page has to be opened
 * before its cards are looked up, so most purchase tests go through openPageOf, then card, then
 * onClick. Coins and stock are set at the start of a test because the purchases change shared
 * state. The tutorial tests run the same clicks at different steps to show which ones are let
 * through.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "game/shop/store/itemBuyLogic.hpp"
#include "game/shop/store/setStoreSpecifics.hpp"
#include "platform/cloud/HeadlessAnalytics.hpp"
#include "platform/save/SaveFile.hpp"

#include "engine/ui/Text.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace paw::test {
namespace {

struct Store : ShopFixture {
    itemBuyLogic& card(int id) {
        // Cards are found by name, "card" plus the item id, so the page that holds the card should
        // be open first.
        return *world().find("card" + std::to_string(id))->getComponent<itemBuyLogic>();
    }
    void openPageOf(int kind, int sub) {
        // Pages opened earlier are closed first, so that what is shown belongs to this kind; the
        // frame then lets the cards fill in.
        store().resetStoreOpened();
        store().openStore(kind, sub);
        game.frame();
    }
    int boughtEvents() {
        int n = 0;
        // Counts by event name over the whole log, so callers compare with a count taken earlier.
        for (const auto& e : game.analytics().events())
            n += e.event.name == "coinsBoughtItem_Android";
        return n;
    }
    setStoreSpecifics& page(const engine::Ref<engine::GameObject>& p) {
        // Takes the page's own component, whose return and close clicks are subject to the
        // tutorial, unlike direct calls on the store.
        return *p->getComponent<setStoreSpecifics>();
    }
};

TEST_F(Store, OpeningShowsThePageOfAKindAndPlaysItsSound) {
    const size_t before = playsOf("popOutSimpleSfx");
    store().openStore(100, 0);
    EXPECT_TRUE(store().storeGeneral_NOFF->activeSelf());
    EXPECT_TRUE(store().mask_NOFF->activeSelf());
    // An unknown sub-kind falls back to the kind's general page, and opening it hides the page
    // shown before.
    store().openStore(3, 7);
    EXPECT_TRUE(store().storeFood_General_NOFF->activeSelf()) << "7 is no food sub-kind";
    EXPECT_FALSE(store().storeGeneral_NOFF->activeSelf());
    EXPECT_EQ(playsOf("popOutSimpleSfx"), before + 2);
}

TEST_F(Store, TheGardenPagesOpenByTheirOwnIdsAndBackToTheGardenPage) {
    // The page is held as a pointer to member, so one loop body can check a different field of the
    // store for each id.
    for (auto [id, shown] : {std::pair{400, &StoreGeneralLogic::Store_Garden_Butterflies_NOFF},
                             {500, &StoreGeneralLogic::Store_Garden_Fert_NOFF}}) {
        store().resetStoreOpened();
        store().openStore(id, 0);
        EXPECT_TRUE((store().*shown)->activeSelf()) << id;
        EXPECT_TRUE(store().mask_NOFF->activeSelf()) << id;
        store().goBackStoreEasy();
        EXPECT_FALSE((store().*shown)->activeSelf()) << id;
        EXPECT_TRUE(store().Store_Garden_General_NOFF->activeSelf()) << id;
    }
}

// Back climbs from meats to the food page, from flowers (300) to the garden page, and from the
// general page out of the store, which also takes the mask away.
TEST_F(Store, BackGoesUpOneLevel) {
    store().resetStoreOpened();
    store().openStore(3, 1);
    store().goBackStoreEasy();
    EXPECT_TRUE(store().storeFood_General_NOFF->activeSelf());
    EXPECT_FALSE(store().storeFood_Meats_NOFF->activeSelf());
    store().openStore(300, 0);
    store().goBackStoreEasy();
    EXPECT_TRUE(store().Store_Garden_General_NOFF->activeSelf());
    store().resetStoreOpened();
    // Activated directly and not through openStore, to put up a page that back has no parent for;
    // it must stay as it is.
    store().Store_BuildH_Decor_NOFF->setActive(true);
    store().goBackStoreEasy();
    EXPECT_TRUE(store().Store_BuildH_Decor_NOFF->activeSelf()) << "decor is not in the chain";
    store().resetStoreOpened();
    store().openStore(100, 0);
    store().goBackStoreEasy();
    EXPECT_FALSE(store().storeGeneral_NOFF->activeSelf());
    EXPECT_FALSE(store().mask_NOFF->activeSelf());
}

TEST_F(Store, DuringTheTutorialCloseWorksOnlyAtItsStepAndBackNever) {
    store().openStore(2, 0);
    // At step 506 both return and close are ignored; at 507 the same close click works.
    tutorialAt(506);
    page(store().storeDrinks_NOFF).onClickReturn();
    page(store().storeDrinks_NOFF).onClickClose();
    EXPECT_TRUE(store().storeDrinks_NOFF->activeSelf());
    tutorialStep() = 507;
    page(store().storeDrinks_NOFF).onClickClose();
    EXPECT_FALSE(store().storeDrinks_NOFF->activeSelf());
    EXPECT_EQ(tutorialStep(), 49) << "to 508, which sets the counter back for the drinks from the shelf";
}

TEST_F(Store, TooFewCoinsBuyNothing) {
    stock({});
    coins(0);
    // Writes the empty stock to the file, so an entry found there afterwards could only come from
    // the refused purchase.
    info().saveItemsListToSaveFile();
    openPageOf(3, 1);
    card(61).onClick();
    EXPECT_EQ(info().itemStockGet(61), 0);
    EXPECT_TRUE(game.saveFile().loadIntIntMap("itemStock").empty());
    EXPECT_GT(playsOf("Fail"), 0u) << "the not-enough-coins notice";
}

TEST_F(Store, ACardPurchasePaysStocksRemembersAndSaves) {
    stock({});
    coins(1000);
    openPageOf(4, 0);
    itemBuyLogic& sponge = card(201);
    // Read from the card and not fixed here, so the test holds when prices change; the check for
    // more than zero keeps the coin comparison meaningful.
    const int price = sponge.price;
    ASSERT_GT(price, 0);
    const int events = boughtEvents();
    const size_t nice = playsOf("popOutNiceOne");
    sponge.onClick();
    EXPECT_EQ(info().itemStockGet(201), 1);
    EXPECT_EQ(info().getCoinNumber(), 1000 - price);
    EXPECT_EQ(info().getlastItemSelected(4), 201);
    EXPECT_EQ(sponge.textStock->text(), "1x");
    // The counter on screen has to follow the purchase too, not just the stored balance.
    EXPECT_EQ(counter().textToSetCoins->text(), std::to_string(1000 - price));
    EXPECT_EQ(boughtEvents(), events + 1);
    EXPECT_EQ(playsOf("popOutNiceOne"), nice + 1);
    // Read back from the save file, which shows that the purchase itself saves and no separate
    // call is needed.
    EXPECT_EQ(game.saveFile().loadIntIntMap("itemStock").at(201), 1);

    openPageOf(2, 0);
    card(40).onClick();
    EXPECT_EQ(boughtEvents(), events + 1) << "drinks and food send no event";
}

TEST_F(Store, FlowerCardsNumberTheirRecordsInTurn) {
    coins(5000);
    // The list may already hold flowers, so the new records are expected from its present size
    // onwards.
    const size_t n = ReturnInfo::flowersHave->size();
    openPageOf(300, 0);
    card(300).onClick();
    card(301).onClick();
    ASSERT_EQ(ReturnInfo::flowersHave->size(), n + 2);
    // The first value is the record's place in the list and the second the card's id. With n = 2
    // the two purchases would start with 2, 300 and 3, 301.
    EXPECT_EQ(ReturnInfo::flowersHave[n], (ReturnInfo::FloatArray{static_cast<float>(n), 300, 0, 0, 1, 0}));
    EXPECT_EQ(ReturnInfo::flowersHave[n + 1][0], static_cast<float>(n + 1));
    EXPECT_EQ(info().getlastItemSelected(8), 301) << "garden cards record under kind 8";
}

TEST_F(Store, AnOwnedOneTimeItemIsNotBoughtTwiceAndPriceZeroIsFree) {
    stock({});
    coins(2000);
    openPageOf(1, 0);
    itemBuyLogic& blanket = card(21);
    blanket.onClick();
    // The balance after the first purchase is the reference for the rest of the test: neither the
    // second click nor the free mask may change it.
    const int after = info().getCoinNumber();
    EXPECT_TRUE(blanket.boughtImg->activeSelf());
    blanket.onClick();
    EXPECT_EQ(info().itemStockGet(21), 1);
    EXPECT_EQ(info().getCoinNumber(), after);

    openPageOf(0, 0);
    itemBuyLogic& freeMask = card(1);
    EXPECT_EQ(freeMask.price, 0);
    EXPECT_FALSE(freeMask.textPrice->gameObject().activeSelf());
    // With the one-time mark removed a second click is not refused as already owned, so two clicks
    // give a stock of 2, still at no cost.
    freeMask.isOneTimeItem = false;
    freeMask.onClick();
    freeMask.onClick();
    EXPECT_EQ(info().itemStockGet(1), 2);
    EXPECT_EQ(info().getCoinNumber(), after);
}

TEST_F(Store, InTheTutorialOnlyTheWaterCardBuysAtItsSteps) {
    stock({});
    coins(1000);
    openPageOf(2, 0);
    tutorialAt(504);
    // Another drink on the same page is refused at step 504, although there are coins enough; the
    // water card (40) buys and moves the step to 505.
    card(41).onClick();
    EXPECT_EQ(info().itemStockGet(41), 0);
    card(40).onClick();
    EXPECT_EQ(info().itemStockGet(40), 1);
    EXPECT_EQ(tutorialStep(), 505);
    // At 506 even the water card is blocked, so the stock stays at 1.
    tutorialStep() = 506;
    card(40).onClick();
    EXPECT_EQ(info().itemStockGet(40), 1);
}

TEST_F(Store, TheTripleMenuOpensTheGeneralPageEvenWithAShelfKindSet) {
    // The shelf has asked for food (3) here; the menu button must ignore that and show the general
    // page.
    store().setOpenStoreButton(3);
    store().openStoreOnTrippleBtn();
    EXPECT_TRUE(store().storeGeneral_NOFF->activeSelf());
    EXPECT_FALSE(store().storeFood_General_NOFF->activeSelf());
}

// A category card opens a page: no count or price of an item of its own ("0x 50") shows on it,
// while an item card shows both.
TEST_F(Store, CategoryCardsShowNoStockOrPrice) {
    // Gathers only what a player could read: texts that are active through all their parents and
    // not empty.
    auto shownTexts = [](const engine::GameObject& card) {
        std::vector<std::string> out;
        for (const engine::Text* t : card.getComponentsInChildren<engine::Text>())
            if (t->gameObject().activeInHierarchy() && !t->text().empty()) out.push_back(t->text());
        return out;
    };
    openPageOf(100, 0);
    const engine::GameObject& category = *world().find("cardGeneral3_0");
    const std::vector<std::string> texts = shownTexts(category);
    // Without this check a card with no texts would pass the loop below without testing anything.
    ASSERT_FALSE(texts.empty()) << "the category's name";
    for (const std::string& text : texts)
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
    openPageOf(2, 0);
    const std::vector<std::string> item = shownTexts(card(40).gameObject());
    // The counterpart on an item card: a text such as "1x" must be found, which shows that the
    // helper does see stock texts.
    EXPECT_TRUE(std::any_of(item.begin(), item.end(), [](const std::string& t) { return t.ends_with("x"); }))
        << "an item card shows its stock";
}

} // namespace
} // namespace paw::test
