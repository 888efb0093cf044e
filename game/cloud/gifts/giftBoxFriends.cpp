/*
 * Keeps one gift's details and passes them to socialAspectLogic when the box is clicked.
 * setGiftInformation has to run first, or the default values are passed. The box is destroyed only
 * when that call returns true; otherwise it stays and can be clicked again.
 */
#include "game/cloud/gifts/giftBoxFriends.hpp"

#include "engine/objects/World.hpp"
#include "game/cloud/SocialAspectLogic.hpp"

namespace paw {

void giftBoxFriends::setGiftInformation(int itemID, std::vector<int> quantity, std::string friendName,
                                        std::string sprite, std::uint32_t color, std::string key) {
    giftItemID = itemID;
    giftQuantity = std::move(quantity);
    giftFriendNameID = std::move(friendName);
    giftSprite = std::move(sprite);
    giftColor = color;
    keyDelete = std::move(key);
}

void giftBoxFriends::onNewGiftClick() {
    if (!socialAspectLogic) return;
    if (socialAspectLogic->onNewGiftClick(giftItemID, giftQuantity, giftFriendNameID, giftSprite, giftColor,
                                          keyDelete))
        world().destroy(gameObject());
}

} // namespace paw
