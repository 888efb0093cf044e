#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogPlayLogic;
class coinAnimateGetCoinsLogic;

// One apparel card of the coin shop: a locked card sells its article for coins, an unlocked one
// puts it on the pet of the current breed or takes it off.
class ItemBuyWithCoins : public engine::Component {
public:
    static constexpr std::string_view cardTag = "coinbuyitem";
    // A press that moved further than this (world units) was a scroll of the list.
    static constexpr float tapSlack = 2;
    static constexpr float klukicaDelay = 2;
    static constexpr float makeOverDelay = 0.2f;
    enum Slot { hats = 1, glasses = 2, pets = 3 };

    // ---- set in the scene ----
    engine::Ref<coinAnimateGetCoinsLogic> coinAnimateGetCoinsLogicS;
    engine::Ref<engine::Text> setCoinsText;
    engine::Ref<platform::AudioSourceComponent> unlockSfx, audioSound;
    engine::Ref<engine::Text> setItemTextPrice;
    engine::Ref<engine::GameObject> coinsImage;
    float onDownX = 0;
    bool onDown = false;
    std::string breed;
    engine::Ref<engine::GameObject> klukica;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> WhiteDogTrans;
    engine::Ref<DogPlayLogic> dogPlayLogic;
    int itemNumber = 1;
    int apperalNumber = hats;
    engine::Ref<engine::GameObject> unlockAnimObject;
    int coins = 0;
    bool isUnlocked = false;
    int priceForThisItem = 0;
    std::string LanguageGet;
    engine::Ref<engine::GameObject> apperal1, apperal2;
    engine::Ref<engine::Animator> apperal1Animator;
    engine::Ref<engine::GameObject> Apperal1_BorderCollie, Apperal1_ShibaInu;
    engine::Ref<engine::GameObject> Apperal2_BorderCollie, Apperal2_ShibaInu;
    engine::Ref<engine::GameObject> PetsItems;

    void start() override;
    void update() override;

    void onClickItemBuy();
    void onClickSalesItemBuy(int itemSalePrice, int itemPass);
    void activateItemFromSalesDelayed(int itemNumberPass);
    void activateItemLogic();
    int getPriceForItem() const;
    void setPriceForItemSale(int price) { priceForThisItem = price; }
    void setItemForSaleReady();
    void onUnlockedLogic();
    void setklukica();
    void onUnlockedLogicNew();
    void setMoneyWhenBought();
    void deActivateAllItemsHats();
    void deActivateAllItemsGlasses();
    void deActivateAllItemsPets() {}
    void delayedSalesActivate() {}
    void makeOverDoggo();

    // The number a worn article is saved as: its place in its slot, 1 up.
    static int savedNumber(int item);
    // The model of that saved number in a breed's holder (the second breed's sit under its first child).
    static engine::GameObject* model(engine::GameObject* holder, bool underFirstChild, int saved);

private:
    void buy(int price, int item, bool sale);
    void clickCard();
    void toggleHatOrGlasses();
    void toggleSmallPet();
    void clearSlot(Slot slot);
    void closeShop();
    bool pressedOnThisCard() const;
    static float pointerWorldX();
};

} // namespace paw
