/*
 * Declares the shelf component: its scene references, the shelf contents and current position, and
 * the calls that open it, step through it and close it. Kinds of item travel as plain numbers, and
 * the same numbers choose the activity in itemOnClickLogic and the page in StoreGeneralLogic.
 * Shelf and store refer to each other: the shelf holds the store logic, and the store calls back
 * into the shelf when it closes so that the stock is brought up to date.
 */
#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/ClipNames.hpp"

#include <array>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// Declarations are enough here because these types appear only inside engine::Ref.
// StoreGeneralLogic refers back to this class, so including each header from the other would form
// a cycle.
class GardenLogic;
class StoreGeneralLogic;
class YourRoomLogic;
class dropItemsLogic;
class itemOnClickLogic;
class showStatsFromItemSelector;

// The slide-in shelf from which the player picks the item an activity uses: one item at a time,
// up and down through the stock of the open kind, the "add" slot opening the store.
class SelectItemsLogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "SelectItemsGeneral";
    static constexpr std::string_view addSprite = "add";
    static constexpr int maxShelf = 50;
    static constexpr float flightDelay = 0.1f;
    static constexpr float flightTime = 0.9f;

    // Set in the scene.
    engine::Prefab ConsumableItemApplyFab;
    engine::Ref<showStatsFromItemSelector> showStatsFromItemSelectorS;
    engine::Ref<engine::GameObject> StatsItemSelector_NOFF;
    engine::Ref<GardenLogic> gardenLogicS;
    std::string selectorSfx{sfx::selectorSfx};
    engine::Ref<engine::Animator> buyShopAnim;
    engine::Ref<engine::GameObject> extraSelector;
    engine::Ref<StoreGeneralLogic> storeGeneralLogicS;
    engine::Ref<YourRoomLogic> yourRoomLogicS;
    engine::Ref<engine::Image> buyBtnimgRay;
    engine::Ref<engine::Animator> animator;
    engine::Ref<dropItemsLogic> dropItemsFoodWater;
    engine::Ref<itemOnClickLogic> itemOnClickLogicS;
    engine::Ref<engine::GameObject> Items_General_NOFF;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> lvlTxt, stocTxt;

    int storeSelectInt = 0;
    // Has 51 elements, so valid indexes run from 0 to 50, all zero at first. The array does not
    // know how much of it is in use and operator[] does no range check, so shelfSize has to stay
    // within this bound.
    std::array<int, maxShelf + 1> shelfArray{};
    int shelfSize = 0;
    int lastItemAdded = 0;
    int clickNumber = 0;
    int itemNumber = 0;
    int itemStart = 0, itemEnd = 0;
    bool itemHasLevels = false;
    int lastItemBoughtAdded = 0;
    std::string spriteSet;
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int itemStat1 = 0;
        int itemStat2 = 0;
        int itemFunct1 = 0;
        int itemFunct2 = 0;
    };
    // Each of these is tied by pointer to member to one PerGame field, so a new per-game value
    // needs an entry in both places.
    static inline engine::StateField<&PerGame::itemStat1> itemStat1;
    static inline engine::StateField<&PerGame::itemStat2> itemStat2;
    static inline engine::StateField<&PerGame::itemFunct1> itemFunct1;
    static inline engine::StateField<&PerGame::itemFunct2> itemFunct2;

    void onEnable() override;
    void onDisable() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;

    void setShowSelectItemCorrect(int item, int itemsGeneral);
    void showItemSelector();
    void hideItemSelector();
    void hideItemSelectorNOW();
    void onItemClick();
    void onClick(int upDown);
    void onClickUpDown(int upDown);
    // StoreGeneralLogic::closeStoreEasy reaches this with 0 before it hides its pages.
    void onCloseShopUpdateStock(int showThisItem);
    void noStockShow();
    void onMinimize();
    void onMaximize();
    void buildSelectorSetShowIn();
    void itemSelectorExtraLeftClick();
    void itemSelectorExtraRightClick();
    void applyToItemIfConsumable(int item);
    void showApplyConsumable(int item);
    void buildShelfeForItemsPassStore(int kind);

private:
    engine::Sequence applyConsumableDelayed(int item, float delay);
    void setItemColorIfNeed(int item);
    void showItemPicture(int item);
    void showAddSlot();
    void setStockText(int stock);
    void setLevelText(int item);
    void removeItemFromShelIfZeroStock(int stock);
    void showStatsInfo(int item);
    void storeGains(int item);
    void consume(int item, int stock);
    void openStorePage();
    void setPicture(const std::string& sprite, unsigned tint);
    // True for 0, 1 and 4 to 7, so 3 and 300 give false. itemOnClickLogic::onClosePass spells out
    // the same set as bathroomKind; compare the two when a kind is added.
    static bool levelKind(int kind) { return kind == 0 || kind == 1 || (kind >= 4 && kind <= 7); }
    // A subset of levelKind: 5 passes both tests, 1 only levelKind. Code that treats the two
    // differently has to test this one first.
    static bool toolKind(int kind) { return kind >= 4 && kind <= 7; }
    bool miniMode() const;
    void showText(const engine::Ref<engine::Text>& text, bool on);
};

} // namespace paw
