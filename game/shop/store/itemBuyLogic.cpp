/*
 * Shows one store card and carries out its purchase. onEnable copies stats and price from the
 * ReturnInfo hub and redraws picture, texts, tint and badge from them; onClick then filters clicks
 * during the tutorial and hands the rest to onClickLogicDo. That method either opens a page
 * through StoreGeneralLogic or charges coins, raises the stock and passes the change on to the
 * coin display, sleep scene, item selector and save file. The hub holds the real stock and coins,
 * while the card keeps only copies taken when it was shown.
 */
#include "game/shop/store/itemBuyLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/ShopTutorial.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/shop/ItemTint.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

namespace {
constexpr int kDailyBuy = 13;
constexpr int kFlowerAchievement = 2, kButterflyAchievement = 3, kFoodAchievement = 4;

void shown(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject().setActive(on);
}

void shown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

void achievement(int id) {
    if (AchievementsLogic::instance) AchievementsLogic::instance->onCheckAchievement(id);
}
} // namespace

void itemBuyLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("SelectItemsGeneral", SelectItemsGeneral);
    needs.need("storeGeneralS", storeGeneralS);
    needs.need("coinAnimateGetCoinsLogicS", coinAnimateGetCoinsLogicS);
    needs.need("setMainImage", setMainImage);
    needs.need("stat1img", stat1img);
    needs.need("stat1txt", stat1txt);
    needs.need("stats2", stats2);
    needs.need("stat2img", stat2img);
    needs.need("stat2txt", stat2txt);
    needs.need("boughtImg", boughtImg);
    needs.need("itemTxt", itemTxt);
}

// Maps a stat number to its sprite name: 1 gives "food", 6 gives "hygiene", and 0 or anything
// outside 1 to 6 falls back to "stat1", so the array is never read out of range.
std::string itemBuyLogic::getItemSpriteStat(int item) {
    static const char* const names[] = {"stat1", "food", "water", "energy", "fun", "health", "hygiene"};
    return item >= 1 && item <= 6 ? names[item] : names[0];
}

// Runs each time the card is enabled, which is what brings stock and price up to date after
// changes made elsewhere. Without a hub the card keeps whatever it showed before.
void itemBuyLogic::onEnable() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    stats = hub->getItemsStats(itemGet);
    stat1value = stats[0];
    stat2value = stats[1];
    stat1func = stats[2];
    stat2func = stats[3];
    price = stats[4];
    // Texts hidden by an earlier showing come back first. setStatsText and the dontShowStats block
    // may hide them again, so this must run before both.
    shown(stat1txt, true);
    shown(stat2txt, true);
    setItemImg();
    setStatsImg(stat1func, stat2func);
    setItemText(itemGet, itemLevel);
    setStatsText(stat1value, stat2value);
    // Comes after the stat setters because setStatsImg and setStatsText can switch the second
    // stat's holder on again.
    if (dontShowStats) {
        shown(stat1txt, false);
        shown(stat2txt, false);
        stat1img->gameObject().setActive(false);
        stat2img->gameObject().setActive(false);
    }
    setStockAndPriceTexts();
    if (setItemCollor) setLevelColor(itemGet, itemLevel);
    const int count = hub->itemStockGet(itemGet);
    // One-time items trade the stock count for an owned badge and are tinted even when
    // setItemCollor is off. This follows setStockAndPriceTexts, so the badge is decided here even
    // for a price of 0.
    if (isOneTimeItem) {
        setLevelColor(itemGet, itemLevel);
        showOwned(count);
    } else {
        shown(boughtImg, false);
        if (!isGeneralItem) shown(textStock, true);
    }
}

void itemBuyLogic::showOwned(int count) {
    shown(textStock, false);
    shown(boughtImg, count > 0);
}

// Wall and decor pictures are numbered from 1 within their own item ranges: item 900 loads
// "YourRoom/decor1" and item 700 loads "YourRoom/wall1". Other cards with dontChangeName keep the
// picture set in the scene.
void itemBuyLogic::setItemImg() {
    if (dontChangeName) {
        if (selectGeneralItem != buildHouse) return;
        if (selectSubItem == decor) setMainImage->setSprite("YourRoom/decor" + std::to_string(itemGet - 899));
        if (selectSubItem == wall) setMainImage->setSprite("YourRoom/wall" + std::to_string(itemGet - 699));
        return;
    }
    if (!isGeneralItem) setMainImage->setSprite("Items/" + ReturnInfo::getItemImgName(itemGet));
}

void itemBuyLogic::setStatsImg(int stat1, int stat2) {
    setStatSprite1 = getItemSpriteStat(stat1);
    stat1img->setSprite(setStatSprite1);
    // Fertiliser and flower cards use the first stat image only, so the second one and its holder
    // are left as they are.
    if (selectSubItem == fert || selectSubItem == flowers) return;
    shown(stats2, stat2 != 0);
    if (stat2 == 0) return;
    setStatSprite2 = getItemSpriteStat(stat2);
    stat2img->setSprite(setStatSprite2);
}

// A general card is named after its subcategory if it has one, otherwise after its category. The
// level suffix needs a level above 0, and on item cards also no subcategory: level 2 adds "
// lvl.2".
void itemBuyLogic::setItemText(int item, int level) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!itemTxt || !hub) return;
    if (dontChangeName) {
        if (selectGeneralItem != buildHouse) return;
        if (selectSubItem == decor) itemTxt->setText("decor" + std::to_string(item - 899));
        if (selectSubItem == wall) itemTxt->setText("#" + std::to_string(item - 699));
        return;
    }
    if (!hub->languageClassExtra) return;
    const std::string language = hub->returnLanguage();
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    const std::string suffix = " lvl." + std::to_string(level);
    if (isGeneralItem) {
        std::string name(selectSubItem != None ? texts.subITemNamesGeneral(language, selectSubItem)
                                               : texts.itemGeneralNamesBuy(language, selectGeneralItem));
        itemTxt->setText(level > 0 ? name + suffix : name);
        return;
    }
    std::string name(texts.itemSpecificNamesBuy(language, item));
    itemTxt->setText(selectSubItem == None && level > 0 ? name + suffix : name);
}

void itemBuyLogic::setStatsText(int value1, int value2) {
    if (selectSubItem == flowers) {
        shown(stat1txt, false);
        shown(stat2txt, false);
        return;
    }
    // Fertiliser shows a multiplier derived from its item number instead of a percentage: item 499
    // reads "x1" and item 501 reads "x3".
    if (selectSubItem == fert) {
        shown(stat2txt, false);
        stat1txt->setText("x" + std::to_string(itemGet - 498));
        return;
    }
    stat1txt->setText(std::to_string(value1) + "%");
    shown(stats2, value2 != 0);
    if (value2 != 0 && stat2txt) stat2txt->setText(std::to_string(value2) + "%");
}

void itemBuyLogic::setStockAndPriceTexts() {
    const int count = ReturnInfo::itemStockGetStatic(itemGet);
    if (textStock) textStock->setText(std::to_string(count) + "x");
    if (textPrice) textPrice->setText(std::to_string(price));
    // A price of 0 hides the price text rather than showing "0".
    if (price == 0) {
        shown(textPrice, false);
        shown(boughtImg, false);
    }
}

// The tint depends on the item alone; the level has no influence on it.
void itemBuyLogic::setLevelColor(int whichItems, int /*level*/) {
    setMainImage->setColor(shop::tintOf(ReturnInfo::getItemColor(whichItems)));
}

// While the tutorial runs, a click counts only on the waterCard item and only at positions 503 to
// 505, both included. Other clicks are dropped, so the player can't spend coins out of turn.
void itemBuyLogic::onClick() {
    if (!DogPlayLogic::tutorialRunning) {
        onClickLogicDo();
        return;
    }
    StartTutorial* tutorial = shop::tutorial();
    if (itemGet != waterCard || !tutorial || tutorial->position < 503 || tutorial->position > 505) return;
    onClickLogicDo();
    tutorial->tutorialPositions(0);
}

void itemBuyLogic::onClickLogicDo() {
    if (isGeneralItem) {
        storeGeneralS->openStore(selectGeneralItem, selectSubItem);
        return;
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const int count = hub->itemStockGet(itemGet);
    // Too few coins end the click here, before stock, coins or save file are touched. A balance
    // equal to the price passes.
    if (hub->getCoinNumber() < price) {
        hub->showBuyMoreCoinsMain();
        return;
    }
    // A one-time item that is already owned is not charged again; the click goes straight on to
    // the save below.
    if (!(count > 0 && isOneTimeItem)) {
        if (animator) animator->setTrigger("click");
        hub->itemStockSet(itemGet, 1);
        hub->coinHandler("-", price);
        coinAnimateGetCoinsLogicS->updateCoinAmount();
        hub->lastItemSelectedSave(selectGeneralItem, itemGet);
        // The stock is read from the hub again because count was taken before the purchase.
        if (textStock) textStock->setText(std::to_string(hub->itemStockGet(itemGet)) + "x");
        addSpecialItemsFlowerBut(itemGet);
        coinAnimateGetCoinsLogicS->setCoinsTextSimple();
        if (itemLevel > 0) setLevelColor(itemGet, itemLevel);
        if (isOneTimeItem) {
            showOwned(1);
        } else {
            shown(textStock, true);
            shown(boughtImg, false);
        }
        hub->dailyBonusSetDone(kDailyBuy);
        // Food and drink purchases are left out of the analytics event.
        if (selectGeneralItem != Drinks && selectGeneralItem != Food && CloudGet::instance)
            CloudGet::instance->sendAnalyticsEvent("coinsBoughtItem", "item", itemGet);
        if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx("popOutNiceOne", 1);
        // A bought mask or blanket is handed to the sleep logic at once. When no object of that
        // name is in the world, this step is skipped and the purchase stands.
        if (selectGeneralItem == SleepMask || selectGeneralItem == SleepBlanket)
            if (engine::GameObject* sleep = world().find("SleepLogic"))
                if (auto* logic = sleep->getComponent<SleepLogic>()) {
                    if (selectGeneralItem == SleepBlanket)
                        logic->setItemBlanketOnStart(itemGet);
                    else
                        logic->setItemMaskOnStart(itemGet);
                }
        // Told only after the hub's stock has changed, so the selector hears of a finished
        // purchase.
        updateStockItemSelector(itemGet);
    }
    hub->saveItemsListToSaveFile();
    if (selectGeneralItem == Food) achievement(kFoodAchievement);
}

// Flowers and butterflies need an entry in their own hub list besides the stock count; other
// subcategories add nothing here.
void itemBuyLogic::addSpecialItemsFlowerBut(int item) {
    if (selectSubItem == flowers) buyFlower(item);
    if (selectSubItem == butterflies) buyBut(item);
}

void itemBuyLogic::buyFlower(int flowerItem) {
    // The list's current size serves as the new entry's number: with three flowers present, the
    // next one gets 3.
    ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), flowerItem, 0, 0, 1, 0, true);
    achievement(kFlowerAchievement);
}

void itemBuyLogic::buyBut(int butItem) {
    ReturnInfo::addButToList(static_cast<int>(ReturnInfo::butsHave->size()), butItem, 0, true);
    achievement(kButterflyAchievement);
}

void itemBuyLogic::updateStockItemSelector(int itemPass) {
    SelectItemsGeneral->onCloseShopUpdateStock(itemPass);
}

} // namespace paw
