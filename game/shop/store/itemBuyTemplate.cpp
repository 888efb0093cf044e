/*
 * Prepares the buy pop-up and reports the player's choice back to whoever opened it. Both
 * setItemToBuy and setItemToBuyMessage pick the single or multiple layout and then share fill,
 * which stores the two callbacks. The choice travels as text in extraInfo, either a colour number
 * or a list of emoji numbers, and the button handlers pass it on with itemID. Colour setup comes
 * after the item setup, because fill can reset the picture's tint.
 */
#include "game/shop/store/itemBuyTemplate.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/ItemTint.hpp"

namespace paw {

namespace {
void shown(const itemBuyTemplate::ObjectRef& object, bool on) {
    if (object) object->setActive(on);
}

// The naughty items that come in one colour only.
int fixedColourOf(int item) {
    switch (item) {
    case 9900:
        return 3;
    case 9901:
        return 5;
    case 9902:
    case 9903:
        return 1;
    case 9995:
        return 2;
    case 9996:
        return 4;
    // Here 0 means that the item has no fixed colour and the requested one is kept.
    default:
        return 0;
    }
}

engine::Color naughty(int colour) {
    return shop::tintOf(ReturnInfo::naughtyItemsColorGet(colour));
}
} // namespace

// The item picture with its ribbon and the emoji holder with its backing exclude each other, so
// each call sets all four.
void itemBuyTemplate::setOneOrMultiplePresentation(bool isOne) {
    if (itemImg) itemImg->gameObject().setActive(isOne);
    shown(Ribbon, isOne);
    shown(MultipleItemsHolder, !isOne);
    shown(BackingMultiple, !isOne);
}

// Sets everything the two layouts have in common. It leaves extraInfo alone; the colour methods
// and the message setup write that.
void itemBuyTemplate::fill(int item, int price, const std::string& itemImage, bool adsWatchOption, Action buy,
                           Action watchAd, bool colorChoice, const std::string& overrideMainText) {
    itemID = item;
    shown(CollorGradeBacking_NOFF, colorChoice);
    // Without a colour choice the picture returns to colour 1, so a tint from an earlier item does
    // not carry over.
    if (!colorChoice && itemImg) itemImg->setColor(naughty(1));
    if (itemPriceTxt_Btn) itemPriceTxt_Btn->setText(price == 0 ? "Free!" : std::to_string(price));
    if (itemImg) itemImg->setSprite(itemImage);
    buyAction = std::move(buy);
    watchAdAction = std::move(watchAd);
    if (mainTitleTxt) mainTitleTxt->setText(adsWatchOption ? "Coins or Ads?" : "Buy item?");
    shown(watchAdBtn, adsWatchOption);
    shown(makeAchoice, adsWatchOption);
    // The window to resize has to be the second child and have a RectTransform; otherwise the size
    // stays as it is. By default it is 825 wide with the ad option and 550 without.
    if (gameObject().childCount() > 1)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&gameObject().child(1).transform()))
            rect->setSizeDelta(adsWatchOption
                                   ? engine::Vector2{windowWidth_ADS_width, windowWidth_ADS_height}
                                   : engine::Vector2{windowWidth_noADS_width, windowWidth_noADS_height});
    // With an ad on offer the coin button moves left, by default from x 0 to x -260.
    if (buyWcoinsBtn)
        buyWcoinsBtn->transform().setLocalPosition(adsWatchOption ? buyWithCoinsBtnPositionWads
                                                                  : buyWithCoinsBtnPositionNoAds);
    // Comes last so that a given title replaces the standard one chosen above; an empty string
    // keeps the standard title.
    if (!overrideMainText.empty() && mainTitleTxt) mainTitleTxt->setText(overrideMainText);
}

void itemBuyTemplate::setItemToBuy(int item, int price, const std::string& itemImage, bool adsWatchOption,
                                   Action buy, Action watchAd, bool colorChoice,
                                   const std::string& overrideMainText) {
    setOneOrMultiplePresentation(true);
    fill(item, price, itemImage, adsWatchOption, std::move(buy), std::move(watchAd), colorChoice,
         overrideMainText);
}

void itemBuyTemplate::setItemToBuyMessage(const std::vector<int>& message, int item, int price,
                                          const std::string& itemImage, bool adsWatchOption, Action buy,
                                          Action watchAd, bool colorChoice,
                                          const std::string& overrideMainText) {
    setOneOrMultiplePresentation(false);
    fill(item, price, itemImage, adsWatchOption, std::move(buy), std::move(watchAd), colorChoice,
         overrideMainText);
    // Cleared before the early return, so an earlier choice can't be sent along when the emojis
    // can't be built.
    extraInfo.clear();
    if (!MultipleItemsHolder || !emojiFab) return;
    for (size_t i = 0; i < message.size(); ++i) {
        engine::GameObject& copy = world().instantiate(emojiFab, &MultipleItemsHolder->transform());
        copy.transform().setLocalScale({1, 1, 1});
        if (auto* image = copy.getComponent<engine::Image>())
            image->setSprite(ReturnInfo::getEmojiImg(message[i]));
        copy.setActive(true);
        // Joins the numbers with commas and no trailing one: emojis 3, 7 and 12 give "3,7,12".
        extraInfo += (i ? "," : "") + std::to_string(message[i]);
    }
}

// Colour 1 also paints the five swatches, where index 0 shows colour 1 and index 4 shows colour 5.
// An item with a fixed colour overrides the request: item 9901 with colorID 1 is tinted with
// colour 5 and reports "5". For other items the number is recorded and the picture's tint stays
// unchanged.
void itemBuyTemplate::setItemPresentationImageAndColor(int item, int colorID) {
    if (colorID == 1)
        for (int c = 0; c < 5; ++c)
            if (colors[static_cast<size_t>(c)]) colors[static_cast<size_t>(c)]->setColor(naughty(c + 1));
    itemID = item;
    const int fixed = fixedColourOf(item);
    if (fixed == 0) {
        extraInfo = std::to_string(colorID);
        return;
    }
    if (itemImg) itemImg->setColor(naughty(fixed));
    extraInfo = std::to_string(fixed);
}

void itemBuyTemplate::onColorSelected(int color) {
    extraInfo = std::to_string(color);
    // Numbers outside 1 to 5 show the picture untinted, though extraInfo still carries the number
    // given.
    if (itemImg) itemImg->setColor(color >= 1 && color <= 5 ? naughty(color) : engine::Color::white());
}

// Sends the choice as it stands at the click, so a colour picked after opening is included. With
// no callback set, the click does nothing.
void itemBuyTemplate::onBuyWcoinsBtnClick() {
    if (buyAction) buyAction(extraInfo, itemID);
}

void itemBuyTemplate::onWatchAdBtnClick() {
    if (watchAdAction) watchAdAction(extraInfo, itemID);
}

} // namespace paw
