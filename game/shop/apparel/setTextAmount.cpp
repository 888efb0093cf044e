/*
 * Copies a card's price into a text on the first late update and then leaves it alone, so later
 * price changes don't show.
 */
#include "game/shop/apparel/setTextAmount.hpp"

#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"

#include <string>

namespace paw {

void setTextAmount::lateUpdate() {
    if (shown_) return;
    shown_ = true;
    auto* card = getComponent<ItemBuyWithCoins>();
    if (!card && transform().parent()) card = transform().parent()->getComponent<ItemBuyWithCoins>();
    // With no card found, the component's own priceItem is written as it stands.
    if (card) priceItem = card->priceForThisItem;
    if (auto* text = getComponent<engine::Text>()) text->setText(std::to_string(priceItem));
}

} // namespace paw
