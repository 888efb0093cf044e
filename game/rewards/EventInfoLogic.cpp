/*
 * Runs the show operations of the shared reward window. A typical show resets the panels, gives
 * the reward, turns on one panel, activates the window object and starts a timer that ends in
 * setAnimTrigyOut. Single rewards go through setReward, which fills the one picture and quantity
 * text. Crane and cup game wins instead become one tile each under Holder, and the animator's
 * "wait" flag is raised in place of a timer.
 */
#include "game/rewards/EventInfoLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/device/Clock.hpp"

namespace paw {

namespace {
constexpr int kLineReward = 11;
constexpr int kLineFailed = 22;
constexpr int kLineCrane = 69;
// These three ids select an amount in rewardCoinsAmountGet; they are not coin counts.
constexpr int kStreakCoinsId = 12;
// The same number as coinItem and kLineReward, but the three belong to separate number ranges and
// must not be swapped.
constexpr int kSponsorCoinsId = 11;
constexpr int kSocialLikeCoinsId = 10;
constexpr int kStreakToyDay = 7;
constexpr float kXpPopupDelay = 3;
constexpr float kAdDelay = 1;

void setShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
} // namespace

engine::Animator* EventInfoLogic::animator() {
    return getComponent<engine::Animator>();
}

// Call this before turning a panel on: it hides all three, so a later call would blank the new
// show.
void EventInfoLogic::openPanels() {
    setShown(failedShow, false);
    setShown(rewardShow, false);
    setShown(RewardMultiple_NOFF, false);
    setShown(sfxPoof, true);
}

void EventInfoLogic::closeAfter(float seconds) {
    // An earlier show's timer is left running on purpose: each show closes on its own clock.
    invoke("setAnimTrigyOut", seconds, [this] { setAnimTrigyOut(); });
}

void EventInfoLogic::say(int line) {
    if (dogReactsToTalk) dogReactsToTalk->randomEventsSay(line);
}

void EventInfoLogic::showRewardRandomEvents() {
    openPanels();
    // The reward is credited here, before the window appears; closing the window early takes
    // nothing back.
    rewardGiveLogicRandomEvents();
    say(kLineReward);
    setShown(rewardShow, true);
    gameObject().setActive(true);
    closeAfter(5.5f);
}

void EventInfoLogic::showRewardTesting() {
    openPanels();
    rewardGiveLogicRandomEvents();
    say(kLineReward);
    setShown(rewardShow, true);
    gameObject().setActive(true);
    closeAfter(3.5f);
}

void EventInfoLogic::showFailed() {
    openPanels();
    say(kLineFailed);
    // The window keeps the pet's line, which the pet's next words may cover.
    ReturnInfo* hub = ReturnInfo::Instance();
    if (failedText && hub && hub->languagechangeclass)
        failedText->setText(std::string(
            hub->languagechangeclass->dogSayRandomEvents(kLineFailed, ReturnInfo::getLanguageInfo)));
    setShown(failedShow, true);
    gameObject().setActive(true);
    closeAfter(2.5f);
    // Cancelling first leaves one pending ad request when failures follow each other quickly.
    // cancelAdShow withdraws it by the same name.
    cancelInvoke("showAdFailedRandomEvents");
    invoke("showAdFailedRandomEvents", kAdDelay, [this] { showAdFailedRandomEvents(); });
}

void EventInfoLogic::showAdFailedRandomEvents() {
    // Checked when the delay ends, so a connection lost in the meantime skips the ad.
    if (ReturnInfo::checkForInternet() && AdsNetwork::instance)
        AdsNetwork::instance->showInterstitialAd("random_events_failed", false);
}

// Day 7 gives a toy; other days multiply the base amount by the day. With a base of 20, day 3
// gives 60 coins.
void EventInfoLogic::showRewardDailyReward(int day) {
    openPanels();
    gameObject().setActive(true);
    if (day == kStreakToyDay) {
        givetoyReward();
    } else if (ReturnInfo* info = ReturnInfo::Instance()) {
        setReward(coinItem, day * info->rewardCoinsAmountGet(kStreakCoinsId));
    }
    setShown(rewardShow, true);
    closeAfter(3.5f);
}

void EventInfoLogic::rewardGiveLogicRetention(int rewardID) {
    ReturnInfo::E3saveInt(keys::dayRewardSaved, device::clock().localDayOfYear());
    openPanels();
    setShown(rewardShow, true);
    gameObject().setActive(true);
    closeAfter(5.5f);
    const int given = ReturnInfo::E3getInt(keys::retentionRewardClaimedInt, 0);
    ReturnInfo::E3saveInt(keys::retentionRewardClaimedInt, given + 1);
    int type = 0;
    // given is the count before this call. Unless rewardID is 1, the calls that find 0 and 1 give
    // an item from 400 to 410, and later ones give one from 300 to 311. The upper bound of range
    // is excluded.
    if (rewardID == 1 || given >= 2) {
        type = engine::Random::range(300, 312);
        buyFlower(type);
    } else {
        type = engine::Random::range(400, 411);
        buyBut(type);
    }
    setReward(type, 1);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) {
        // Over the window: both canvases cover the screen, so its offset from its canvas's centre is
        // where the floating text goes in its own.
        const engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>();
        const engine::Vector3 at = transform().position() - canvas->transform().position();
        global->showText("Quibbo :)", 3, 13, 0.7f, 1.5f, 2, 1, 5, "", at, false, 0, 1.5f);
    }
}

void EventInfoLogic::rewardGiveLogicSponsor() {
    openPanels();
    setShown(rewardShow, true);
    gameObject().setActive(true);
    closeAfter(5.5f);
    if (ReturnInfo* info = ReturnInfo::Instance())
        setReward(coinItem, info->rewardCoinsAmountGet(kSponsorCoinsId));
}

// Starts no closing timer and does not reset the panels, so this show itself never asks the window
// to close.
void EventInfoLogic::giveFacebookReward() {
    gameObject().setActive(true);
    if (ReturnInfo* info = ReturnInfo::Instance())
        setReward(coinItem, info->rewardCoinsAmountGet(kSocialLikeCoinsId));
    setShown(rewardShow, true);
}

void EventInfoLogic::showRewardGlobal(int item, int quantity) {
    openPanels();
    setShown(rewardShow, true);
    gameObject().setActive(true);
    closeAfter(4.5f);
    say(kLineReward);
    // Callers may pass 1 for coins, but setReward knows coins only as coinItem. Item 1 with
    // quantity 50 therefore becomes 50 coins.
    setReward(item == 1 ? coinItem : item, quantity);
    if (ReturnInfo* info = ReturnInfo::Instance()) info->claimFriendsRewardCountDown();
}

void EventInfoLogic::clearTiles() {
    if (!Holder) return;
    engine::Transform& tiles = Holder->transform();
    // Runs from the last child down, so removing a tile cannot shift those still to be visited.
    // The test comes before the decrement, so an empty holder ends the loop at once despite the
    // unsigned index.
    for (size_t i = tiles.childCount(); i-- > 0;)
        world().destroy(tiles.getChild(i)->gameObject());
}

// Shows the item and gives it in one step. Without RewardTemp or Holder it returns before anything
// is given.
void EventInfoLogic::addTile(int item, int amount) {
    if (!RewardTemp || !Holder) return;
    engine::GameObject& tile = world().instantiate(RewardTemp, &Holder->transform());
    tile.transform().setLocalScale({1, 1, 1});
    tile.transform().setLocalPosition({0, 0, 0});
    tile.setActive(true);
    setRewardItemTextAndGiveItmultiply(item, amount, tile);
}

// Ignores its arguments and pays out what the hub's three crane lists hold. Items {60}, coins {50,
// 20} and XP {5, 10} make five tiles and one XP popup of 15.
void EventInfoLogic::showRewardPassReward(int /*rewardID*/, int /*rewardQuantityPass*/) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    clearTiles();
    openPanels();
    say(kLineCrane);
    const ReturnInfo::IntList items = info->dictOfCraneRewards;
    const ReturnInfo::IntList coins = info->dictOfCraneRewardsCoins;
    const ReturnInfo::IntList xps = info->dictOfCraneRewardsXp;
    const bool any = !items.empty() || !coins.empty() || !xps.empty();
    setShown(RewardMultiple_NOFF, any);
    for (int item : items)
        addTile(item, 1);
    // Tiles use item 1 for coins, not coinItem, because the tile method tests for 0 or 1.
    for (int amount : coins)
        addTile(1, amount);
    int xpSum = 0;
    for (int amount : xps) {
        addTile(xpTile, amount);
        xpSum += amount;
    }
    if (xpSum != 0)
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->showLargeXpDelayed(kXpPopupDelay, xpSum, {0, 0, 0}, xpScale, xpParent);
    gameObject().setActive(true);
    // Called only after the lists have been copied and every tile has been built from them.
    info->setCraneReward(0, 0, false);
    if (engine::GameObject* counter = world().find(effectNames::coinCounter))
        if (auto* logic = counter->getComponent<coinAnimateGetCoinsLogic>()) logic->setCoinsTextSimple();
    // The window waits only when there is something to look at; with all lists empty it is
    // switched off again below.
    if (engine::Animator* window = animator()) window->setBool("wait", any);
    if (!any) {
        setShown(failedShow, false);
        setShown(rewardShow, false);
        setShown(RewardMultiple_NOFF, false);
        gameObject().setActive(false);
    }
}

// Each item win gets a tile, but coins get a single one: the coin list only decides whether it
// appears. A list of {10, 20} with coinAmount 75 shows and gives 75.
void EventInfoLogic::showRewardCupGame(int amountOfXps, int coinAmount) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    clearTiles();
    const ReturnInfo::IntList items = info->dictOfCraneRewards;
    const bool coins = !info->dictOfCraneRewardsCoins.empty();
    openPanels();
    if (amountOfXps != 0) addTile(xpTile, amountOfXps);
    if (!items.empty()) setShown(RewardMultiple_NOFF, true);
    for (int item : items)
        addTile(item, 1);
    if (coins) {
        setShown(RewardMultiple_NOFF, true);
        // The game's coins are its own amount, whatever its list of coin wins holds.
        addTile(1, coinAmount);
    }
    gameObject().setActive(true);
    info->setCraneReward(0, 0, false);
    if (engine::Animator* window = animator()) window->setBool("wait", true);
}

// The common end of the timed and the waiting shows. It clears "wait" before firing "out", so it
// also releases a crane or cup game window.
void EventInfoLogic::setAnimTrigyOut() {
    if (engine::Animator* window = animator()) {
        window->setBool("wait", false);
        window->setTrigger("out");
    }
}

} // namespace paw
