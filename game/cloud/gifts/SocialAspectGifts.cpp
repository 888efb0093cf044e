// Giving a friend an item: the choice of the stock, buying an item that ran out, and the send.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/GiftItems.hpp"
#include "game/cloud/gifts/PlaceCopy.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/cloud/gifts/giftTemplate.hpp"
#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/ItemTint.hpp"

#include <string>

namespace paw {

namespace {
using Limit = itemIds::ItemsLimit;
constexpr int kPriceIndex = 4;
constexpr int kFirstSocialItem = 9000;

bool within(int item, Limit first, Limit last) {
    return item >= static_cast<int>(first) && item <= static_cast<int>(last);
}

bool isLetter(int item) {
    return item == static_cast<int>(itemIds::socialItems::normalLetter) ||
           item == static_cast<int>(itemIds::socialItems::anonymusLetter);
}

bool isPrankColour(int colour) {
    return colour >= static_cast<int>(itemIds::naughtyItemsColorID::white) &&
           colour <= static_cast<int>(itemIds::naughtyItemsColorID::pink);
}

// Writes the codes with commas between them and none at the ends: {3, 7} becomes "3,7", one code
// stands alone, and an empty list gives an empty text.
std::string joined(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes)
        text += (text.empty() ? "" : ",") + std::to_string(code);
    return text;
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// The stats list of the item must reach at least index 4, since the price is read without a check
// of its length.
int priceOf(ReturnInfo& info, int item) {
    return info.getItemsStats(item)[kPriceIndex];
}
} // namespace

std::string SocialAspectLogic::getImgForItem(int item) {
    static constexpr const char* fertilisers[] = {"Garden/fertBas", "Garden/fertNit", "Garden/fertOrg",
                                                  "Garden/fertRad"};
    if (within(item, Limit::toy_Start, Limit::toy_Ends)) return "Toys/" + ReturnInfo::getItemImgName(item);
    // Wall pictures count from 1 while the offset counts from 0, so the first wall id gives
    // "YourRoom/wall1" and the third "YourRoom/wall3".
    if (within(item, Limit::wall_Start, Limit::wall_Ends))
        return "YourRoom/wall" + std::to_string(item - static_cast<int>(Limit::wall_Start) + 1);
    // The offset from the first fertiliser id picks the name, so the id range and the table must
    // keep the same order and length.
    if (within(item, Limit::Fert_Start, Limit::Fert_Ends))
        return fertilisers[item - static_cast<int>(Limit::Fert_Start)];
    return "Items/" + ReturnInfo::getItemImgName(item);
}

// Butterflies have their own colour lookup; other items share the general one.
std::uint32_t SocialAspectLogic::giftColorOf(int item) {
    return within(item, Limit::Butterflies_Start, Limit::Butterflies_Ends) ? ReturnInfo::getButColor(item)
                                                                             : ReturnInfo::getItemColor(item);
}

// The choice is built on the first opening only. Later openings keep the same entries and refresh
// their stock numbers, as building again would add each item a second time.
void SocialAspectLogic::onClickSendGiftOpen() {
    show(WindowFriendDo_NOFF, false);
    show(sendGiftWindow_NOFF, true);
    if (doOnce) {
        stockUpdateOnClick();
        return;
    }
    createGiftItemsForChoice();
    doOnce = true;
}

void SocialAspectLogic::createGiftItemsForChoice() {
    if (!giftChoiceTemplate || !parentGiftChoice) return;
    for (int item : giftItemIds()) {
        // Ids from 9000 up stay out of this choice, as do the items that ReturnInfo marks to be
        // skipped.
        if (item >= kFirstSocialItem || ReturnInfo::itemGeneralSkipThisForSendGift(item)) continue;
        engine::GameObject& entry = placeCopy(world(), giftChoiceTemplate, parentGiftChoice->transform());
        auto* choice = entry.getComponent<giftTemplate>();
        if (!choice) continue;
        // The entry gets its way back to this object, along with its id, stock, level text and
        // look. An item whose level is 0 or less shows an empty level text.
        choice->socialAspectLogicS = this;
        const int level = ReturnInfo::getItemLevelNumber(item);
        choice->setGiftDetails(item, ReturnInfo::itemStockGetStatic(item),
                               level > 0 ? "lvl" + std::to_string(level) : std::string(), getImgForItem(item),
                               giftColorOf(item));
    }
}

// Walks the entries already placed and reads each stock anew by the id the entry carries, so
// nothing here depends on their order.
void SocialAspectLogic::stockUpdateOnClick() {
    if (!parentGiftChoice) return;
    for (engine::Transform* entry : parentGiftChoice->transform().children())
        if (auto* choice = entry->gameObject().getComponent<giftTemplate>())
            choice->updateStock(ReturnInfo::itemStockGetStatic(choice->GiftID));
}

// Keeps the id and the clicked entry first, because the buy window and the purchase read them
// later. A stock of 0 or less leads to buying, otherwise straight to the confirm window.
void SocialAspectLogic::onGiftSelectClick(int GiftID, giftTemplate& objectPass) {
    giftID = GiftID;
    activeGift = &objectPass;
    if (ReturnInfo::itemStockGetStatic(GiftID) <= 0)
        setBuyGiftForFriendWindow();
    else
        onSendGiftToFriend(GiftID, 0);
}

void SocialAspectLogic::setBuyGiftForFriendWindow() {
    show(windowBuyGiftForFriend, true);
    ReturnInfo* info = ReturnInfo::Instance();
    if (coinsTextBuy && info) coinsTextBuy->setText(std::to_string(priceOf(*info, giftID)));
    if (!giftBuyImage) return;
    giftBuyImage->setSprite(getImgForItem(giftID));
    giftBuyImage->setColor(shop::tintOf(giftColorOf(giftID)));
}

// Needs giftID and activeGift from onGiftSelectClick. The checks run before any coins are taken,
// and a refusal leaves the buy window open.
void SocialAspectLogic::buyGiftForFriendOnClickBuy() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    if (!ReturnInfo::checkForInternet()) {
        info->noInternetShow();
        return;
    }
    const int price = priceOf(*info, giftID);
    // A balance equal to the price pays, as it does for a prank.
    if (price > info->getCoinNumber() || !info->coinHandler("-", price)) {
        info->showWindowBuyMoreCoins();
        return;
    }
    // The coins are gone by now, so the item enters the stock and is saved before the confirm
    // window opens. Only then is the entry on screen brought up to date.
    info->itemStockSet(giftID, 1);
    info->saveItemsListToSaveFile();
    if (activeGift) activeGift->setStockAgainAddOne();
    info->updateCoinsInMainActivity();
    show(windowBuyGiftForFriend, false);
    onSendGiftToFriend(giftID, 0);
}

// Opens the confirm window and sends nothing yet; onSendGiftToFriendConfirm does that. The id is
// stored again because the send reads giftID, not the window.
void SocialAspectLogic::onSendGiftToFriend(int GiftIDpass, int colorPass) {
    giftID = GiftIDpass;
    show(confirmSendGift_NOFF, true);
    // A number outside the prank colours, such as the 0 passed for stock gifts, falls back to the
    // colour of the item itself.
    const std::uint32_t colour =
        isPrankColour(colorPass) ? ReturnInfo::naughtyItemsColorGet(colorPass) : giftColorOf(GiftIDpass);
    if (confirmGiftLogic)
        confirmGiftLogic->setGiftPlayerNameAndQuantity(getFriendNameFromID(activeFriend), 1, GiftIDpass,
                                                       getImgForItem(GiftIDpass), colour);
    if (CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent(GiftIDpass > 8999 ? "SocialSentNaughty" : "SocialSentGift", "A", 0);
}

void SocialAspectLogic::onSendGiftToFriendConfirm(const std::string& extra) {
    sendToFriend(extra, 0);
}

// Sends giftID to activeFriend, so both must be set before the call. The early returns give no
// coins back: a caller that charges has to check the connection and the sign-in before it takes
// the coins.
void SocialAspectLogic::sendToFriend(const std::string& extra, int refundOnFailure) {
    ReturnInfo* info = ReturnInfo::Instance();
    CloudGet* cloud = CloudGet::instance;
    if (!ReturnInfo::checkForInternet()) {
        if (info) info->noInternetShow();
        return;
    }
    if (!cloud || !cloud->isSignedIn()) {
        if (info) info->notSignedInShow();
        return;
    }
    showPleaseWait(true);
    CloudGet::saveNow = true;
    // A letter sends the emoji last confirmed in message and ignores extra; other items send
    // extra, which for a prank is its colour.
    const std::string sent = isLetter(giftID) ? joined(message) : extra;
    // The answer can come after this object is gone, so the callback holds a Ref and tests it
    // before use.
    cloud->sendGiftToFriendsTask(std::to_string(giftID), activeFriend, sent,
                                 [self = engine::Ref<SocialAspectLogic>(this), refundOnFailure](bool ok) {
        if (ok) return;
        // The something-went-wrong window shows; the wait is over.
        if (self) self->showPleaseWait(false);
        // The coins paid for a prank that never left come back.
        if (refundOnFailure <= 0) return;
        // The refund goes through ReturnInfo and not through self, so the coins come back even
        // when the social window no longer exists.
        if (ReturnInfo* paid = ReturnInfo::Instance()) {
            paid->coinHandler("+", refundOnFailure);
            paid->updateCoinsInMainActivity();
        }
    });
}

} // namespace paw
