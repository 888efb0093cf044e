/*
 * Shows the player's items of one kind as a shelf with one picture at a time, and uses the shown
 * item or opens the store when it is clicked. setShowSelectItemCorrect stores the kind in
 * storeSelectInt and collects the stocked ids in shelfArray; onClickUpDown steps through them, and
 * onItemClick acts on itemNumber. Slots count from 1, because clickNumber 0 stands for the add
 * picture that leads to the store. Using up the last piece of an item, or closing the store,
 * builds the shelf again. While the tutorial runs, its step decides which clicks take effect.
 */
#include "game/shop/shelf/SelectItemsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/kitchen/dropItemsLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/ShopTutorial.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/shelf/itemOnClickLogic.hpp"
#include "game/shop/shelf/showStatsFromItemSelector.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/shop/ItemTint.hpp"

#include <utility>

namespace paw {

namespace {
constexpr int kFlowers = 300, kButterflies = 400, kFertilisers = 500, kTools = 600, kWalls = 700;
constexpr unsigned kWhite = 0xFFFFFFFFu;

// Gives the first and last item id of a kind, both included: kind 2 covers 40 to 45, six items. A
// kind without a case of its own gets 500 to 506.
std::pair<int, int> rangeOf(int kind) {
    switch (kind) {
    case 0: return {1, 6};
    case 1: return {20, 26};
    case 2: return {40, 45};
    case 3: return {60, 125};
    case 4: return {200, 205};
    case 5: return {160, 165};
    case 6: return {140, 145};
    case 7: return {180, 185};
    case 10: return {1000, 1011};
    case kFlowers: return {300, 311};
    case kButterflies: return {400, 411};
    case kFertilisers: return {500, 503};
    case kTools: return {600, 605};
    case kWalls: return {700, 714};
    default: return {500, 506};
    }
}

bool levelled(int item) {
    auto in = [item](int a, int b) { return a <= item && item <= b; };
    return in(20, 25) || in(140, 145) || in(160, 165) || in(180, 185) || in(200, 205);
}

ReturnInfo* hub() {
    return ReturnInfo::Instance();
}

int stockOf(int item) {
    return ReturnInfo::itemStockGetStatic(item);
}

// Without a tutorial the answer is -3, which lies outside the step ranges that onItemClick tests.
int tutorialStep() {
    StartTutorial* tutorial = shop::tutorial();
    return tutorial ? tutorial->position : -3;
}

void advanceTutorial(int to) {
    if (StartTutorial* tutorial = shop::tutorial()) tutorial->tutorialPositions(to);
}

// Where the shown picture of an item comes from.
std::string pictureOf(int kind, int item) {
    // Wall pictures are numbered from 1 while their ids start at 700, so item 700 shows
    // "YourRoom/wall1". Butterflies share one picture and differ only by the tint that
    // showItemPicture gives them.
    if (kind == 10) return "Toys/" + ReturnInfo::getItemImgName(item);
    if (kind == 9 || kind == kWalls) return "YourRoom/wall" + std::to_string(item - 699);
    if (kind == kFertilisers) return "Garden/" + ReturnInfo::getItemImgName(item);
    if (kind == kButterflies) return "Garden/but";
    return "Items/" + ReturnInfo::getItemImgName(item);
}
} // namespace

bool SelectItemsLogic::miniMode() const {
    // The animator's parameter is the one place that holds this state; whoever changes "mini" also
    // changes how the shelf opens and hides.
    return animator->getBool("mini");
}

void SelectItemsLogic::showText(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject().setActive(on);
}

void SelectItemsLogic::setPicture(const std::string& sprite, unsigned tint) {
    spriteSet = sprite;
    itemImage->setSprite(sprite);
    itemImage->setColor(shop::tintOf(tint));
}

void SelectItemsLogic::showAddSlot() {
    setPicture(std::string(addSprite), kWhite);
}

// Names the scene references that the methods here mostly use without a null test.
// ConsumableItemApplyFab is not among them, so showApplyConsumable tests it itself.
void SelectItemsLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("storeGeneralLogicS", storeGeneralLogicS);
    needs.need("showStatsFromItemSelectorS", showStatsFromItemSelectorS);
    needs.need("itemOnClickLogicS", itemOnClickLogicS);
    needs.need("dropItemsFoodWater", dropItemsFoodWater);
    needs.need("gardenLogicS", gardenLogicS);
    needs.need("yourRoomLogicS", yourRoomLogicS);
    needs.need("animator", animator);
    needs.need("buyShopAnim", buyShopAnim);
    needs.need("itemImage", itemImage);
    needs.need("lvlTxt", lvlTxt);
    needs.need("stocTxt", stocTxt);
    needs.need("Items_General_NOFF", Items_General_NOFF);
    needs.need("StatsItemSelector_NOFF", StatsItemSelector_NOFF);
    needs.need("buyBtnimgRay", buyBtnimgRay);
    needs.need("extraSelector", extraSelector);
}

void SelectItemsLogic::onEnable() {
    StatsItemSelector_NOFF->setActive(false);
    buyBtnimgRay->setRaycastTarget(true);
    animator->setTrigger("in");
}

void SelectItemsLogic::onDisable() {
    // The scene's teardown may have taken the stats panel first.
    if (StatsItemSelector_NOFF) StatsItemSelector_NOFF->setActive(false);
    storeGeneralLogicS->setOpenStoreButton(StoreGeneralLogic::generalPage);
}

// Appends to the shelf, so callers set shelfSize to 0 first. The index is raised before the write,
// which leaves slot 0 free for the add picture: with only 41 and 44 in stock, slot 1 holds 41,
// slot 2 holds 44 and lastItemAdded is 44. A stock below zero counts as owned, and the highest
// slot written is maxShelf.
void SelectItemsLogic::buildShelfeForItemsPassStore(int kind) {
    std::tie(itemStart, itemEnd) = rangeOf(kind);
    for (int id = itemStart; id <= itemEnd && shelfSize < maxShelf; ++id)
        if (stockOf(id) != 0) {
            shelfArray[static_cast<size_t>(++shelfSize)] = id;
            lastItemAdded = id;
        }
}

void SelectItemsLogic::setLevelText(int item) {
    const int level = ReturnInfo::getItemLevelNumber(item);
    lvlTxt->setText("lvl." + std::to_string(level));
    showText(lvlTxt, level != 0);
}

// Switches the stock label on for kinds other than 8 to 10, so a caller that wants it hidden must
// hide it after this call. A stock of 3 reads "3x"; a negative one gives an empty text instead of
// a number.
void SelectItemsLogic::setStockText(int stock) {
    stocTxt->setText(stock < 0 ? std::string() : std::to_string(stock) + "x");
    showText(stocTxt, true);
    if (storeSelectInt >= 8 && storeSelectInt <= 10) {
        showText(stocTxt, false);
        showText(lvlTxt, false);
    }
}

// An item with levels shows its level in place of its stock. Callers may set the labels again
// afterwards according to the kind, so this call has to come before theirs.
void SelectItemsLogic::setItemColorIfNeed(int item) {
    itemHasLevels = levelled(item);
    itemImage->setColor(shop::tintOf(itemHasLevels ? ReturnInfo::getItemColor(item) : kWhite));
    if (itemHasLevels) {
        showText(stocTxt, false);
        setLevelText(item);
        showText(lvlTxt, true);
    } else if (shelfSize > 0) {
        setStockText(stockOf(item));
    } else {
        showText(stocTxt, false);
    }
}

void SelectItemsLogic::showItemPicture(int item) {
    const unsigned tint = storeSelectInt == kButterflies ? ReturnInfo::getButColor(item)
                          : levelled(item)               ? ReturnInfo::getItemColor(item)
                                                         : kWhite;
    setPicture(pictureOf(storeSelectInt, item), tint);
}

void SelectItemsLogic::setShowSelectItemCorrect(int /*item*/, int itemsGeneral) {
    lastItemBoughtAdded = 0;
    stocTxt->setText("");
    lvlTxt->setText("");
    storeGeneralLogicS->setOpenStoreButton(itemsGeneral);
    animator->setTrigger("in");
    // Mini mode has to end before showItemSelector runs, since that method returns early in mini
    // mode and would not slide the shelf in.
    animator->setBool("mini", false);
    gameObject().setActive(true);
    buyShopAnim->setTrigger("in");
    showItemSelector();

    storeSelectInt = itemsGeneral;
    ReturnInfo* info = hub();
    itemNumber = info ? info->getlastItemSelected(itemsGeneral) : 0;
    shelfSize = 0;
    lastItemAdded = 0;
    buildShelfeForItemsPassStore(itemsGeneral);
    // An empty shelf shows only the add picture; returning here keeps the code below from
    // describing an item that is not on the shelf.
    if (shelfSize == 0) {
        showAddSlot();
        showText(stocTxt, false);
        Items_General_NOFF->setActive(true);
        return;
    }
    if (itemsGeneral == kFertilisers) {
        // The fertiliser last chosen, even when none of it is left.
        setPicture(pictureOf(kFertilisers, itemNumber), kWhite);
    } else if (itemsGeneral == kButterflies) {
        setPicture(pictureOf(kButterflies, itemNumber), ReturnInfo::getButColor(itemNumber));
        // Outside the tutorial this step may change clickNumber, itemNumber and the picture, and
        // the label code below works with the result. During the tutorial onClick does nothing and
        // the picture set above stays.
        onClick(1);
    } else {
        setItemColorIfNeed(lastItemAdded);
        showItemPicture(lastItemAdded);
        itemNumber = lastItemAdded;
        clickNumber = shelfSize;
    }

    if (levelKind(itemsGeneral)) {
        itemHasLevels = true;
        const int level = ReturnInfo::getItemLevelNumber(itemNumber);
        // Kinds 0 and 1 show a level and no stock. At level 0, kind 1 still reads "lvl.1" while
        // kind 0 hides the label.
        if (itemsGeneral <= 1) {
            showText(stocTxt, false);
            lvlTxt->setText("lvl." + std::to_string(itemsGeneral == 1 && level == 0 ? 1 : level));
            showText(lvlTxt, itemsGeneral == 1 || level != 0);
        } else {
            setStockText(stockOf(itemNumber));
            setLevelText(itemNumber);
        }
    } else {
        setStockText(stockOf(itemNumber));
        showText(lvlTxt, false);
        if (itemsGeneral == 10 || itemsGeneral == kTools || itemsGeneral == kWalls) showText(stocTxt, false);
    }
    Items_General_NOFF->setActive(true);
}

void SelectItemsLogic::openStorePage() {
    storeGeneralLogicS->openStore(storeSelectInt, 0);
}

// The entry for the player's clicks, shut while the tutorial runs; onClickUpDown itself can still
// be called directly then.
void SelectItemsLogic::onClick(int upDown) {
    if (!DogPlayLogic::tutorialRunning) onClickUpDown(upDown);
}

// Moves one slot up for 1 and one down for other values, except that 11 jumps to the last slot.
// The ends are joined through the add slot: on a shelf of 3, going up from 3 gives 4 and so 0, and
// going down from 0 gives -1 and so 3.
void SelectItemsLogic::onClickUpDown(int upDown) {
    if (upDown == 1)
        ++clickNumber;
    else
        --clickNumber;
    if (upDown == 11) clickNumber = shelfSize;
    if (clickNumber > shelfSize) clickNumber = 0;
    if (clickNumber < 0) clickNumber = shelfSize;

    if (clickNumber == 0) {
        itemHasLevels = false;
        showText(stocTxt, false);
        showText(lvlTxt, false);
        showAddSlot();
    }
    // With nothing on the shelf, stepping in either direction leads to the store, except during
    // the tutorial.
    if (shelfSize == 0) {
        if (!DogPlayLogic::tutorialRunning) openStorePage();
        return;
    }
    if (clickNumber == 0) return;

    itemNumber = shelfArray[static_cast<size_t>(clickNumber)];
    const int stock = stockOf(itemNumber);
    switch (storeSelectInt) {
    case kButterflies:
    case kFertilisers: showItemPicture(itemNumber); setStockText(stock); break;
    case kTools: setPicture("Items/" + ReturnInfo::getItemImgName(itemNumber), kWhite); showText(stocTxt, false); break;
    case kWalls: showItemPicture(itemNumber); showText(stocTxt, false); break;
    default:
        setItemColorIfNeed(itemNumber);
        showItemPicture(itemNumber);
        setStockText(stock);
    }
    // The labels are settled after the switch because setItemColorIfNeed and setStockText have
    // already turned them on or off by item; here the kind has the last word.
    if (levelKind(storeSelectInt)) {
        setLevelText(itemNumber);
        if (!toolKind(storeSelectInt)) showText(stocTxt, false);
    } else {
        showText(lvlTxt, false);
    }
    if (storeSelectInt >= 8 && storeSelectInt <= 10) {
        showText(stocTxt, false);
        showText(lvlTxt, false);
    }
}

// Keeps the item's two effects in fields: entries 0 and 1 are the amounts, and entries 2 and 3
// name the stat each amount belongs to, as showStatsInfo pairs them.
void SelectItemsLogic::storeGains(int item) {
    ReturnInfo* info = hub();
    if (!info) return;
    const ReturnInfo::ItemStats stats = info->getItemsStats(item);
    itemStat1 = stats[0];
    itemStat2 = stats[1];
    itemFunct1 = stats[2];
    itemFunct2 = stats[3];
}

// Expects a stock above zero, counted before this use; the label therefore shows stock - 1, so 3
// becomes "2x". Kinds 2 and 3 are handed to dropItemsFoodWater, while the others are noted for a
// restoral and have their stats counted at once.
void SelectItemsLogic::consume(int item, int stock) {
    ReturnInfo* info = hub();
    if (!info) return;
    ReturnInfo::foodToRestore = true;
    info->addItemToList(item);
    info->itemStockSet(item, -1);
    if (storeSelectInt == 2 || storeSelectInt == 3) {
        dropItemsFoodWater->dropThisItem(item, storeSelectInt);
    } else {
        info->saveItemsForRestoralIfCanceled(item);
        info->countStatsForItems(item);
    }
    stocTxt->setText(std::to_string(stock - 1) + "x");
    storeGains(item);
    itemOnClickLogicS->itemClickLogicStart(item, storeSelectInt);
    showStatsInfo(item);
    applyToItemIfConsumable(item);
}

void SelectItemsLogic::onItemClick() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(selectorSfx, 1);
    const bool tutorial = DogPlayLogic::tutorialRunning;
    // The add picture leads to the store, but not during a garden movie. In the tutorial it does
    // so only at step 501, which then moves the tutorial on.
    if (shelfSize == 0 || clickNumber == 0) {
        const bool movie = gardenLogicS->isMovieRunning();
        if (!tutorial && !movie) openStorePage();
        if (tutorial && tutorialStep() == 501) {
            openStorePage();
            advanceTutorial(0);
        }
    } else {
        const int item = itemNumber;
        // setShowSelectItemCorrect reads this choice back when the same kind is opened again.
        if (ReturnInfo* info = hub()) info->lastItemSelectedSave(storeSelectInt, item);
        if (levelled(item) && itemImage) itemImage->setColor(shop::tintOf(ReturnInfo::getItemColor(item)));
        storeGains(item);
        // This count is taken before the item is used, and consume and
        // removeItemFromShelIfZeroStock both rely on that.
        const int stock = stockOf(item);
        if (storeSelectInt >= 2 && storeSelectInt <= 7) {
            if (!tutorial) {
                if (stock > 0) consume(item, stock);
            } else if (stock > 0) {
                // Two groups of steps let the item be used up. Steps 20 to 22 and 49 to 51 pass 0
                // to the tutorial; 300 to 303 and 400 to 403 pass the next number, so 301 asks for
                // 302. At other steps the click spends nothing and can at most start the flight of
                // the tool.
                const int step = tutorialStep();
                if ((step >= 20 && step <= 22) || (step >= 49 && step <= 51)) {
                    advanceTutorial(0);
                    consume(item, stock);
                } else if ((step >= 300 && step <= 303) || (step >= 400 && step <= 403)) {
                    advanceTutorial(step + 1);
                    consume(item, stock);
                } else {
                    applyToItemIfConsumable(item);
                }
            }
            removeItemFromShelIfZeroStock(stock);
        } else if (storeSelectInt == kFlowers || storeSelectInt == kButterflies || storeSelectInt == kFertilisers) {
            if (stock > 0) {
                if (ReturnInfo* info = hub()) {
                    info->addItemToList(item);
                    // A fertiliser leaves the stock only when it is applied.
                    if (storeSelectInt != kFertilisers) info->itemStockSet(item, -1);
                }
                stocTxt->setText(std::to_string(stock - 1) + "x");
                storeGains(item);
                itemOnClickLogicS->itemClickLogicStart(item, storeSelectInt);
            }
            removeItemFromShelIfZeroStock(stock);
        } else {
            // The remaining kinds are put to use without their stock being touched here.
            if (storeSelectInt == kTools) {
                showText(stocTxt, false);
                showText(lvlTxt, false);
            }
            itemOnClickLogicS->itemClickLogicStart(item, storeSelectInt);
        }
    }
    // In the tutorial the hand stays up, as this click does not take it away.
    if (!tutorial)
        if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
}

// Takes the stock from before the use, so 1 means the last piece has just gone, while 2 or more
// leaves the shelf as it is. Otherwise the whole shelf is built again, which also brings it back
// from mini mode.
void SelectItemsLogic::removeItemFromShelIfZeroStock(int stock) {
    if (stock > 1) return;
    setShowSelectItemCorrect(0, storeSelectInt);
    if (shelfSize > 0) {
        // Set here as well as through onClick(11), because onClick ignores the call while the
        // tutorial runs.
        clickNumber = shelfSize;
        onClick(11);
        return;
    }
    showText(stocTxt, false);
    itemImage->setColor(shop::tintOf(kWhite));
}

void SelectItemsLogic::showStatsInfo(int item) {
    ReturnInfo* info = hub();
    if (!info || !showStatsFromItemSelectorS || storeSelectInt < 2 || storeSelectInt > 7) return;
    const ReturnInfo::ItemStats stats = info->getItemsStats(item);
    // The first effect is shown only when it is a gain, the second also when it is a loss: amounts
    // 10 and -5 for stats 1 and 2 add both entries, but -10 in first place adds none.
    if (stats[0] > 0 && stats[2] != 0) showStatsFromItemSelectorS->addStatInfo(stats[2], static_cast<float>(stats[0]));
    if (stats[1] != 0 && stats[3] != 0) showStatsFromItemSelectorS->addStatInfo(stats[3], static_cast<float>(stats[1]));
}

// Builds the shelf again after a visit to the store and picks what to show: the item passed in,
// else the one last bought, else the last one on the shelf. With 60 and 72 in stock and 60 just
// bought, 60 is shown; a later call with 0 shows 60 again, until opening or hiding the shelf
// clears lastItemBoughtAdded.
void SelectItemsLogic::onCloseShopUpdateStock(int showThisItem) {
    shelfSize = 0;
    lastItemAdded = 0;
    buildShelfeForItemsPassStore(storeSelectInt);
    if (shelfSize == 0) {
        showAddSlot();
        showText(stocTxt, false);
        return;
    }
    int shown = lastItemAdded;
    if (showThisItem != 0) {
        lastItemBoughtAdded = showThisItem;
        shown = showThisItem;
    } else if (storeSelectInt != 0 && lastItemBoughtAdded != 0) {
        shown = lastItemBoughtAdded;
    }
    itemNumber = shown;
    setItemColorIfNeed(shown);
    showItemPicture(shown);
    if (levelKind(storeSelectInt)) {
        setLevelText(shown);
        showText(stocTxt, toolKind(storeSelectInt));
        if (toolKind(storeSelectInt)) setStockText(stockOf(shown));
    } else {
        setStockText(stockOf(shown));
        showText(lvlTxt, false);
    }
    if (storeSelectInt == kFertilisers) {
        // With shelfSize at 0 the next click on the picture takes the store branch of onItemClick.
        if (stockOf(shown) <= 0) {
            shelfSize = 0;
            lastItemAdded = 0;
            showAddSlot();
        } else {
            setPicture(pictureOf(kFertilisers, shown), kWhite);
            showText(lvlTxt, false);
            setStockText(stockOf(shown));
        }
    }
    // Items 600 to 605 carry no count, so the label that setStockText may have switched on is
    // hidden again.
    if (lastItemAdded >= 600 && lastItemAdded <= 605) showText(stocTxt, false);
    clickNumber = shelfSize;
}

void SelectItemsLogic::showItemSelector() {
    extraSelector->setActive(false);
    if (miniMode()) return;
    buyShopAnim->setTrigger("in");
    if (animator) {
        // An "out" still waiting from an earlier hide could otherwise slide the shelf away again
        // right after it comes in.
        animator->resetTrigger("out");
        animator->setTrigger("in");
    }
    Items_General_NOFF->setActive(true);
}

void SelectItemsLogic::buildSelectorSetShowIn() {
    showItemSelector();
    // Has to follow showItemSelector, which switches the extra selector off.
    extraSelector->setActive(true);
}

// Leaves a minimised shelf where it is; hideItemSelectorNOW is the one that also clears that away.
void SelectItemsLogic::hideItemSelector() {
    lastItemBoughtAdded = 0;
    storeGeneralLogicS->setOpenStoreButton(StoreGeneralLogic::generalPage);
    if (!miniMode()) {
        buyShopAnim->setTrigger("out");
        animator->setTrigger("out");
    }
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
}

void SelectItemsLogic::hideItemSelectorNOW() {
    lastItemBoughtAdded = 0;
    storeGeneralLogicS->setOpenStoreButton(StoreGeneralLogic::generalPage);
    // A minimised shelf gets no "out" animation, so its items are switched off directly and mini
    // mode ends, ready for the next opening.
    if (miniMode()) {
        animator->setBool("mini", false);
        Items_General_NOFF->setActive(false);
    } else {
        buyShopAnim->setTrigger("out");
        animator->setTrigger("out");
    }
    showStatsFromItemSelectorS->unparentAllStats();
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    StatsItemSelector_NOFF->setActive(false);
}

void SelectItemsLogic::noStockShow() {
    animator->setTrigger("stock");
}

void SelectItemsLogic::onMinimize() {
    if (DogPlayLogic::tutorialRunning) return;
    // From here on showItemSelector and hideItemSelector skip their slides, until mini mode is
    // switched off again.
    animator->setBool("mini", true);
    buyShopAnim->setTrigger("out");
    animator->setTrigger("min");
}

void SelectItemsLogic::onMaximize() {
    // Back to full size ends mini mode, so a later hide slides the shelf out.
    animator->setBool("mini", false);
    buyShopAnim->setTrigger("in");
    animator->setTrigger("max");
}

void SelectItemsLogic::itemSelectorExtraLeftClick() {
    yourRoomLogicS->onLeftBuildSelect();
}

void SelectItemsLogic::itemSelectorExtraRightClick() {
    yourRoomLogicS->onRightBuildSelect();
}

void SelectItemsLogic::applyToItemIfConsumable(int item) {
    if (ReturnInfo::isItemConsumableAppliable(item)) startSequence(applyConsumableDelayed(item, flightDelay));
}

// The item is passed by value, so the flight shows the item that was clicked even if itemNumber
// changes during the wait.
engine::Sequence SelectItemsLogic::applyConsumableDelayed(int item, float delay) {
    co_await engine::wait(delay);
    showApplyConsumable(item);
}

void SelectItemsLogic::showApplyConsumable(int item) {
    struct Tool {
        int first;
        const char* target;
        int picture;
    };
    // Each entry covers six ids, from `first` to `first` + 5. Item 163 falls under 160: the copy
    // flies to "toothbrush_NOFF" with the picture of item 160 and the colour of item 163.
    static constexpr Tool tools[] = {{200, "Sponge", 200}, {140, "magnifyglass", 140}, {180, "spraycans", 180},
                                     {160, "toothbrush_NOFF", 160}};
    const Tool* tool = nullptr;
    for (const Tool& t : tools)
        if (t.first <= item && item <= t.first + 5) tool = &t;
    engine::GameObject* target = tool ? world().find(tool->target) : nullptr;
    lerpingGlobal* effects = lerpingGlobal::Instance();
    // Everything is checked before the copy is made, so a room without the target object gets no
    // picture that would have nowhere to fly.
    if (!target || !ConsumableItemApplyFab || !Items_General_NOFF || !effects) return;
    engine::GameObject& copy = world().instantiate(ConsumableItemApplyFab, transform().parent());
    copy.transform().setPosition(Items_General_NOFF->transform().position());
    copy.setActive(true);
    if (auto* image = copy.getComponent<engine::Image>()) {
        image->setColor(shop::tintOf(ReturnInfo::getItemColor(item)));
        image->setSprite("Items/" + ReturnInfo::getItemImgName(tool->picture));
    }
    // The picture only shows the tool on its way: it goes when it arrives, or it would stay on the
    // interface in every room.
    effects->startLerpingNewObjectDestroy(&copy, copy.transform().position(), target->transform().position(),
                                          0, 0, flightTime);
}

} // namespace paw
