#include "game/cloud/gifts/giftInfoLogic.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/shop/ItemTint.hpp"

namespace paw {

void giftInfoLogic::setGiftPlayerNameAndQuantity(const std::string& playerName, int quantity, int /*itemID*/,
                                                 const std::string& spriteSet, std::uint32_t setColor) {
    setPlayerNameAndImage(playerName, spriteSet, setColor);
    if (quantityText) quantityText->setText(std::to_string(quantity) + "x");
}

void giftInfoLogic::setPlayerNameAndImage(const std::string& playerName, const std::string& spriteSet,
                                          std::uint32_t setColor) {
    if (playerNameText) playerNameText->setText(playerName);
    if (!itemImage) return;
    itemImage->setSprite(spriteSet);
    itemImage->setColor(shop::tintOf(setColor));
}

} // namespace paw
