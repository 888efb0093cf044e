/*
 * Holds the settings that turn one component into any kind of store card, together with the values
 * worked out from them. The scene's fields decide category, item and presentation, onEnable fills
 * the derived fields from the hub, and a click charges the price stored then. A new price in the
 * hub therefore reaches a card when it is next enabled.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>

namespace paw::engine {
class Animator;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class SelectItemsLogic;
class StoreGeneralLogic;
class coinAnimateGetCoinsLogic;

// One store card: an item card buys one unit with coins; a general card opens a page.
class itemBuyLogic : public engine::Component {
public:
    // Scene fields hold these values as plain integers, so renumbering an entry would change what
    // existing cards sell.
    enum itemsGeneralSelect {
        SleepMask = 0, SleepBlanket = 1, Drinks = 2, Food = 3, Sponge = 4, ToothBrush = 5, MagnifyGlass = 6,
        Spraycan = 7, Garden = 8, buildHouse = 9, toys = 10
    };
    // None means that a card belongs to its category directly. The numbering skips 10, so new
    // entries need explicit values.
    enum itemsSubSelect {
        None = 0, Meat = 1, Vegetable = 2, Candy = 3, Fruit = 4, flowers = 5, butterflies = 6, fert = 7, tools = 8,
        wall = 9, decor = 11, toysSub = 12
    };
    static constexpr int waterCard = 40;

    // Set in the scene.
    engine::Ref<SelectItemsLogic> SelectItemsGeneral;
    bool dontShowStats = false;
    // Keeps the name and picture from the scene, except on buildHouse cards for walls and decor,
    // which are numbered from itemGet.
    bool dontChangeName = false;
    bool setItemCollor = false;
    engine::Ref<StoreGeneralLogic> storeGeneralS;
    // The field the class name would shadow.
    engine::Ref<coinAnimateGetCoinsLogic> coinAnimateGetCoinsLogicS;
    engine::Ref<engine::GameObject> stats2;
    engine::Ref<engine::Image> stat1img, stat2img;
    engine::Ref<engine::Text> stat1txt, stat2txt;
    engine::Ref<engine::Image> setMainImage;
    engine::Ref<engine::GameObject> boughtImg;
    engine::Ref<engine::Text> itemTxt, textStock, textPrice;
    engine::Ref<engine::Animator> animator;
    // At 0 the name gets no level suffix and the picture is not tinted again after a purchase.
    int itemLevel = 0;
    bool isGeneralItem = false;
    // Allows one purchase only: once the stock is above 0, a click no longer charges coins.
    bool isOneTimeItem = false;
    int itemGet = 0;
    int selectGeneralItem = 0;
    int selectSubItem = 0;

    // Filled when the card is shown.
    std::string setStatSprite1, setStatSprite2;
    // In order: first value, second value, first stat number, second stat number, price. A second
    // stat number of 0 means that there is no second stat.
    std::array<int, 5> stats{};
    int stat1value = 0, stat2value = 0, stat1func = 0, stat2func = 0, price = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onClick();
    void onClickLogicDo();

    void setItemImg();
    void setStatsImg(int stat1, int stat2);
    void setItemText(int item, int level);
    void setStatsText(int value1, int value2);
    void setStockAndPriceTexts();
    void setLevelColor(int whichItems, int level);
    static std::string getItemSpriteStat(int item);
    void addSpecialItemsFlowerBut(int item);
    void buyFlower(int flowerItem);
    void buyBut(int butItem);
    void updateStockItemSelector(int itemPass);

private:
    void showOwned(int count);
};

} // namespace paw
