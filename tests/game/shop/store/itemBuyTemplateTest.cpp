/*
 * Checks a purchase pop-up that can sell a single item or a message made of several emojis, for
 * coins or, if offered, for watching an ad. The caller hands in the actions, and the pop-up passes
 * them its extra text and the item number when a button is clicked. SetUp builds the widgets by
 * hand, and the actions just record their arguments so the tests can compare them.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Transform.hpp"
#include "game/shop/store/itemBuyTemplate.hpp"

namespace paw::test {
namespace {

// The pop-up built by the test, as the friends' gift window would build it.
struct BuyPopup : ShopFixture {
    itemBuyTemplate* popup = nullptr;
    std::vector<std::pair<std::string, int>> bought, watched;

    void SetUp() override {
        ShopFixture::SetUp();
        engine::GameObject& root = world().createUIObject("itemBuyTemplate");
        popup = &root.addComponent<itemBuyTemplate>();
        world().createUIObject("Ribbon", &root.transform());
        // Works because the ribbon is the first child created; another child made before it would
        // take index 0.
        popup->Ribbon = &root.child(0);
        popup->MultipleItemsHolder = &world().createUIObject("MultipleItemsHolder", &root.transform());
        popup->mainTitleTxt =
            &world().createUIObject("title", &root.transform()).addComponent<engine::Text>();
        popup->itemImg = &world().createUIObject("itemImg", &root.transform()).addComponent<engine::Image>();
        popup->itemPriceTxt_Btn =
            &world().createUIObject("price", &root.transform()).addComponent<engine::Text>();
        popup->buyWcoinsBtn = &world().createUIObject("buyWcoinsBtn", &root.transform());
        popup->watchAdBtn = &world().createUIObject("watchAdBtn", &root.transform());
        // The emoji needs an Image of its own, since the pop-up creates one such object for each
        // id in a message.
        popup->emojiFab = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& e = w.createUIObject("emoji", parent);
            e.addComponent<engine::Image>();
            return e;
        };
    }
    itemBuyTemplate::Action record(std::vector<std::pair<std::string, int>>& into) {
        // The list is captured by reference, so it must live as long as the pop-up may call the
        // action; the fixture's members do.
        return [&into](const std::string& extra, int item) { into.emplace_back(extra, item); };
    }
};

TEST_F(BuyPopup, AFreeItemWithAnAdOptionAndItsActions) {
    popup->setItemToBuy(9900, 0, "chick", true, record(bought), record(watched), false, "");
    EXPECT_EQ(popup->itemPriceTxt_Btn->text(), "Free!");
    EXPECT_EQ(popup->mainTitleTxt->text(), "Coins or Ads?");
    EXPECT_TRUE(popup->watchAdBtn->activeSelf());
    EXPECT_EQ(popup->buyWcoinsBtn->transform().localPosition(), (engine::Vector3{-260, -135, 0}));
    // Called before the buttons, because it sets extraInfo, and the actions below receive that
    // value: "3" together with 9900. The colour passed in is 1, yet the chick keeps 3.
    popup->setItemPresentationImageAndColor(9900, 1);
    EXPECT_EQ(popup->extraInfo, "3") << "the chick is always yellow";
    popup->onBuyWcoinsBtnClick();
    popup->onWatchAdBtnClick();
    EXPECT_EQ(bought, (std::vector<std::pair<std::string, int>>{{"3", 9900}}));
    EXPECT_EQ(watched, bought);
}

TEST_F(BuyPopup, WithoutAdsAndAMessageOfEmojis) {
    // Two ids give two emoji objects in the holder, and extraInfo joins them with a comma. The
    // given title replaces the default one, which the empty title of the other test leaves in
    // place.
    popup->setItemToBuyMessage({9000, 9003}, 7, 40, "msg", false, record(bought), nullptr, false, "Send it?");
    EXPECT_EQ(popup->itemPriceTxt_Btn->text(), "40");
    EXPECT_EQ(popup->mainTitleTxt->text(), "Send it?");
    EXPECT_FALSE(popup->watchAdBtn->activeSelf());
    EXPECT_FALSE(popup->Ribbon->activeSelf());
    EXPECT_EQ(popup->MultipleItemsHolder->childCount(), 2u);
    EXPECT_EQ(popup->extraInfo, "9000,9003");
    // The ad action was passed as null, so the click must do nothing and must not fail.
    popup->onWatchAdBtnClick();
    EXPECT_TRUE(watched.empty()) << "no action set";
}

} // namespace
} // namespace paw::test
