/*
 * Moves the player through the store by switching page objects on and off over a shared mask. No
 * current page is stored: the active flags of the pages are the state, and setStoreToOpen only
 * says where openStoreEasy starts. openStore goes to a page, goBackStoreEasy climbs one level,
 * closeStoreEasy leaves the store and resetStoreOpened clears everything. The page tree is written
 * out by hand in several lists, so a new page has to be entered in each that concerns it.
 */
#include "game/shop/store/StoreGeneralLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

#include <utility>

namespace paw {

namespace {
using S = StoreGeneralLogic;
using Page = S::ObjectRef S::*;

// An empty reference counts as not shown, which lets hide and show run over pages the scene does
// not have.
bool shown(const S::ObjectRef& page) {
    return page && page->activeSelf();
}

// Hides the page when it is shown; true when it was.
bool hide(const S::ObjectRef& page) {
    if (!shown(page)) return false;
    page->setActive(false);
    return true;
}

void show(const S::ObjectRef& page) {
    if (page) page->setActive(true);
}

void popSound() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx("popOutSimpleSfx", 1);
}
} // namespace

// Holds pointers to members, so one static table serves every instance. The size must match the
// entries: a larger number would leave null member pointers that resetStoreOpened then follows.
// The mask is not a page and is hidden separately.
const std::array<Page, 22>& StoreGeneralLogic::pages() {
    static const std::array<Page, 22> all{
        &S::storeGeneral_NOFF,         &S::storeFood_General_NOFF,       &S::storeFood_Meats_NOFF,
        &S::storeFood_Vegetables_NOFF, &S::storeFood_Candy_NOFF,         &S::storeFood_Fruit_NOFF,
        &S::storeDrinks_NOFF,          &S::storeMasks_NOFF,              &S::storeBlanket_NOFF,
        &S::storeSponge_NOFF,          &S::storeToothBrush_NOFF,         &S::storeMagnify_NOFF,
        &S::storeSprayCan_NOFF,        &S::Store_Garden_General_NOFF,    &S::Store_Garden_Flowers_NOFF,
        &S::Store_Garden_Butterflies_NOFF, &S::Store_Garden_Fert_NOFF,   &S::Store_Garden_Extra_NOFF,
        &S::Store_Toys_NOFF,           &S::Store_BuildHouse_NOFF,        &S::Store_BuildH_Wall_NOFF,
        &S::Store_BuildH_Decor_NOFF};
    return all;
}

// extraShop matters only for 3 and 8: (3, 2) gives vegetables, while (3, 0) falls back to the food
// overview. The garden pages have two routes, so (8, 7) and (500, 0) both give
// Store_Garden_Fert_NOFF. The result points at the member itself, so it can be non-null while the
// reference in it is empty. The general page is never returned; openStore shows it on its own.
S::ObjectRef* StoreGeneralLogic::pageFor(int itemShop, int extraShop) {
    switch (itemShop) {
    case 0: return &storeMasks_NOFF;
    case 1: return &storeBlanket_NOFF;
    case 2: return &storeDrinks_NOFF;
    case 3:
        switch (extraShop) {
        case 1: return &storeFood_Meats_NOFF;
        case 2: return &storeFood_Vegetables_NOFF;
        case 3: return &storeFood_Candy_NOFF;
        case 4: return &storeFood_Fruit_NOFF;
        default: return &storeFood_General_NOFF;
        }
    case 4: return &storeSponge_NOFF;
    case 5: return &storeToothBrush_NOFF;
    case 6: return &storeMagnify_NOFF;
    case 7: return &storeSprayCan_NOFF;
    case 8:
        switch (extraShop) {
        case 5: return &Store_Garden_Flowers_NOFF;
        case 6: return &Store_Garden_Butterflies_NOFF;
        case 7: return &Store_Garden_Fert_NOFF;
        case 8: return &Store_Garden_Extra_NOFF;
        default: return &Store_Garden_General_NOFF;
        }
    case 9:
    case 700: return &Store_BuildH_Wall_NOFF;
    case 10: return &Store_Toys_NOFF;
    case 300: return &Store_Garden_Flowers_NOFF;
    case 400: return &Store_Garden_Butterflies_NOFF;
    case 500: return &Store_Garden_Fert_NOFF;
    case 600: return &Store_Garden_Extra_NOFF;
    default: return nullptr;
    }
}

void StoreGeneralLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("selectItemsLogicS", selectItemsLogicS);
    needs.need("storeGeneral_NOFF", storeGeneral_NOFF);
}

void StoreGeneralLogic::openStore(int itemShop, int extraShop) {
    show(mask_NOFF);
    // Hiding comes before showing because the wanted page may be one of these four: openStore(3,
    // 0) hides the food overview and then shows it again. Sub-pages already open are not touched
    // here.
    for (ObjectRef* top : {&storeGeneral_NOFF, &storeFood_General_NOFF, &Store_Garden_General_NOFF,
                           &Store_BuildHouse_NOFF})
        hide(*top);
    if (itemShop == generalPage) show(storeGeneral_NOFF);
    if (ObjectRef* page = pageFor(itemShop, extraShop)) show(*page);
    popSound();
}

void StoreGeneralLogic::openStoreEasy() {
    // With 0 as the second number, kinds 3 and 8 open at their overview pages.
    openStore(setStoreToOpen, 0);
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
}

void StoreGeneralLogic::openStoreOnTrippleBtn() {
    // The reset also puts setStoreToOpen back to generalPage, so this way in starts at the general
    // page whatever was set before.
    resetStoreOpened();
    openStoreEasy();
}

void StoreGeneralLogic::resetStoreOpened() {
    setStoreToOpen = generalPage;
    hide(mask_NOFF);
    for (Page page : pages())
        hide(this->*page);
}

void StoreGeneralLogic::updateStockInItemSelector() {
    selectItemsLogicS->onCloseShopUpdateStock(0);
}

void StoreGeneralLogic::closeStoreEasy() {
    // Refreshes the shelf on every close, whether or not a page was open.
    updateStockInItemSelector();
    for (ObjectRef* page : {&mask_NOFF, &storeGeneral_NOFF, &storeFood_General_NOFF, &Store_Garden_General_NOFF})
        hide(*page);
    // One sub-page only, the first in this order.
    for (ObjectRef* page :
         {&storeFood_Meats_NOFF, &storeFood_Vegetables_NOFF, &storeFood_Candy_NOFF, &storeFood_Fruit_NOFF,
          &storeDrinks_NOFF, &storeMasks_NOFF, &storeBlanket_NOFF, &storeSponge_NOFF, &storeToothBrush_NOFF,
          &storeMagnify_NOFF, &storeSprayCan_NOFF, &Store_Garden_Flowers_NOFF, &Store_Garden_Butterflies_NOFF,
          &Store_Garden_Fert_NOFF, &Store_Garden_Extra_NOFF, &Store_Toys_NOFF, &Store_BuildHouse_NOFF,
          &Store_BuildH_Wall_NOFF, &Store_BuildH_Decor_NOFF})
        if (hide(*page)) break;
}

void StoreGeneralLogic::goBackStoreEasy() {
    // From the general page, going back leaves the store, so the mask goes too. This test must
    // come before the loop below, which may show the general page; the other way round, one step
    // back from the food overview would close the store.
    if (hide(storeGeneral_NOFF)) hide(mask_NOFF);
    // Overviews are handled before the sub-pages for the same reason: going back from meats shows
    // the food overview, and if this loop ran afterwards it would hide that at once and land on
    // the general page.
    for (ObjectRef* upper : {&Store_BuildHouse_NOFF, &Store_Garden_General_NOFF, &storeFood_General_NOFF})
        if (hide(*upper)) show(storeGeneral_NOFF);
    // Each pair is a page and the one above it. Pages under food and garden return to their
    // overview, the rest straight to the general page.
    const std::pair<ObjectRef*, ObjectRef*> chain[] = {
        {&storeFood_Meats_NOFF, &storeFood_General_NOFF},      {&storeFood_Vegetables_NOFF, &storeFood_General_NOFF},
        {&storeFood_Candy_NOFF, &storeFood_General_NOFF},      {&storeFood_Fruit_NOFF, &storeFood_General_NOFF},
        {&storeDrinks_NOFF, &storeGeneral_NOFF},               {&storeMasks_NOFF, &storeGeneral_NOFF},
        {&storeBlanket_NOFF, &storeGeneral_NOFF},              {&storeSponge_NOFF, &storeGeneral_NOFF},
        {&storeToothBrush_NOFF, &storeGeneral_NOFF},           {&storeMagnify_NOFF, &storeGeneral_NOFF},
        {&storeSprayCan_NOFF, &storeGeneral_NOFF},             {&Store_Garden_Flowers_NOFF, &Store_Garden_General_NOFF},
        {&Store_Garden_Butterflies_NOFF, &Store_Garden_General_NOFF},
        {&Store_Garden_Fert_NOFF, &Store_Garden_General_NOFF}, {&Store_Garden_Extra_NOFF, &Store_Garden_General_NOFF},
        {&Store_Toys_NOFF, &storeGeneral_NOFF},                {&Store_BuildH_Wall_NOFF, &storeGeneral_NOFF}};
    for (auto [page, upper] : chain)
        if (hide(*page)) {
            show(*upper);
            // One call climbs one level, so the search ends at the first open page.
            break;
        }
    popSound();
}

} // namespace paw
