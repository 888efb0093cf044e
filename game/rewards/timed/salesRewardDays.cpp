/*
 * Runs a repeating sale of one shop item at a time, bought with coins at a cut price. Saved keys
 * hold the sale's start in milliseconds, its number, which sales were opened or bought, and the
 * item last offered, so reopening shows the same item. Opening the window places the item's tile
 * and starts a one-second tick that refreshes the time left and starts the next sale once the
 * current one has run out. After a purchase a second tick takes over with the time until the next
 * sale. Choosing an item number, finding its tile and pricing it are separate steps, joined by
 * currentItemOnSale and actualItemPrice.
 */
#include "game/rewards/timed/salesRewardDays.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/timed/TimedRewardParts.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace paw {

namespace {
namespace tr = timedReward;
constexpr std::string_view kGeneratedAt = "salesRewardItemGeneratedAt";
constexpr std::string_view kIteration = "salesRewardIteration";
constexpr std::string_view kOpened = "salesRewardIterationOpeneWindow"; // + sale number
constexpr std::string_view kClaimed = "salesRewardIterationClaimed";
// Item last offered, which is also the one shown on reopening; 0 means none chosen yet or none
// left.
constexpr std::string_view kPrevious = "previousItemSalesGen";
// Items of the first seven sales in order: sale 1 offers 11, sale 2 offers 17. Later sales draw at
// random.
constexpr std::array<int, 7> kFirstSales{11, 17, 6, 13, 19, 9, 12};
constexpr float kHypeDelay = 0.15f;
constexpr float kPlaceDelay = 0.55f;
constexpr float kHandDelay = 0.2f;
constexpr int kUnitMinutes = 1, kUnitHours = 3, kUnitDays = 4;

// Item numbers 11 to 15 use a pet tile, whose caption and price sit at other child positions than
// those of hats and glasses.
bool isPetItem(int item) {
    return item >= 11 && item <= 15;
}

bool owned(int item) {
    return ReturnInfo::Instance() && ReturnInfo::Instance()->getItemUnlocked(item);
}

const LanguageClassExtra* texts() {
    return ReturnInfo::Instance() ? ReturnInfo::Instance()->languageClassExtra.get() : nullptr;
}

void setText(engine::Text* text, std::string value) {
    if (text) text->setText(std::move(value));
}

} // namespace

// Widened first, so the product is worked out in 64 bits.
std::int64_t salesRewardDays::saleSeconds() const {
    return static_cast<std::int64_t>(everyThisDayNewSale) * oneDayLength;
}

// The flag's key carries the sale number, so moving to the next sale makes this false again
// without clearing anything.
bool salesRewardDays::openedDuringSale() const {
    return ReturnInfo::E3getInt(keys::numbered(kOpened, ReturnInfo::E3getInt(kIteration, 0)), 0) != 0;
}

void salesRewardDays::start() {
    // Read once here and used for every later text of this window.
    language = ReturnInfo::Instance() ? ReturnInfo::Instance()->returnLanguage() : std::string("en");
    const LanguageClassExtra* t = texts();
    if (!t) return;
    setText(claimBtnText.get(), std::string(t->buyOrEarn(language, 1)));
    setText(SalePriceTxt.get(), std::string(t->salePrice(language)));
    setText(SalePriceOldTxt.get(), std::string(t->oldPrice(language)));
    setText(saleInfoTxt.get(), std::string(t->saleInfoTxtGet(language)));
}

// Drops all pending calls from an earlier showing, then draws attention to the button only while
// the current sale has not been opened.
void salesRewardDays::onEnable() {
    tr::fire(makeChoiceAnimyBtn.get(), "pointDown");
    cancelInvoke();
    const bool seen = openedDuringSale();
    tr::fire(animatorBtn.get(), seen ? "normal" : "claim");
    if (makeChoiceAnimyBtn) makeChoiceAnimyBtn->gameObject().setActive(!seen);
}

void salesRewardDays::onDisable() {
    cancelRepeating();
}

// Maps an item number to its tile: 1 to 5 are hat[0] to hat[4], 6 to 10 glasses[0] to glasses[4],
// 12 to 15 pet[1] to pet[4], and 16 to 21 continue with hat[5] to hat[10], so 17 gives hat[6]. 11
// and any number out of range give pet[0]. It also records the number, which setItemOnSale reads,
// so it has to run first.
const engine::Prefab& salesRewardDays::chooseAndGetItemOnSale(int number) {
    currentItemOnSale = number;
    if (number >= 1 && number <= 5) return hat[static_cast<size_t>(number - 1)];
    if (number >= 6 && number <= 10) return glasses[static_cast<size_t>(number - 6)];
    if (number >= 12 && number <= 15) return pet[static_cast<size_t>(number - 11)];
    if (number >= 16 && number <= 21) return hat[static_cast<size_t>(number - 11)];
    return pet[0];
}

// The steps do not rise evenly: 499 gives 35, 500 gives 45, 1,250 gives 60, 2,000 to 5,000 drop
// back to 35, and 5,001 gives 70.
int salesRewardDays::getPercentageReductionForItem(int fullPrice) {
    if (fullPrice < 500) return 35;
    if (fullPrice < 1250) return 45;
    if (fullPrice < 2000) return 60;
    if (fullPrice <= 5000) return 35;
    return 70;
}

// Rounds down to whole coins: 1,500 at 60 percent off is 15 * 40 = 600, and 999 at 45 percent off
// is 549.45, so 549.
int salesRewardDays::salePriceOf(int fullPrice) {
    const float price = static_cast<float>(fullPrice) / 100.0f *
                        static_cast<float>(100 - getPercentageReductionForItem(fullPrice));
    return static_cast<int>(std::fabs(price));
}

// Replaces the tile on show with a copy of the given one and prices it. If the parent or the tile
// is missing, it returns before touching the old tile or prices.
void salesRewardDays::setItemOnSale(const engine::Prefab& tile, bool isPet) {
    if (!itemOnSaleParent || !tile) return;
    engine::Transform& parent = itemOnSaleParent->transform();
    for (size_t i = 0; i < parent.childCount(); ++i)
        world().destroy(parent.getChild(i)->gameObject());
    engine::GameObject& copy = world().instantiate(tile, &parent);
    copy.setActive(true);
    if (auto* animator = copy.getComponent<engine::Animator>()) animator->setEnabled(false);
    copy.transform().setLocalScale(engine::Vector3::one());
    // The copy's own caption and price give way to the sale's.
    for (size_t child : isPet ? std::array<size_t, 2>{1, 2} : std::array<size_t, 2>{0, 1})
        if (engine::Transform* hidden = copy.transform().getChild(child))
            hidden->gameObject().setActive(false);
    getScript = copy.getComponent<ItemBuyWithCoins>();
    int fullPrice = 0;
    if (getScript) {
        // The script gets its item number before it is asked for the price. The full price must be
        // read before the sale price is handed over, as the discount and both price labels come
        // from it: 1,500 shows "-60%", "600x" and an old price of "1500x".
        getScript->itemNumber = currentItemOnSale;
        getScript->setItemForSaleReady();
        fullPrice = getScript->getPriceForItem();
    }
    // Without the script the label falls back to 35 percent and both prices read 0;
    // onClaimBtnClick then does nothing.
    const int discount = getScript ? getPercentageReductionForItem(fullPrice) : 35;
    setText(percentOffTxt.get(), "-" + std::to_string(discount) + "%");
    actualItemPrice = getScript ? salePriceOf(fullPrice) : 0;
    setText(priceCoinsTxt.get(), std::to_string(actualItemPrice) + "x");
    setText(priceCoinsOldTxt.get(), std::to_string(fullPrice) + "x");
    if (getScript) getScript->setPriceForItemSale(actualItemPrice);
    if (engine::RectTransform* rect = copy.rectTransform()) {
        rect->setAnchorMin({0.5f, 0.5f});
        rect->setAnchorMax({0.5f, 0.5f});
    }
    // A newer tile restarts the wait, so only one placing call is pending.
    cancelInvoke("delayedSetZ");
    invoke("delayedSetZ", kPlaceDelay, [this] { delayedSetZ(); });
}

// Centres the newest copy, taken to be the last child, then brings the hand in 0.2 seconds later,
// about 0.75 seconds after the tile was made.
void salesRewardDays::delayedSetZ() {
    if (!itemOnSaleParent || itemOnSaleParent->childCount() == 0) return;
    engine::GameObject& copy = itemOnSaleParent->child(itemOnSaleParent->childCount() - 1);
    if (engine::RectTransform* rect = copy.rectTransform()) rect->setAnchoredPosition({0, 0});
    invoke("showClaimHandHelp", kHandDelay, [this] { showClaimHandHelp(); });
}

// Takes the listed item for sales 1 to 7 unless the player already owns it; otherwise, and from
// sale 8 on, getNextItem decides. Either way the choice is saved as the previous item. Returns 0
// when nothing is left to sell.
int salesRewardDays::returnItemForIteration(int sale) {
    if (sale >= 1 && sale <= static_cast<int>(kFirstSales.size())) {
        const int item = kFirstSales[static_cast<size_t>(sale - 1)];
        if (!owned(item)) {
            ReturnInfo::E3saveInt(kPrevious, item);
            return item;
        }
    }
    return getNextItem();
}

// Draws from the items not yet owned. With 4, 9 and 20 left and 9 offered last, drawing index 1
// steps back to 4. If only one item is left, it is offered again. With none left it saves and
// returns 0.
int salesRewardDays::getNextItem() {
    std::vector<int> left;
    for (int item = 1; item <= items; ++item)
        if (!owned(item)) left.push_back(item);
    int result = 0;
    if (!left.empty()) {
        // Relies on the upper bound being excluded, since the result indexes the vector directly.
        size_t index = static_cast<size_t>(engine::Random::range(0, static_cast<int>(left.size())));
        // The same item twice in a row is no new sale: the one before it, or after it at the head.
        if (left[index] == ReturnInfo::E3getInt(kPrevious, 0) && left.size() > 1)
            index = index == 0 ? 1 : index - 1;
        result = left[index];
    }
    ReturnInfo::E3saveInt(kPrevious, result);
    return result;
}

// Shows the stored item again, so closing and reopening does not change the offer. A stored 0 is
// tried afresh each time, so items that become available later are picked up.
void salesRewardDays::generateItemOnStart() {
    int item = ReturnInfo::E3getInt(kPrevious, 0);
    if (item == 0) {
        item = returnItemForIteration(1);
        if (item == 0) {
            onNoMoreSalesDo();
            return;
        }
    }
    setItemOnSale(chooseAndGetItemOnSale(item), isPetItem(item));
}

void salesRewardDays::onNoMoreSalesDo() {
    cancelInvoke();
    // Switches to the come-back view, which schedules showTimeRepeatedEnd, so the cancel below has
    // to come after it.
    setReadyToClaim(false);
    // The come-back view's own count-down would write over the message.
    cancelInvoke("showTimeRepeatedEnd");
    setText(comeBackInTimeTxt.get(), "Bravo you unlocked all items!\nMore items coming soon :)");
}

void salesRewardDays::checkIfEnoughDaysHavePassedForNewSale() {
    const std::int64_t start = ReturnInfo::E3getLong(kGeneratedAt) / 1000;
    timeForNextReward = start + saleSeconds();
    lastSavedTime = start;
    // A sale number of 0, before any rollover, counts as sale 1, so the first rollover from here
    // goes to sale 2.
    const int sale = std::max(1, ReturnInfo::E3getInt(kIteration, 0));
    checkTimeCalculationAndGenItem(tr::deviceUtcSeconds() - start, saleSeconds(), sale);
}

// Called from both ticks with times in seconds. The sale ends only when elapsed exceeds duration:
// with 172,800, exactly 172,800 changes nothing and 172,801 starts the next one. However long the
// player was away, one call moves on by a single sale.
void salesRewardDays::checkTimeCalculationAndGenItem(std::int64_t elapsed, std::int64_t duration, int sale) {
    if (elapsed > duration) {
        setReadyToClaim(true);
        if (ReturnInfo::E3getInt(keys::numbered(kOpened, sale), 0) == 0) tr::fire(animatorBtn.get(), "claim");
        // Moves the start to the current server time, so the next tick measures from here instead
        // of finding the old sale over again.
        ReturnInfo::E3saveLong(kGeneratedAt, tr::getUnixTime());
        ReturnInfo::E3saveInt(kIteration, sale + 1);
        // The item is picked by the new sale number: when sale 3 ends, sale 4 offers the fourth
        // listed item, 13, unless it is owned.
        const int item = returnItemForIteration(sale + 1);
        if (item != 0)
            setItemOnSale(chooseAndGetItemOnSale(item), isPetItem(item));
        else
            onNoMoreSalesDo();
    } else if (sale == ReturnInfo::E3getInt(kClaimed, 0)) {
        setReadyToClaim(false);
    }
}

void salesRewardDays::onOpenRewardsWindow() {
    if (DogPlayLogic::tutorialRunning) return;
    if (!CloudGet::unixTimeGot || !ReturnInfo::checkForInternet()) {
        defaultShowNoTimeOrNoInternet();
        return;
    }
    showTimeTillNextCollection();
    // The first opening starts the sale clock. This must precede the check below: the never-saved
    // value would read as a start at 0, and the sale would count as long over.
    if (ReturnInfo::E3getLong(kGeneratedAt) == tr::neverSaved)
        ReturnInfo::E3saveLong(kGeneratedAt, tr::getUnixTime());
    const int sale = ReturnInfo::E3getInt(kIteration, 0);
    const std::string opened = keys::numbered(kOpened, sale);
    // Marks this sale as seen, which stops the home button from calling for attention until the
    // next sale number.
    if (ReturnInfo::E3getInt(opened, 0) == 0) ReturnInfo::E3saveInt(opened, 1);
    generateItemOnStart();
    checkIfEnoughDaysHavePassedForNewSale();
    invoke("setAnimHype", kHypeDelay, [this] { setAnimHype(); });
    if (mainButtonsLogicS) mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    if (retentionWindow_NOFF) retentionWindow_NOFF->setActive(true);
    showTimeTillNextCollection();
    // An item that is already owned shows the come-back view instead of a price. It comes last
    // because the steps above can still change the item or turn the button ready.
    if (currentItemOnSale != noItem && owned(currentItemOnSale)) setReadyToClaim(false);
}

// Unlike the streak window, this keeps asking and reopening every half second, without a limit,
// until the time arrives or the connection is lost.
void salesRewardDays::defaultShowNoTimeOrNoInternet() {
    if (!ReturnInfo::checkForInternet()) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
        return;
    }
    if (CloudGet::unixTimeGot) return;
    if (CloudGet::instance) CloudGet::instance->getCloudUnixTime();
    tr::failNotice("Catching time :o");
    cancelInvoke("onOpenRewardsWindow");
    invoke("onOpenRewardsWindow", 0.5f, [this] { onOpenRewardsWindow(); });
}

void salesRewardDays::onClaimBtnClick() {
    tr::hideHand();
    if (!ReturnInfo::checkForInternet()) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
        return;
    }
    if (!getScript) return;
    // Read before the buy call, so coins taken off there cannot make a paid purchase look too
    // dear: 600 coins for a price of 600 must still pass the test below.
    const int coins = ReturnInfo::Instance() ? ReturnInfo::Instance()->getCoinNumber() : 0;
    // Called even when the coins fall short; in that case the method ends right after it and
    // nothing is recorded as bought.
    getScript->onClickSalesItemBuy(actualItemPrice, currentItemOnSale);
    if (coins < actualItemPrice) return;
    // Remembers the sale that was bought; while the running sale has this number,
    // checkTimeCalculationAndGenItem keeps the come-back view up.
    ReturnInfo::E3saveInt(kClaimed, ReturnInfo::E3getInt(kIteration, 0));
    getScript->activateItemFromSalesDelayed(currentItemOnSale);
    setReadyToClaim(false);
    if (const LanguageClassExtra* t = texts())
        tr::floatText(std::string(t->salesBought(language)), -12.5f, 6, 2, 3);
    if (dogreactsToTalkS) dogreactsToTalkS->sayThankYouIloveIt();
    onCloseRewardsWindow();
    tr::fire(animatorBtn.get(), "normal");
}

// Switches the whole window between the offer and the come-back view. It also sets showHandHelp,
// which the delayed hand reads. Unlike the streak's button, this one ignores presses while not
// ready.
void salesRewardDays::setReadyToClaim(bool ready) {
    showHandHelp = ready;
    if (ready) {
        if (!openedDuringSale()) tr::fire(animatorBtn.get(), "claim");
        if (const LanguageClassExtra* t = texts())
            setText(claimBtnText.get(), std::string(t->buyOrEarn(language, 1)));
    } else {
        setText(claimBtnText.get(), "...");
    }
    tr::setButtonLook(claimBtn.get(), ready, ready);
    showAlreadyClaimedGetBackInTime(ready);
}

// True shows the offer's parts, false hides them in favour of the come-back text. Any of the
// references may be empty.
void salesRewardDays::showAlreadyClaimedGetBackInTime(bool show) {
    for (engine::GameObject* part :
         {priceCoinsTxt ? &priceCoinsTxt->gameObject() : nullptr,
          SalePriceTxt ? &SalePriceTxt->gameObject() : nullptr,
          percentOffTxt ? &percentOffTxt->gameObject() : nullptr, itemOnSaleParent.get(),
          timeLeftTxt ? &timeLeftTxt->gameObject() : nullptr, imgCoin.get(), Ribbon.get(),
          saleEndsTxt ? &saleEndsTxt->gameObject() : nullptr, backingprice.get(), backingTime.get(),
          SalePriceOldTxt ? &SalePriceOldTxt->gameObject() : nullptr,
          priceCoinsOldTxt ? &priceCoinsOldTxt->gameObject() : nullptr,
          saleInfoTxt ? &saleInfoTxt->gameObject() : nullptr, crossPriceOld.get(), imgCoin2.get(),
          CheckMark.get()})
        if (part) part->setActive(show);
    if (claimBtnText) claimBtnText->gameObject().setActive(true);
    if (comeBackInTime_NOFF) comeBackInTime_NOFF->setActive(!show);
    // Cancelled in both cases: the offer needs no come-back tick, and repeated calls with false
    // must not stack several.
    cancelInvoke("showTimeRepeatedEnd");
    if (!show) invokeRepeating("showTimeRepeatedEnd", 1, 1, [this] { showTimeRepeatedEnd(); });
}

void salesRewardDays::showTimeTillNextCollection() {
    cancelInvoke("showTimeRepeated");
    invokeRepeating("showTimeRepeated", 0, 1, [this] { showTimeRepeated(); });
}

void salesRewardDays::showTimeRepeated() {
    DisplayTime();
}

// With a day of 86,400 seconds, 93,784 splits into 1 day, 2 hours, 3 minutes and 4 seconds,
// printed as "3.4" without padding. Division truncates toward zero, so a time already past gives
// negative parts; clampNegative turns negative days, minutes and seconds into 0, while hours are
// always taken without their sign.
std::string salesRewardDays::timeParts(std::int64_t s, bool clampNegative) const {
    const LanguageClassExtra* t = texts();
    const auto unit = [&](int n) {
        return t ? std::string(t->minutesSecondsHoursDaysTranslate(language, n)) : "";
    };
    std::int64_t days = s / oneDayLength;
    const std::int64_t hours = std::llabs(s / 3600 - days * 24);
    std::int64_t minutes = s % 3600 / 60;
    std::int64_t seconds = s % 3600 % 60;
    if (clampNegative) {
        if (s <= -oneDayLength) days = 0;
        if (s % 3600 <= -60) minutes = 0;
        if (seconds < 0) seconds = 0;
    }
    return std::to_string(days) + " " + unit(kUnitDays) + " " + std::to_string(hours) + " " +
           unit(kUnitHours) + "\n" + std::to_string(minutes) + "." + std::to_string(seconds) + " " +
           unit(kUnitMinutes);
}

// Reads the start from storage on every tick, so a new sale is picked up by itself. The check runs
// after the text is set, so a sale that starts here shows its time from the next tick on.
void salesRewardDays::DisplayTime() {
    const std::int64_t start = ReturnInfo::E3getLong(kGeneratedAt) / 1000;
    lastSavedTime = start;
    timeForNextReward = start + saleSeconds();
    const std::int64_t s = timeForNextReward - tr::deviceUtcSeconds();
    showTimePass = s;
    if (const LanguageClassExtra* t = texts())
        setText(saleEndsTxt.get(), std::string(t->saleEndsIn(language)));
    setText(timeLeftTxt.get(), timeParts(s, false));
    checkIfEnoughDaysHavePassedForNewSale();
}

// Stops the offer's tick, so only one of the two count-downs goes on writing.
void salesRewardDays::showTimeRepeatedEnd() {
    cancelInvoke("showTimeRepeated");
    DisplayTimeEnd();
}

// Keeps checking for the next sale, so the offer can return while the come-back view is open;
// setReadyToClaim(true) then ends this tick.
void salesRewardDays::DisplayTimeEnd() {
    const std::int64_t start = ReturnInfo::E3getLong(kGeneratedAt) / 1000;
    const std::int64_t s = start + saleSeconds() - tr::deviceUtcSeconds();
    const LanguageClassExtra* t = texts();
    setText(comeBackInTimeTxt.get(),
            (t ? std::string(t->newSaleIn(language)) : "") + "\n" + timeParts(s, true));
    checkTimeCalculationAndGenItem(tr::deviceUtcSeconds() - start, saleSeconds(),
                                   ReturnInfo::E3getInt(kIteration, 0));
}

void salesRewardDays::setAnimHype() {
    tr::fire(makeChoiceAnimy.get(), "hype");
}

// The flag is tested when the delay is over, so a sale bought or closed to claims meanwhile gets
// no hand.
void salesRewardDays::showClaimHandHelp() {
    if (showHandHelp) tr::pointAt(claimBtn.get());
}

void salesRewardDays::cancelRepeating() {
    cancelInvoke("showTimeRepeated");
}

// Also runs after a purchase. Hides the tile and drops every pending call, so neither count-down
// nor a delayed hand outlives the window.
void salesRewardDays::onCloseRewardsWindow() {
    if (itemOnSaleParent && itemOnSaleParent->childCount() > 0) itemOnSaleParent->child(0).setActive(false);
    cancelInvoke();
    tr::hideHand();
    cancelRepeating();
    tr::fire(animy.get(), "out");
}

} // namespace paw
