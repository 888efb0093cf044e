// Pranks and messages: choosing, paying with coins or an ad, and what lands at the friend's.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/care/accidents/poopPickUp.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/gifts/PlaceCopy.hpp"
#include "game/cloud/gifts/emojiKeyboardSocial.hpp"
#include "game/cloud/gifts/naughtyItemSpot.hpp"
#include "game/cloud/social/onClickPassAction.hpp"
#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/ItemTint.hpp"
#include "game/shop/store/itemBuyTemplate.hpp"
#include "game/vehicle/course/chickLogic.hpp"
#include "platform/window/RichText.hpp"

#include <string>

namespace paw {

namespace {
using itemIds::socialItems;
constexpr int kPrankAdReward = -3;
constexpr std::string_view kPrankAdPlacement = "NaughtyItem_sent";
constexpr std::string_view kEnergyListener = "adsListenerEnergy";
// The chick sizes are absolute scales, while the poo factor multiplies the size its template
// already has.
constexpr float kChickScale = 35, kMegaChickScale = 70, kMegaPooFactor = 1.5f;
constexpr int kDefaultColour = 1;

int idOf(socialItems item) {
    return static_cast<int>(item);
}

// A placed poo's or chick's logic lives on its body in the play area, which its spot on the lawn
// holds.
engine::GameObject* bodyOf(const engine::GameObject& placed) {
    const auto* spot = placed.getComponent<naughtyItemSpot>();
    return spot ? spot->body.get() : nullptr;
}

poopPickUp* pooOf(const engine::GameObject& placed) {
    engine::GameObject* body = bodyOf(placed);
    return body ? body->getComponent<poopPickUp>() : nullptr;
}

void tintPart(engine::GameObject& part, std::uint32_t colour) {
    if (auto* image = part.getComponentInChildren<engine::Image>(true)) image->setColor(shop::tintOf(colour));
}
} // namespace

// Both ids are set before the window opens. The window later hands back the chosen colour and the
// item through one of its two callbacks: the first pays with coins, the second with an ad.
void SocialAspectLogic::onSelectNaughtyItem(int item) {
    giftID = itemID = item;
    ReturnInfo* info = ReturnInfo::Instance();
    itemBuyTemplate* window = openBuyWindow();
    if (!window || !info) return;
    using namespace std::placeholders;
    window->setItemToBuy(item, info->naughtyItemsPrice(item), ReturnInfo::getItemImgName(item), true,
                         std::bind(&SocialAspectLogic::onClickBtnNaughtyItemsSendBuyCoins, this, _1, _2),
                         std::bind(&SocialAspectLogic::onClickBtnNaughtyItemsSendWatchAdd, this, _1, _2), true, "");
    window->setItemPresentationImageAndColor(item, kDefaultColour);
}

// Keeps one buy window at a time: an earlier one is destroyed before the next is placed. The new
// one is remembered in itemBuyWindow so that sendPrank can close it. The result is null when there
// is no template or the copy lacks its component.
itemBuyTemplate* SocialAspectLogic::openBuyWindow() {
    if (!itemBuyTemplateFab) return nullptr;
    if (itemBuyWindow) world().destroy(*itemBuyWindow);
    engine::GameObject& window = placeCopy(world(), itemBuyTemplateFab, transform());
    itemBuyWindow = &window;
    return window.getComponent<itemBuyTemplate>();
}

void SocialAspectLogic::onClickNaughtyItemSelectMessage() {
    openKeyboard(idOf(socialItems::normalLetter));
}

void SocialAspectLogic::onClickNaughtyItemSelectAnonymousMessage() {
    openKeyboard(idOf(socialItems::anonymusLetter));
}

void SocialAspectLogic::openKeyboard(int letter) {
    // The letter kind is kept here because the keyboard hands back only the emoji;
    // onConfirmMessage reads the kind from itemID.
    itemID = letter;
    if (!EmojiKeyboard_NOFF) return;
    engine::GameObject& keys = placeCopy(world(), EmojiKeyboard_NOFF, transform());
    if (auto* keyboard = keys.getComponent<emojiKeyboardSocial>())
        keyboard->setOnClickActionMethod([self = engine::Ref<SocialAspectLogic>(this)](const std::vector<int>& m) {
            if (self) self->onConfirmMessage(m);
        });
}

void SocialAspectLogic::onConfirmMessage(const std::vector<int>& written) {
    // The emoji must be stored before the send, as sendToFriend takes a letter's content from
    // message and not from the text the buy window returns.
    message = written;
    giftID = itemID;
    ReturnInfo* info = ReturnInfo::Instance();
    itemBuyTemplate* window = openBuyWindow();
    if (!window || !info) return;
    using namespace std::placeholders;
    window->setItemToBuyMessage(message, itemID, info->naughtyItemsPrice(itemID), ReturnInfo::getItemImgName(itemID),
                                true, std::bind(&SocialAspectLogic::onClickBtnNaughtyItemsSendBuyCoins, this, _1, _2),
                                std::bind(&SocialAspectLogic::onClickBtnNaughtyItemsSendWatchAdd, this, _1, _2),
                                false, "");
}

void SocialAspectLogic::onClickBtnNaughtyItemsSendBuyCoins(const std::string& colorID, int item) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    // Connection and sign-in are both checked before the coins are taken, because sendToFriend
    // would stop on either one without paying anything back.
    if (!ReturnInfo::checkForInternet()) {
        info->noInternetShow();
        return;
    }
    if (!CloudGet::instance || !CloudGet::instance->isSignedIn()) {
        info->notSignedInShow();
        return;
    }
    // sendPrank takes no item or colour; it reads them from these two fields, so they are set
    // before it is called.
    itemID = item;
    extraInfo = colorID;
    const int price = info->naughtyItemsPrice(item);
    // A balance equal to the price is enough: 50 coins pay a price of 50. The coin handler is
    // asked only when the balance suffices, and its refusal leads to the same window as too few
    // coins.
    if (info->getCoinNumber() < price || !info->coinHandler("-", price)) {
        info->showBuyMoreCoinsMain();
        return;
    }
    // The price goes along as the refund, so exactly the coins taken here come back if the send
    // fails.
    sendPrank(price);
    info->updateCoinsInMainActivity();
}

// Starts the ad and sends nothing itself. Item and colour wait in itemID and extraInfo until
// sendNaughtyItemNow is called, so they must not change in between.
void SocialAspectLogic::onClickBtnNaughtyItemsSendWatchAdd(const std::string& colorID, int item) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!CloudGet::instance || !CloudGet::instance->isSignedIn()) {
        if (info) info->notSignedInShow();
        return;
    }
    itemID = item;
    extraInfo = colorID;
    if (!ReturnInfo::checkForInternet()) {
        if (info) info->noInternetShow();
        return;
    }
    // The home's pet and ad listener, when the scene left them unset.
    if (!dogPlayLogicS && mainButtonsLogic) dogPlayLogicS = mainButtonsLogic->dogPlayLogicS;
    // The listener is searched by name only while it is unset; once found it is kept for later
    // ads. If the object is not in the world, the ad is still requested.
    if (!adsNetworkListenerEnergyS)
        if (engine::GameObject* holder = world().find(kEnergyListener))
            adsNetworkListenerEnergyS = holder->getComponent<AdsNetworkListenerEnergy>();
    // The pet's video is paused and the listener enabled before the ad is requested, so both are
    // ready when it starts.
    if (dogPlayLogicS) dogPlayLogicS->pauseVideoPlayForAdds();
    if (adsNetworkListenerEnergyS) adsNetworkListenerEnergyS->setEnabled(true);
    if (AdsNetwork::instance)
        AdsNetwork::instance->showRewardedVideoAd(kPrankAdReward, std::string(kPrankAdPlacement));
}

// The ad cost no coins, so a failed send has nothing to refund.
void SocialAspectLogic::sendNaughtyItemNow() {
    sendPrank(0);
}

void SocialAspectLogic::sendPrank(int refundOnFailure) {
    if (ReturnInfo* info = ReturnInfo::Instance()) info->itemSendController(false);
    if (itemBuyWindow) world().destroy(*itemBuyWindow);
    // The reference is cleared along with the window, so the next openBuyWindow does not try to
    // destroy it a second time.
    itemBuyWindow.reset();
    // sendToFriend reads giftID, which choosing a stock gift also sets, so the prank's id is put
    // back just before the send.
    giftID = itemID;
    sendToFriend(extraInfo, refundOnFailure);
}

// The record is {item, colour} for a chick or poo and {letter, emoji...} for a message. A record
// with the item alone gets colour 1. An item that matches no branch places nothing.
void SocialAspectLogic::spawnNaughtyItem(const std::string& keyDelete, const std::vector<std::int32_t>& intArray) {
    if (!GiftsDropPosition || intArray.empty()) return;
    const int item = intArray.front();
    const int colour = intArray.size() > 1 ? intArray[1] : kDefaultColour;
    engine::Transform& drop = GiftsDropPosition->transform();
    if (item == idOf(socialItems::chick1) || item == idOf(socialItems::chick2)) {
        if (!NaughtyItem_Chick) return;
        const float s = item == idOf(socialItems::chick1) ? kChickScale : kMegaChickScale;
        engine::GameObject& chick = placeCopy(world(), NaughtyItem_Chick, drop);
        // placeCopy has set the scale to 1 on each axis; here width and height become 35, or 70
        // for the second chick, and depth stays 1.
        chick.transform().setLocalScale({s, s, 1});
        // The key goes to the logic on the body, not to the lawn copy, so that the chick knows
        // which entry it stands for.
        if (engine::GameObject* body = bodyOf(chick))
            if (auto* logic = body->getComponent<chickLogic>()) logic->setKeyToDelete(keyDelete);
        setNaughtyItemColor(item, colour, chick);
    } else if (item == idOf(socialItems::poop1) || item == idOf(socialItems::poop2)) {
        if (!naughtyItemPoopFab) return;
        // Made without placeCopy, which would set the scale to 1 before the template's own size
        // could be read. Position and active state are therefore set by hand below.
        engine::GameObject& poo = world().instantiate(naughtyItemPoopFab, &drop);
        // The template's own size, half as big again for the mega poo.
        const float own = poo.transform().localScale().x;
        // With a template size of 40 the plain poo stays at 40 and the mega one gets 60.
        const float s = item == idOf(socialItems::poop2) ? own * kMegaPooFactor : own;
        poo.transform().setLocalPosition({});
        poo.transform().setLocalScale({s, s, 1});
        poo.setActive(true);
        if (poopPickUp* logic = pooOf(poo)) logic->setKeyToDelete(keyDelete);
        setNaughtyItemColor(item, colour, poo);
    } else if (item == idOf(socialItems::normalLetter) || item == idOf(socialItems::anonymusLetter)) {
        if (!EmojiMessageDrop_NOFF) return;
        engine::GameObject& envelope = placeCopy(world(), EmojiMessageDrop_NOFF, drop);
        // The envelope gets no colour. It keeps its key, the whole record and the letter id, and
        // hands them to onMessageRecievedClick when it is clicked.
        if (auto* pass = envelope.getComponentInChildren<onClickPassAction>())
            pass->setOnClickActionMethodWdata(
                [self = engine::Ref<SocialAspectLogic>(this)](const std::string& key,
                                                               const std::vector<std::int32_t>& data, int id) {
                    if (self) self->onMessageRecievedClick(key, data, id);
                },
                keyDelete, intArray, item);
    }
}

// Here quantity is a colour id, the second number of the record, and pass is the object on the
// lawn, from which the tinted parts are reached.
void SocialAspectLogic::setNaughtyItemColor(int item, int quantity, engine::GameObject& pass) {
    const std::uint32_t colour = ReturnInfo::naughtyItemsColorGet(quantity);
    if (item == idOf(socialItems::chick1) || item == idOf(socialItems::chick2)) {
        // Its look on the lawn, not its feathers.
        engine::GameObject* body = bodyOf(pass);
        const auto* look = body ? body->getComponentInChildren<toyPicture>(true) : nullptr;
        if (look && look->picture) tintPart(*look->picture, colour);
        return;
    }
    // The sprite is tinted only when the spot, its body, the logic and the sprite are all there; a
    // gap in that chain leaves the look unchanged.
    if (poopPickUp* logic = pooOf(pass); logic && logic->poopySpritey) {
        logic->poopySpritey->setSprite("poopa");
        logic->poopySpritey->setColor(shop::tintOf(colour));
    }
}

void SocialAspectLogic::onMessageRecievedClick(const std::string& keyDelete, const std::vector<std::int32_t>& data,
                                               int giftItemID) {
    if (!EmojiMessage_NOFF) return;
    // Zaru's friends tutorial stands over every window: it steps aside for the message, and the
    // add-friend button brings it back.
    safetySocialTutorialCancel();
    engine::GameObject& reader = placeCopy(world(), EmojiMessage_NOFF, transform());
    auto* keyboard = reader.getComponent<emojiKeyboardSocial>();
    if (keyboard) {
        // Index 0 is the letter id, so typing starts at 1: {letter, a, b} types a and then b, and
        // a letter without emoji types nothing.
        for (size_t i = 1; i < data.size(); ++i)
            keyboard->OnKeyStroke(data[i], false);
        // Showing the message does not remove it. Its entry stays until the reader confirms, when
        // onMessageOkReadClick erases it by this key.
        keyboard->setOnClickActionMethodConfirmDeleteOnRead(
            [self = engine::Ref<SocialAspectLogic>(this)](const std::string& key) {
                if (self) self->onMessageOkReadClick(key);
            },
            keyDelete);
    }
    // The sender line is looked for in the second child, so a reader with fewer children is shown
    // without one.
    if (reader.childCount() < 2) return;
    if (auto* from = reader.child(1).getComponentInChildren<engine::Text>())
        from->setText(giftItemID == idOf(socialItems::anonymusLetter)
                          ? std::string("???")
                          : "From: " + platform::RichText::escape(getFriendNameFromID(keyDelete)));
}

// The same key is erased from the messages and from the gifts, as either dictionary may hold the
// entry. A dictionary that is not loaded is passed over.
void SocialAspectLogic::onMessageOkReadClick(const std::string& keyDelete) {
    if (*CloudGet::messagesRetrieve) (*CloudGet::messagesRetrieve)->erase(keyDelete);
    if (*CloudGet::giftsRetrieve) (*CloudGet::giftsRetrieve)->erase(keyDelete);
    // Saved at once: a read message must not come back after a restart.
    CloudGet::saveGiftsDictNow();
}

// Finds the object by name on each call and keeps no reference. If the object, its component or
// its bin is not there, nothing is shown.
void SocialAspectLogic::showTrashbinOnPickupNaughty() {
    engine::GameObject* games = world().find("CancelGames");
    auto* cancel = games ? games->getComponent<CancelMiniGames>() : nullptr;
    if (cancel && cancel->trashBin) cancel->trashBin->setActive(true);
}

} // namespace paw
