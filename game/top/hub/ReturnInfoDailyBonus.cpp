/*
 * Draws each day's bonus tasks, tracks which are still open, and reports finished ones to the
 * achievements and the pet's voice. Tasks come from dailyBonusHolderAll, a pool that shrinks with
 * each day and is refilled when it runs low. The day's tasks are held twice:
 * dailyBonusHolderOneDay loses a task when it is done, while keepDailyBonHolder stays whole, and
 * comparing the two shows what is finished. No bonus task can be completed until dailyActivitesNew
 * is empty. The wanted food and drink are drawn on first request and then kept in the save file.
 */
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {

// The draw pool holds tasks 1 to 15, so the crane is not drawn but appended to each generated day.
constexpr int kCraneTask = 18;
constexpr int kBuyTask = 13;
constexpr int kBellyRubTask = 12;
constexpr int kFortuneTask = 4;
constexpr int kSleepTask = 15;
// A feature number for isFeatureUnlocked, not a task id like those above.
constexpr int kFortuneFeature = 10;
constexpr int kLastLevelWithoutBuying = 4;
constexpr int kNoItem = 101;

bool contains(const ReturnInfo::IntList& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Takes out the first match only. This matters for the pool, which can hold a task twice: {4, 9,
// 11} refilled has 18 entries, and removing 9 once leaves another.
bool removeOne(ReturnInfo::IntList& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// A new pool of bonus tasks; today's food and drink are drawn again with it.
void addFreshBonusTasks(ReturnInfo::IntList& pool) {
    for (int task = 1; task <= 15; ++task)
        pool.push_back(task);
    // Without these keys getDailyBonusDrinkFood draws new items on its next call.
    device::saveFile().remove(keys::eatSpecif);
    device::saveFile().remove(keys::drinkSpecif);
}

DogReactsToTalk* petVoice() {
    engine::GameObject* voice =
        ReturnInfo::Instance() ? ReturnInfo::Instance()->world().find("DogReactsToTalk") : nullptr;
    return voice ? voice->getComponent<DogReactsToTalk>() : nullptr;
}

} // namespace

// More than a read when the breed has no saved pool: building the new one also drops the saved
// food and drink. The new pool is not stored here but by saveListDailyBonusHolderAll.
ReturnInfo::IntList ReturnInfo::getListDailyBonusAll(std::string_view breed) {
    const std::string key = keys::forBreed(keys::dailyBonusHolderAll, breed);
    if (device::saveFile().exists(key)) return device::saveFile().loadIntList(key);
    IntList pool;
    addFreshBonusTasks(pool);
    return pool;
}

ReturnInfo::IntList ReturnInfo::getDailyBonusHolderOneDay(std::string_view breed) {
    return device::saveFile().loadIntList(keys::forBreed(keys::dailyBonusHolderOneDay, breed));
}

// The day's full set, finished tasks included, which isDailyBonusFinished needs to tell a
// position's state.
ReturnInfo::IntList ReturnInfo::getDailyBonusHolderOneDayKeep(std::string_view breed) {
    return device::saveFile().loadIntList(keys::forBreed(keys::dailyBonusHolderOneDayKeep, breed));
}

void ReturnInfo::saveListDailyBonusHolderAll() {
    device::saveFile().saveIntList(keys::forBreed(keys::dailyBonusHolderAll, getBreed), dailyBonusHolderAll);
}

void ReturnInfo::saveListDailyBonusHolderOneDay() {
    device::saveFile().saveIntList(keys::forBreed(keys::dailyBonusHolderOneDay, getBreed),
                                   dailyBonusHolderOneDay);
}

void ReturnInfo::saveListDailyBonusHolderOneDayKeep() {
    device::saveFile().saveIntList(keys::forBreed(keys::dailyBonusHolderOneDayKeep, getBreed),
                                   keepDailyBonHolder);
}

void ReturnInfo::saveDailyBonusLists() {
    saveListDailyBonusHolderOneDayKeep();
    saveListDailyBonusHolderOneDay();
    saveListDailyBonusHolderAll();
}

// Swaps a task the player can't do yet for one that is open to them: at level 4 buying becomes
// task 12, at level 5 it stays. The blocked task leaves the pool here because the caller removes
// only the id it gets back.
int ReturnInfo::safetyDailyBonusPass(int id) {
    // Buying waits for a few levels of coins, the fortune teller for its feature.
    if (id == kBuyTask && currentLevelGet() <= kLastLevelWithoutBuying) {
        removeOne(dailyBonusHolderAll, kBuyTask);
        return kBellyRubTask;
    }
    if (id == kFortuneTask && !isFeatureUnlocked(kFortuneFeature)) {
        removeOne(dailyBonusHolderAll, kFortuneTask);
        return kSleepTask;
    }
    return id;
}

// At most two tasks are in the list when the draw calls this, so one of 6, 7 and 14 is free: with
// {6, 7} the result is 14.
int ReturnInfo::safetyDailyBonusDuplicate() {
    for (int id : {6, 7})
        if (!contains(dailyBonusHolderOneDay, id)) return id;
    return contains(dailyBonusHolderOneDay, 14) ? 3 : 14;
}

void ReturnInfo::generateDailyBonusThisDay() {
    while (dailyBonusHolderAll.size() < 4)
        addFreshBonusTasks(dailyBonusHolderAll);
    dailyBonusHolderOneDay.clear();
    keepDailyBonHolder.clear();
    for (int draw = 0; draw < 3; ++draw) {
        const int index = engine::Random::range(0, static_cast<int>(dailyBonusHolderAll.size()));
        int id = safetyDailyBonusPass(dailyBonusHolderAll[static_cast<size_t>(index)]);
        // This check must follow the swap, which can itself cause a repeat: with 12 already in the
        // list, a blocked 13 turns into 12 and then into 6.
        if (contains(dailyBonusHolderOneDay, id)) id = safetyDailyBonusDuplicate();
        dailyBonusHolderOneDay.push_back(id);
        keepDailyBonHolder.push_back(id);
        // Removes the id that was finally chosen. If a second copy of a task was drawn and
        // replaced, that copy stays in the pool for a later day.
        removeOne(dailyBonusHolderAll, id);
    }
    dailyBonusHolderOneDay.push_back(kCraneTask);
    keepDailyBonHolder.push_back(kCraneTask);
    saveDailyBonusLists();
}

// Ignored while a daily need is open, and for a task that is not in today's list or already done,
// so a repeated call brings no second report.
void ReturnInfo::dailyBonusSetDone(int bonusDailyID) {
    if (!dailyActivitesNew.empty()) return;
    if (!removeOne(dailyBonusHolderOneDay, bonusDailyID)) return;
    saveListDailyBonusHolderOneDay();
    if (AchievementsLogic::instance) {
        AchievementsLogic::instance->onDailyBonusChange();
        AchievementsLogic::instance->onToDoListChange(bonusDailyID, 2);
    }
    if (DogReactsToTalk* talk = petVoice()) talk->dailyBonusDoneSay();
}

// Tasks 1 and 2 are the ones that ask for a particular food or drink.
bool ReturnInfo::checkForSpecDailyBonus() {
    return dailyActivitesNew.empty() &&
           (contains(dailyBonusHolderOneDay, 1) || contains(dailyBonusHolderOneDay, 2));
}

void ReturnInfo::checkIfDailyBonusFoodDrinkDone(int item) {
    // Today's food and drink are drawn here at the latest: a missing key must not read as an item.
    if (item == getDailyBonusDrinkFood(1)) dailyBonusSetDone(1);
    if (item == getDailyBonusDrinkFood(2)) dailyBonusSetDone(2);
}

// Only 1 means food; any other value means the drink. A drawn item is saved at once, so later
// calls give the same one until the pool is refilled.
int ReturnInfo::getDailyBonusDrinkFood(int which) {
    const std::string_view key = which == 1 ? keys::eatSpecif : keys::drinkSpecif;
    if (device::saveFile().exists(key)) return E3getInt(key, kNoItem);
    const int item =
        which == 1 ? generateRandomFood(engine::Random::range(0, 5)) : engine::Random::range(40, 46);
    E3saveInt(key, item);
    return item;
}

int ReturnInfo::generateRandomFood(int category) {
    switch (category) {
    case 1:
        return engine::Random::range(60, 67);
    case 2:
        return engine::Random::range(80, 87);
    case 3:
        return engine::Random::range(100, 105);
    // Categories 0 and 4 have no case of their own and share this range.
    default:
        return engine::Random::range(120, 126);
    }
}

// With {9, 12, 5, 18} kept and {12, 18} still open, positions 0 and 2 are finished. A position
// outside the list also reads as finished.
bool ReturnInfo::isDailyBonusFinished(int position) {
    if (position < 0 || position >= static_cast<int>(keepDailyBonHolder.size())) return true;
    return !contains(dailyBonusHolderOneDay, keepDailyBonHolder[static_cast<size_t>(position)]);
}

// Counts within the open tasks, so positions shift as tasks are done: in {9, 12, 5}, position 0
// gives 12 once 9 is finished. It does not match the position in isDailyBonusFinished.
int ReturnInfo::returnDailyBonusInList(int pos) {
    if (pos < 0 || pos >= static_cast<int>(dailyBonusHolderOneDay.size())) return 0;
    return dailyBonusHolderOneDay[static_cast<size_t>(pos)];
}

void ReturnInfo::giveDailyBonusCompleteAllReward() {
    // Nothing happens while a task is open or when the breed's saved bonus value is not 0;
    // resetDayForMainPrize sets that value back to 0.
    if (!dailyBonusHolderOneDay.empty() || E3getInt(keys::forBreed(keys::dailyBonus, getBreed), 0) != 0)
        return;
    if (AchievementsLogic::instance) AchievementsLogic::instance->onDailyBonusCompletedAll();
}

std::string ReturnInfo::getBonusDailyImgPath(int position) {
    switch (position) {
    case 1:
        // Asking for this picture may draw and save today's food. With no instance the name is
        // looked up for kNoItem.
        return "Items/" + getItemImgName(Instance() ? Instance()->getDailyBonusDrinkFood(1) : kNoItem);
    case 2:
        return "Items/" + getItemImgName(Instance() ? Instance()->getDailyBonusDrinkFood(2) : kNoItem);
    case -5:
    case 11:
        return "puzzle";
    case 3:
        return "mute";
    case 4:
        return "fortuneicon";
    case 5:
        return "walkicon";
    case 7:
        return "colorBtn";
    case 8:
        return "skateGame";
    case 9:
        return "cupicon";
    case 10:
        return "matchGame";
    case 12:
        return "hearty";
    case 13:
        return "itemsNiceS";
    case 14:
        return "camera";
    case 15:
        return "Items/Mask_3";
    case 16:
        return "sevenDaysBtnA";
    case 17:
        return "sevenDaysSaleBtn";
    case 18:
        return "craneBtn";
    default:
        return "snackicon";
    }
}

void ReturnInfo::testDailyBonusHolderSet() {
    // Sets the lists in memory only, without the crane task and without saving.
    dailyBonusHolderOneDay = {13, 2, 1};
    keepDailyBonHolder = dailyBonusHolderOneDay;
    for (int id : dailyBonusHolderOneDay)
        removeOne(dailyBonusHolderAll, id);
}

void ReturnInfo::setCraneReward(int rewardID, int quantity, bool hasReward) {
    // Without a reward the call empties all three lists, whatever id and quantity say.
    if (!hasReward) {
        dictOfCraneRewards.clear();
        dictOfCraneRewardsCoins.clear();
        dictOfCraneRewardsXp.clear();
        return;
    }
    // Ids 0 and 1 stand for coins and -69 for experience, where the quantity is stored; for an
    // item the id alone is stored.
    if (rewardID == 0 || rewardID == 1)
        dictOfCraneRewardsCoins.push_back(quantity);
    else if (rewardID == -69)
        dictOfCraneRewardsXp.push_back(quantity);
    else
        dictOfCraneRewards.push_back(rewardID);
}

} // namespace paw
