/*
 * Declares a component that keeps one sale going: the item now on offer, its full price, the time
 * values behind the countdown and the widgets that show them. Twenty-one card prefabs in three
 * arrays are the stock an offer is drawn from, and the ItemBuyWithCoins reference leads to the
 * card that does the buying. Window events, item choice and time display are separate methods that
 * share this state through the fields.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace paw::engine {
// Forward declarations are enough here because the header only names these types inside Ref; a
// source file that calls into them has to include their full headers.
class Animator;
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class EventInfoLogic;
class ItemBuyWithCoins;
class MainButtonsLogic;

// One apparel item at a discount, a new one every four days: a copy of the item's coin-shop card
// with the old and the new price, bought through the card's own buying logic.
class salesRewardDays : public engine::Component {
public:
    // Negative, so it can't be mistaken for a card number, which runs from 1 to 21.
    static constexpr int noItem = -69;
    // Equals the prefabs below, 11 + 5 + 5; a card added to one of those arrays has to be counted
    // here too.
    static constexpr int items = 21;

    int currentItemOnSale = noItem;
    // With these defaults a sale spans 4 * 86,400 = 345,600 seconds.
    int everyThisDayNewSale = 4;
    int oneDayLength = 86'400;
    std::string language;
    int actualItemPrice = 0;
    // Its onClickSalesItemBuy takes the price and the item number as arguments, so the reduced
    // price is charged whatever full price the card worked out in its own start.
    engine::Ref<ItemBuyWithCoins> getScript;
    std::int64_t showTimePass = 0, timeForNextReward = 0, lastSavedTime = 0;
    bool showHandHelp = false;
    int countTesting = 0;
    std::int64_t testTimeLocalUnix = 0;

    // The coin shop's cards as prefabs: copying a card builds it again with the same wiring.
    std::array<engine::Prefab, 11> hat;
    std::array<engine::Prefab, 5> glasses, pet;
    engine::Ref<engine::GameObject> itemOnSaleParent, claimBtn;
    engine::Ref<engine::Text> claimBtnText, priceCoinsTxt, priceCoinsOldTxt, SalePriceTxt, SalePriceOldTxt,
        percentOffTxt, saleInfoTxt, saleEndsTxt, timeLeftTxt, comeBackInTimeTxt;
    engine::Ref<engine::GameObject> comeBackInTime_NOFF, imgCoin, imgCoin2, Ribbon, CheckMark, crossPriceOld,
        backingprice, backingTime;
    engine::Ref<engine::Animator> makeChoiceAnimyBtn, makeChoiceAnimy, animatorBtn, animy;
    engine::Ref<engine::GameObject> retentionWindow_NOFF;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<DogReactsToTalk> dogreactsToTalkS;
    engine::Ref<EventInfoLogic> eventInfoLogicS;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void onOpenRewardsWindow();
    void onClaimBtnClick();
    void onCloseRewardsWindow();
    const engine::Prefab& chooseAndGetItemOnSale(int number);
    void setItemOnSale(const engine::Prefab& tile, bool isPet);
    // Static, as is salePriceOf: both get the full price as their one argument and need no
    // component to be called on.
    static int getPercentageReductionForItem(int fullPrice);
    static int salePriceOf(int fullPrice);
    int returnItemForIteration(int sale);
    int getNextItem();
    void generateItemOnStart();
    void onNoMoreSalesDo();
    void checkIfEnoughDaysHavePassedForNewSale();
    void checkTimeCalculationAndGenItem(std::int64_t elapsed, std::int64_t duration, int sale);
    void showTimeTillNextCollection();
    void showTimeRepeated();
    void DisplayTime();
    void showTimeRepeatedEnd();
    void DisplayTimeEnd();
    void setReadyToClaim(bool ready);
    void showAlreadyClaimedGetBackInTime(bool show);
    void defaultShowNoTimeOrNoInternet();
    void setAnimHype();
    void showClaimHandHelp();
    void cancelRepeating();
    void delayedSetZ();

private:
    std::int64_t saleSeconds() const;
    // The seconds are signed, so a countdown that has run past its end arrives here as a negative
    // number.
    std::string timeParts(std::int64_t s, bool clampNegative) const;
    bool openedDuringSale() const;
};

} // namespace paw
