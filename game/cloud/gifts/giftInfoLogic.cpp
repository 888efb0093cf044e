/*
 * Fills one row with a name, picture and quantity, and sends a walk invitation's answer to the
 * hub. The setters share showName, so a name is escaped whichever kind of row it is for.
 * setWalkInviteInfo has to run before either button, since both answer with the inviterID it
 * stores. Label and image references may be unset; their part is then skipped.
 */
#include "game/cloud/gifts/giftInfoLogic.hpp"

#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/shop/ItemTint.hpp"
#include "platform/window/RichText.hpp"

namespace paw {

void giftInfoLogic::setGiftPlayerNameAndQuantity(const std::string& playerName, int quantity, int /*itemID*/,
                                                 const std::string& spriteSet, std::uint32_t setColor) {
    setPlayerNameAndImage(playerName, spriteSet, setColor);
    // A quantity of 3 reads "3x".
    if (quantityText) quantityText->setText(std::to_string(quantity) + "x");
}

void giftInfoLogic::setPlayerNameAndImage(const std::string& playerName, const std::string& spriteSet,
                                          std::uint32_t setColor) {
    showName(playerName);
    if (!itemImage) return;
    itemImage->setSprite(spriteSet);
    itemImage->setColor(shop::tintOf(setColor));
}

void giftInfoLogic::setWalkInviteInfo(const std::string& playerName, const std::string& passID) {
    setPlayerNameForWalkParty(playerName);
    inviterID = passID;
}

void giftInfoLogic::setPlayerNameForWalkParty(const std::string& playerName) {
    showName(playerName);
}

void giftInfoLogic::showName(const std::string& playerName) {
    // Names are the players' own typing: shown as typed, not as markup.
    if (playerNameText) playerNameText->setText(platform::RichText::escape(playerName));
}

// The answer goes out before the row is destroyed. Accepting also hides windowParent, while
// denying leaves it open for the rows that remain.
void giftInfoLogic::onClickAccept() {
    if (socialAspectLogicS) socialAspectLogicS->onClickAcceptInviteWalk(inviterID);
    if (windowParent) windowParent->setActive(false);
    world().destroy(gameObject());
}

void giftInfoLogic::onClickDeny() {
    if (socialAspectLogicS) socialAspectLogicS->onClickDenyInviteWalk(inviterID);
    world().destroy(gameObject());
}

} // namespace paw
