#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw {

class SelectItemsLogic;

// The home's store: one page shown at a time, the page it opens on, one level back and closing.
class StoreGeneralLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr int generalPage = 100;

    int setStoreToOpen = generalPage;
    // Set in the scene.
    engine::Ref<SelectItemsLogic> selectItemsLogicS;
    ObjectRef storeGeneral_NOFF, storeFood_General_NOFF, storeFood_Meats_NOFF, storeFood_Vegetables_NOFF,
        storeFood_Candy_NOFF, storeFood_Fruit_NOFF, storeDrinks_NOFF, storeMasks_NOFF, storeBlanket_NOFF,
        storeSponge_NOFF, storeToothBrush_NOFF, storeMagnify_NOFF, storeSprayCan_NOFF, Store_Garden_General_NOFF,
        Store_Garden_Flowers_NOFF, Store_Garden_Butterflies_NOFF, Store_Garden_Fert_NOFF, Store_Garden_Extra_NOFF,
        Store_Toys_NOFF, Store_BuildHouse_NOFF, Store_BuildH_Wall_NOFF, Store_BuildH_Decor_NOFF;
    ObjectRef mask_NOFF;

    // The 22 pages, for the scene and for resets.
    static const std::array<ObjectRef StoreGeneralLogic::*, 22>& pages();
    void requiredReferences(engine::RequiredReferences& needs) const override;

    void openStore(int itemShop, int extraShop);
    void openStoreEasy();
    void openStoreOnTrippleBtn();
    void resetStoreOpened();
    void setOpenStoreButton(int setIt) { setStoreToOpen = setIt; }
    void closeStoreEasy();
    void goBackStoreEasy();
    void updateStockInItemSelector();

private:
    ObjectRef* pageFor(int itemShop, int extraShop);
};

} // namespace paw
