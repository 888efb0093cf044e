/*
 * Paints the five swatches, previews the chosen item in a colour and sends the choice to the hub.
 * setItemPresentationImageAndColor stores the item, onColorSelected stores the colour as text, and
 * onConfirmSendNaughtyItem passes on both. The preview tint and colorID are separate: presenting
 * an item tints the picture but leaves colorID as it was.
 */
#include "game/cloud/gifts/naughtySendColor.hpp"

#include "engine/ui/Image.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/ItemTint.hpp"

namespace paw {

namespace {
using itemIds::naughtyItemsColorID;
using itemIds::socialItems;

void tint(const engine::Ref<engine::Image>& image, naughtyItemsColorID colour) {
    if (image) image->setColor(shop::tintOf(ReturnInfo::naughtyItemsColorGet(static_cast<int>(colour))));
}

// Both ends count, so the items of a kind must stay adjacent in socialItems, with the named first
// and last at the edges.
bool between(int item, socialItems first, socialItems last) {
    return item >= static_cast<int>(first) && item <= static_cast<int>(last);
}
} // namespace

void naughtySendColor::start() {
    tint(colorA, naughtyItemsColorID::white);
    tint(colorB, naughtyItemsColorID::brown);
    tint(colorC, naughtyItemsColorID::yellow);
    tint(colorD, naughtyItemsColorID::green);
    tint(colorE, naughtyItemsColorID::pink);
}

void naughtySendColor::setItemPresentationImageAndColor(int socialItem) {
    itemID = socialItem;
    struct Look {
        const char* picture;
        naughtyItemsColorID colour;
    };
    // A null picture marks an item of no known kind.
    Look look{nullptr, naughtyItemsColorID::white};
    if (between(socialItem, socialItems::poop1, socialItems::poop3))
        look = {"Poopa", naughtyItemsColorID::brown};
    else if (between(socialItem, socialItems::chick1, socialItems::chick2))
        look = {"Chick", naughtyItemsColorID::yellow};
    else if (between(socialItem, socialItems::normalLetter, socialItems::anonymusLetter))
        look = {"catyMessage", naughtyItemsColorID::white};
    // For an unknown item the old picture stays, though itemID already holds the new number.
    if (!look.picture || !naughtyItemImg) return;
    naughtyItemImg->setSprite(look.picture);
    tint(naughtyItemImg, look.colour);
}

void naughtySendColor::onColorSelected(int color) {
    colorID = std::to_string(color);
    // Checked before the cast: a number outside white to pink is previewed as white, yet colorID
    // still keeps it as given.
    const bool known = color >= static_cast<int>(naughtyItemsColorID::white) &&
                       color <= static_cast<int>(naughtyItemsColorID::pink);
    tint(naughtyItemImg, known ? static_cast<naughtyItemsColorID>(color) : naughtyItemsColorID::white);
}

void naughtySendColor::onConfirmSendNaughtyItem() {
    if (socialAspectLogic) socialAspectLogic->onClickBtnNaughtyItemsSendBuyCoins(colorID, itemID);
}

} // namespace paw
