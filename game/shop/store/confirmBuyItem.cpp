/*
 * Fills and runs the purchase window for one cosmetic. showItemToBuy stores the offer and opens
 * the window, and onItemBuyDo later charges the stored price and records the stored prefix and
 * name, so the offer has to be set first. The coins live in ReturnInfo and are read again at the
 * click, so a balance that changed while the window stood open still counts.
 */
#include "game/shop/store/confirmBuyItem.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/arena/itemGridSelect.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

namespace {
// Without a hub the balance is 0, so an item with a price above 0 shows as unaffordable.
int balance() {
    ReturnInfo* info = ReturnInfo::Instance();
    return info ? info->getCoinNumber() : 0;
}
} // namespace

void confirmBuyItem::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (btnText && info && info->languagechangeclass)
        btnText->setText(std::string(info->languagechangeclass->buyWord(ReturnInfo::getLanguageInfo)));
}

void confirmBuyItem::showItemToBuy(int itemIDpass, int itemPricePass, std::string prefix,
                                   std::string fullNameID, std::string itemSprite) {
    itemID = itemIDpass;
    itemPrice = itemPricePass;
    prefixForItemBought = std::move(prefix);
    itemFullNameID = std::move(fullNameID);
    if (itemPriceTxt) itemPriceTxt->setText(std::to_string(itemPrice) + "x");
    if (itemImg) itemImg->setSprite(std::move(itemSprite));
    // Having exactly the price is enough: at a price of 50, 50 coins tint the backing green and 49
    // tint it red.
    if (coinsHaveImgBack)
        coinsHaveImgBack->setColor(balance() < itemPrice ? engine::Color{1, 0, 0, 1}
                                                         : engine::Color{0, 1, 0, 1});
    gameObject().setActive(true);
}

void confirmBuyItem::onItemBuyDo() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info || balance() < itemPrice) {
        // With too few coins the first child is switched on before its parent, and the offer stays
        // stored for another try.
        if (engine::GameObject* earn = world().find("BuyMoreCoins")) {
            if (earn->transform().childCount() > 0)
                earn->transform().getChild(0)->gameObject().setActive(true);
            earn->setActive(true);
        }
        return;
    }
    info->coinHandler("-", itemPrice);
    info->GameItemBoughtSet(prefixForItemBought, itemFullNameID);
    if (magicPoofSfx) {
        engine::GameObject& poof = world().instantiate(magicPoofSfx);
        // The effect takes its height from the price text and falls back to the window's own
        // height when there is none.
        const float y = itemPriceTxt ? itemPriceTxt->transform().position().y : transform().position().y;
        poof.transform().setPosition({transform().position().x, y, 0});
        poof.transform().setLocalScale({poofScale, poofScale, poofScale});
    }
    if (selectReturnScriptS == itemGridSelectS_ && itemGridSelectS) itemGridSelectS->onItemBuy();
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("out");
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->playOneShotSfx("ftimebravo", bravoVolume);
}

} // namespace paw
