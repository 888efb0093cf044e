/*
 * Shows one gift with its stock and reports a click to the hub along with itself, so the hub can
 * adjust the stock on this very item. setGiftDetails has to run before a click, as GiftID is 0
 * until then.
 */
#include "game/cloud/gifts/giftTemplate.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/shop/ItemTint.hpp"

namespace paw {

void giftTemplate::setGiftDetails(int giftIDpass, int stock, const std::string& level,
                                  const std::string& setSprite, std::uint32_t passColor) {
    GiftID = giftIDpass;
    updateStock(stock);
    if (levelTxt) levelTxt->setText(level);
    if (imageGift) {
        imageGift->setSprite(setSprite);
        imageGift->setColor(shop::tintOf(passColor));
    }
}

void giftTemplate::OnPointerClick() {
    if (socialAspectLogicS) socialAspectLogicS->onGiftSelectClick(GiftID, *this);
}

// Number and label change together here; the add-one and remove-one helpers also come through it,
// so a stock of 3 less one reads "2x". No lower limit is applied.
void giftTemplate::updateStock(int stockSet) {
    currentStock = stockSet;
    if (stockTxt) stockTxt->setText(std::to_string(stockSet) + "x");
}

} // namespace paw
